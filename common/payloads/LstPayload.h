#pragma once

#include <QString>

#include <vector>

// lst: the online list, Nv + Cd + Nick + "|" for every online player, closed by "...".
struct LstPayload {
    struct Entry {
        QString Nv;
        QString Cd;
        QString Nick;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;

    bool operator==(const LstPayload&) const = default;

    // As many whole entries as fit in one lst datagram, in order, then "...".
    QString encode() const;
    // As the client reads it: every text closed by "|" is an entry, its 1st character the level,
    // its 2nd the condition and the rest the nick; what follows the last "|" is no entry.
    static LstPayload decode(const QString& payload);
};
