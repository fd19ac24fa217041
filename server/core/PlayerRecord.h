#pragma once

#include "Player.h"

#include <QDate>
#include <QLatin1StringView>
#include <QString>

#include <optional>

// One row of the player registry: ten text fields, in file and table order. Column 0, the online
// mark, lives only in memory.
enum class Column : int { OnlineMark = 0, Nick, Senha, Ip, Nv, Sl, Cd, Obj, Atrib, Vida };

inline constexpr int ColumnCount = 10;

struct PlayerRecord {
    QString OnlineMark;  // ">" while online, "" otherwise
    QString Nick;
    QString Senha;  // the password, in clear (the registry file has no other form)
    QString Ip;     // dotted source address of the last datagram that found this row
    QString Nv;     // level "0" to "9", compared as a character
    QString Sl;     // the place: a position's name without ".txt"
    QString Cd;     // condition: "!" present, "-" away, "?" suspended
    QString Obj;    // carried objects, each name followed by ":"
    QString Atrib;  // photo : permission mask : six attributes
    QString Vida;   // last date of life, dd/mm/yyyy

    QString& field(Column column);
    const QString& field(Column column) const;

    bool online() const { return !OnlineMark.isEmpty(); }

    // The row's line of cadastro.txt: "," and each field from Nick to Vida followed by ","; the
    // online mark is never written.
    QString fileLine() const;

    bool operator==(const PlayerRecord&) const = default;
};

namespace Player {

inline constexpr QLatin1StringView OnlineMarkOn{">"};

// The network answer to a text that breaks the field rules: "sys:" + invalidTextStatus().
QString invalidTextAnswer();

// No field holds "," or a line break (the file has no quoting); Nick, Sl, Obj and Atrib also hold
// no "|", since they travel inside "|"-separated payloads.
bool textAllowed(Column column, const QString& text);

// What a nick that the network registers (automatic registration, crj) must also be: no blank or
// no-break space at its start or end, no control character. Otherwise "ana " could speak to
// others as "ana". Rows already stored are not judged by it.
bool newNickAllowed(const QString& nick);

// Every field of the record passes textAllowed.
bool recordAllowed(const PlayerRecord& record);

// The end of life of a new row: today plus days, days being the QtDias setting; nullopt when the
// setting is not a whole number or the date falls outside the calendar.
std::optional<QDate> lifeEnd(const QDate& today, const QString& days);

// The operator's text for a QtDias setting that gives no end of life.
QString badLifeDaysText(const QString& days);

// A row as every creator starts it: offline, no address, present, carrying nothing.
PlayerRecord newRow(const QString& nick, const QString& password, QLatin1StringView level, const QString& place,
                    QLatin1StringView atrib, const QDate& vida);

}  // namespace Player
