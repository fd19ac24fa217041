/*
 * Finds the password field of a jogos.txt line through passwordStart and builds each view of the
 * line around that position: shown, protected, opened or emptied.
 */
#include "JogosFile.h"

#include "SecretStore.h"

namespace JogosFile {

namespace {

qsizetype passwordStart(const QString& line)
{
    // Searching from GameWidth skips any comma in the padded game name: in "zorv
    // ana,xyz" the comma is at 19, so the field starts at 20.
    const qsizetype comma = line.indexOf(u',', GameWidth);
    return comma < 0 ? -1 : comma + 1;
}

}  // namespace

QString shownPart(const QString& line)
{
    const qsizetype start = passwordStart(line);
    // start - 1 also drops the comma, giving "zorv            ana".
    return start < 0 ? line : line.left(start - 1);
}

QString protectLine(const QString& line, const SecretStore& secrets)
{
    const qsizetype start = passwordStart(line);
    return start < 0 ? line : line.left(start) + secrets.protect(line.mid(start));
}

std::optional<QString> openLine(const QString& line, const SecretStore& secrets)
{
    const qsizetype start = passwordStart(line);
    if (start < 0)
        return line;
    const std::optional<QString> password = secrets.open(line.mid(start));
    if (!password)
        return std::nullopt;
    return line.left(start) + *password;
}

QString unprotectLine(const QString& line, const SecretStore& secrets)
{
    return openLine(line, secrets).value_or(line);
}

QString withoutPassword(const QString& line)
{
    const qsizetype start = passwordStart(line);
    // The comma stays, so the line still marks where a password would go.
    return start < 0 ? line : line.left(start);
}

}  // namespace JogosFile
