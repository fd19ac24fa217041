#pragma once

#include <QString>

namespace ElementName {

// Whether a name taken from the network, or from a player's place, stands for an element file.
// It must be a plain file name (not empty, not "." or "..", no "\", "/", ":" or control
// character) and none of the server's own files, letter case ignored: "cadastro", the three
// element lists, a registry backup ("cad " + a day stamp) or a day log (a day stamp). A reading
// command treats any other name as a missing file; a writing one refuses it.
bool allows(const QString& name);

// Whether the name is that of one of the server's own files rather than an element: "cadastro",
// the three element lists, a registry backup or a day log, letter case ignored. The content
// editor, which writes any other name its operator types, refuses these.
bool isReserved(const QString& name);

}  // namespace ElementName
