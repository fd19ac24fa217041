#pragma once

#include "ServerSettings.h"

class SecretStore;

// config.ini: the thirteen settings as lines by position, with no keys. The two password lines
// (2 and 12) are stored protected by the user's secret store; a line found in clear still reads
// as the password. A protected line that the user's key cannot open leaves its setting empty and
// is written back as it stands while the setting stays empty.
namespace ConfigFile {

// Takes lines 1 to 13 in order into settings and stops at the first missing line: what was taken
// stays, later settings keep the values they had. A missing or unreadable file changes nothing;
// lines after the 13th are ignored. Returns, for a file that exists but could not be read, the
// text that tells why it must not be replaced at exit (empty otherwise).
QString read(const QString& path, ServerSettings& settings, const SecretStore& secrets);

// Writes the thirteen lines, replacing the file atomically, readable by its owner only. Throws
// EventError with a readable text when it cannot be written (the old file stays whole).
void write(const QString& path, const ServerSettings& settings, const SecretStore& secrets);

}  // namespace ConfigFile
