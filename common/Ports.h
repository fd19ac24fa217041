#pragma once

#include <QtGlobal>

// The fixed UDP ports of the game protocol.
namespace Ports {

// The game server's game socket; the client sends every message here.
inline constexpr quint16 ServerPort = 8876;
// The player client's game socket; the server answers every player here.
inline constexpr quint16 ClientPort = 8877;
// The directory host's port, to which the server announces its game.
inline constexpr quint16 DirectoryPort = 8878;
// The server's directory socket, where the directory host's answers arrive.
inline constexpr quint16 DirectoryReplyPort = 8879;

}  // namespace Ports
