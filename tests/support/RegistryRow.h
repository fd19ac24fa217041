#pragma once

#include "Atrib.h"
#include "PlayerRecord.h"

#include <QString>

// A line of cadastro.txt for a test to write: the fields it names, the others as a new player's,
// living until 2099. Written with designated initializers:
//     RegistryRow{.nick = "ana", .level = "9"}.line()
struct RegistryRow {
    QString nick{};
    QString password = QStringLiteral("pw");
    QString ip{};
    QString level = QStringLiteral("0");
    QString place = QStringLiteral("hall");
    QString condition = QStringLiteral("!");
    QString objects{};
    QString atrib = QString(Atrib::NewPlayerAtrib);
    QString vida = QStringLiteral("01/01/2099");

    // "," + each field followed by ",".
    QString line() const;

    // The same row in memory, offline.
    PlayerRecord record() const;

    // The Atrib of a player with that permission mask.
    static QString atribWithMask(const QString& mask);
};
