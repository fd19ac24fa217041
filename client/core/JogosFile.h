#pragma once

#include <QString>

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
QString unprotectLine(const QString& line, const SecretStore& secrets);

}  // namespace JogosFile
