#pragma once

#include "ClientSettings.h"
#include "LineFile.h"

class SecretStore;

// jogo.ini: the eight settings as lines by position, no keys. Line 2, the password, is stored
// protected by the user's secret store; a line found in clear still reads as the password, and a
// protected line that the user's key cannot open leaves Senha empty and is kept as it stands.
namespace JogoIni {

inline constexpr QLatin1StringView FileName{"jogo.ini"};

// Takes lines 1 to 8 in order. The first failure (no file, an unreadable file, a missing line, an
// empty line 6) ends the reading there: what was taken stays, later settings keep their values,
// and Jogo becomes "zorv" (also when line 7 had been taken). Line 6 gives its first character to
// EbookMode. Tells how the file was found.
LineFile::ReadStatus read(const QString& path, ClientSettings& settings, const SecretStore& secrets);

// The eight lines, line 2 protected (or, while Senha is empty, the line that could not be opened).
QStringList lines(const ClientSettings& settings, const SecretStore& secrets);

}  // namespace JogoIni
