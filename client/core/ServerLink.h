#pragma once

#include <QString>

// The client's way to its game server. The transport frames the message with the player's nick
// and password and sends it to the server named in the settings.
class ServerLink {
public:
    virtual ~ServerLink() = default;

    // Sends "u/#" + Nick + "|" + Senha + "|" + message. False when the transport refused to send
    // (no server set, a frame over the datagram limit, the game port not held...), with its
    // reason already on the status line. A host that cannot be resolved throws EventError.
    virtual bool SendToServer(const QString& message) = 0;
};
