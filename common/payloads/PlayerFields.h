#pragma once

#include <QString>

// The front that ddj and inf share: Nv and Cd (one character each), then Sl, Obj and Atrib, each
// closed by "|".
struct PlayerFields {
    QString Nv;
    QString Cd;
    QString Sl;
    QString Obj;
    QString Atrib;

    bool operator==(const PlayerFields&) const = default;

    // Nv + Cd + Sl + "|" + Obj + "|" + Atrib + "|", the fields as they stand.
    QString encode() const;

    // As the client reads it: Nv the 1st character, Cd the 2nd, then the three fields each up to
    // the next "|"; a field whose "|" is missing runs to the end and the fields after it are
    // empty. rest (when given) gets where the text after the third "|" begins, or the payload's
    // size when it has none.
    static PlayerFields decode(const QString& payload, qsizetype* rest = nullptr);
};
