#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

// The system's fixed date and time texts: short date dd/mm/yyyy, long time hh:mm:ss, and the
// day stamp dd-mm-yyyy that names the day log and the registry backups.
namespace DateText {

QString shortDate(const QDate& date);

// Reads a short date written dd/mm/yyyy (one- or two-digit day and month are accepted, as the
// operator may type them); nullopt when the text is not such a date.
std::optional<QDate> parseShortDate(const QString& text);

QString longTime(const QTime& time);

// The short date with its 3rd and 6th characters replaced by "-".
QString dayStamp(const QDate& date);

}  // namespace DateText
