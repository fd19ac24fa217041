#pragma once

#include <QString>

#include <vector>

// who: who stands in a place, PhotoName + "," + Nick + "|" for each, closed by "...".
struct WhoPayload {
    struct Entry {
        QString photo;
        QString nick;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;

    bool operator==(const WhoPayload&) const = default;

    // As many whole entries as fit in one who datagram, in order, then "...".
    QString encode() const;
    // As the client reads it, character by character: a "," ends a photo name, a "|" ends a nick,
    // which makes an entry with the photo name ended since the entry before it (an entry without a
    // "," of its own has no photo, never the one before it); what follows the last "|" is ignored.
    static WhoPayload decode(const QString& payload);
};
