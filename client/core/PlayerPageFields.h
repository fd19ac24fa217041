#pragma once

#include <QString>

// The texts of the player page's edits (Edit3 to Edit15, in this order), with the values the page
// opens with.
struct PlayerPageFields {
    QString nick;                            // "Nick:"
    QString password;                        // "Senha:": the real one for a level "9" asker
    QString objects;                         // "Objetos:", read-only
    QString level{QStringLiteral("0")};      // "Nível:"
    QString place{QStringLiteral("hall")};   // "Local"
    QString condition{QStringLiteral("!")};  // "Condição:"
    QString photo;                           // "Foto:", the PhotoName
    QString energia{QStringLiteral("0")};    // "Energia:"
    QString forca{QStringLiteral("0")};      // "Força:"
    QString dinheiro{QStringLiteral("0")};   // "Dinheiro:"
    QString sorte{QStringLiteral("0")};      // "Sorte:"
    QString defesa{QStringLiteral("0")};     // "Defesa:"
    QString poder{QStringLiteral("0")};      // "Poder:"

    bool operator==(const PlayerPageFields&) const = default;
};
