#pragma once

#include <QString>

#include <optional>

class SecretStore;

// The password field of a jogos.txt line: what follows the first "," from character 17 on (the
// first 16 characters are the game name, which may hold a ","). It is stored protected like the
// password of jogo.ini; a field found in clear reads unchanged. A line without such a "," has no
// password field and is stored as it stands.
namespace JogosFile {

inline constexpr QLatin1StringView FileName{"jogos.txt"};
inline constexpr int GameWidth = 16;

// What the list shows of a line: the game and the nick, never the password field.
QString shownPart(const QString& line);

QString protectLine(const QString& line, const SecretStore& secrets);
// The line with its password field in clear; nothing when the field is a protected value that
// this user's key cannot open.
std::optional<QString> openLine(const QString& line, const SecretStore& secrets);
// openLine(), a field that cannot be opened left as it stands.
QString unprotectLine(const QString& line, const SecretStore& secrets);
// The line with an empty password field: what the list holds of a line that could not be opened.
QString withoutPassword(const QString& line);

}  // namespace JogosFile
