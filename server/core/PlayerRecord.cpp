/*
 * Maps the Column enum onto PlayerRecord's fields, builds a row's file line, and holds the Player
 * rules for which texts a field, a new nick or a whole record may take. cutLine in the registry
 * splits a line into a record, and fileLine joins it back. textAllowed keeps that comma-separated
 * form readable, since no field may hold a comma or a line break. lifeEnd and newRow give the
 * starting values of a new row.
 */
#include "PlayerRecord.h"

#include "DateText.h"
#include "GameMessage.h"

QString& PlayerRecord::field(Column column)
{
    switch (column) {
    case Column::OnlineMark: return OnlineMark;
    case Column::Nick: return Nick;
    case Column::Senha: return Senha;
    case Column::Ip: return Ip;
    case Column::Nv: return Nv;
    case Column::Sl: return Sl;
    case Column::Cd: return Cd;
    case Column::Obj: return Obj;
    case Column::Atrib: return Atrib;
    case Column::Vida: return Vida;
    }
    // Reached only for a value outside the enum, which falls back to the online mark.
    return OnlineMark;
}

const QString& PlayerRecord::field(Column column) const
{
    // The const form reuses the same mapping through the non-const one and only reads the field it
    // returns.
    return const_cast<PlayerRecord*>(this)->field(column);
}

QString PlayerRecord::fileLine() const
{
    // One comma per column: the leading one plus one after each of the nine written fields. So
    // Nick "ana" with every other field empty gives ",ana,,,,,,,,,", 13 characters.
    qsizetype size = ColumnCount;
    for (int c = 1; c < ColumnCount; ++c)
        size += field(static_cast<Column>(c)).size();
    QString line;
    line.reserve(size);
    line += u',';
    for (int c = 1; c < ColumnCount; ++c) {
        line += field(static_cast<Column>(c));
        line += u',';
    }
    return line;
}

namespace Player {

QString invalidTextAnswer()
{
    return GameMessage::status(invalidTextStatus());
}

bool textAllowed(Column column, const QString& text)
{
    const bool pipeForbidden = column == Column::Nick || column == Column::Sl || column == Column::Obj ||
                               column == Column::Atrib;
    for (const QChar c : text) {
        if (c == u',' || c == u'\r' || c == u'\n')
            return false;
        if (pipeForbidden && c == u'|')
            return false;
    }
    return true;
}

bool newNickAllowed(const QString& nick)
{
    if (!textAllowed(Column::Nick, nick))
        return false;
    const auto blank = [](QChar c) { return c == u' ' || c == QChar::Nbsp; };
    // The emptiness test guards front and back, which need a character. An empty nick is judged
    // only by the rules above.
    if (!nick.isEmpty() && (blank(nick.front()) || blank(nick.back())))
        return false;
    for (const QChar c : nick) {
        // Other_Control covers the control characters, which textAllowed lets through except
        // carriage return and line feed.
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool recordAllowed(const PlayerRecord& record)
{
    // Column 0 is checked too, though fileLine never writes it.
    for (int c = 0; c < ColumnCount; ++c) {
        const auto column = static_cast<Column>(c);
        if (!textAllowed(column, record.field(column)))
            return false;
    }
    return true;
}

std::optional<QDate> lifeEnd(const QDate& today, const QString& days)
{
    bool isNumber = false;
    // toInt takes only a whole number. So "30" gives today plus 30 days, a negative count gives a
    // date in the past, and "3.5" or an empty text gives nullopt.
    const int count = days.toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    const QDate end = today.addDays(count);
    // Years 1 to 9999 fit the four-digit year of dd/mm/yyyy.
    if (!end.isValid() || end.year() < 1 || end.year() > 9999)
        return std::nullopt;
    return end;
}

QString badLifeDaysText(const QString& days)
{
    return QStringLiteral("Qt dias inicial não é um número inteiro de dias: \"") + days + u'"';
}

PlayerRecord newRow(const QString& nick, const QString& password, QLatin1StringView level, const QString& place,
                    QLatin1StringView atrib, const QDate& vida)
{
    PlayerRecord record;
    record.Nick = nick;
    record.Senha = password;
    record.Nv = level;
    record.Sl = place;
    // OnlineMark, Ip and Obj keep their empty defaults.
    record.Cd = ConditionPresent;
    record.Atrib = atrib;
    record.Vida = DateText::shortDate(vida);
    return record;
}

}  // namespace Player
