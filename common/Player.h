#pragma once

#include <QChar>
#include <QLatin1StringView>
#include <QString>

// What both programs know of a player's level (Nv) and condition (Cd), each one character.
namespace Player {

// Condition marks.
inline constexpr QLatin1StringView ConditionPresent{"!"};
inline constexpr QLatin1StringView ConditionAway{"-"};
inline constexpr QLatin1StringView ConditionSuspended{"?"};

// Levels run from "0" to "9" and are compared as characters, never as numbers.
inline constexpr QLatin1StringView NewPlayerLevel{"0"};
inline constexpr QLatin1StringView MainMasterLevel{"9"};

// The level character of an Nv text; a null character, below every level, when it is empty.
inline QChar level(const QString& nv)
{
    return nv.isEmpty() ? QChar() : nv[0];
}

// The status text with which the registry refuses a text that breaks its field rules; the client
// refuses with it what would move the fields of its message.
inline QString invalidTextStatus()
{
    return QStringLiteral("Texto com caractere inválido!");
}

// "7", "8" and "9" are the masters.
inline bool isMaster(QChar level)
{
    return level == u'7' || level == u'8' || level == u'9';
}

}  // namespace Player
