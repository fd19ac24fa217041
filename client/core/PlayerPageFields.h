#pragma once

#include <QString>

// The texts of the player page's edits, named after them, with the values the page opens with.
struct PlayerPageFields {
    QString Edit3;                          // "Nick:"
    QString Edit4;                          // "Senha:": the real one for a level "9" asker
    QString Edit5;                          // "Objetos:", read-only
    QString Edit6{QStringLiteral("0")};     // "Nível:"
    QString Edit7{QStringLiteral("hall")};  // "Local"
    QString Edit8{QStringLiteral("!")};     // "Condição:"
    QString Edit9;                          // "Foto:", the PhotoName
    QString Edit10{QStringLiteral("0")};    // "Energia:"
    QString Edit11{QStringLiteral("0")};    // "Força:"
    QString Edit12{QStringLiteral("0")};    // "Dinheiro:"
    QString Edit13{QStringLiteral("0")};    // "Sorte:"
    QString Edit14{QStringLiteral("0")};    // "Defesa:"
    QString Edit15{QStringLiteral("0")};    // "Poder:"

    bool operator==(const PlayerPageFields&) const = default;
};
