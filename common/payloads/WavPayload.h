#pragma once

#include <QString>

#include <optional>

// wav as the client sends it: the sound name, "|", the place where it plays. The server passes on
// the sound name alone.
struct WavPayload {
    // The server keeps at most this many characters of the place name.
    static constexpr int PlaceLength = 50;

    QString sound;
    QString place;

    bool operator==(const WavPayload&) const = default;

    QString encode() const { return sound + u'|' + place; }
    // As the server reads it: the sound up to the first "|", the place after it (further "|"
    // included), at most PlaceLength characters; nullopt without a "|".
    static std::optional<WavPayload> decode(const QString& arguments);
};
