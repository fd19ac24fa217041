#pragma once

#include <QString>

class Clock;
class ElementFiles;
class GameRegisters;
class MailBox;
class OperatorSink;
class PlayerRegistry;
struct ServerSettings;

// What a command handler may reach of the server: the registry and the registers, the settings
// and the clock, the element files and mail boxes of ProgramDir, the operator, and the send
// routines. The game server is the real one; tests of one family pass a fake.
class CommandContext {
public:
    virtual ~CommandContext() = default;

    virtual PlayerRegistry& registry() = 0;
    virtual GameRegisters& registers() = 0;
    virtual const ServerSettings& settings() const = 0;
    virtual const Clock& clock() const = 0;
    virtual OperatorSink& sink() = 0;
    virtual const ElementFiles& elements() const = 0;
    virtual const MailBox& mail() const = 0;

    // What crj, alt and del call once they have changed the registry: the change is saved
    // before anything they send from then on leaves (the server saves the changes of one turn of
    // its event loop together); when it cannot be saved, the sender is told so in place of what
    // would have followed.
    virtual void saveRegistryChange() = 0;

    // --- The send routines ---------------------------------------------------------------------
    // message is a GameMessage: code + ":" + payload. false when nothing was sent: an empty
    // address, or a frame over the datagram limit (the operator is told).
    virtual bool SendToPlayer(const QString& address, const QString& message) = 0;
    // To every online row whose Sl equals place exactly, in row order.
    virtual void SendToPlace(const QString& place, const QString& message) = 0;
    virtual void SendToAllOnline(const QString& message) = 0;
    // The online list, lst, to every online row.
    virtual void BroadcastPlayerList() = 0;
    // Who stands in the row's place, who, to everyone there.
    virtual void SendWhoList(int row) = 0;
    // The 50 registers, rgt.
    virtual void SendRegisters(const QString& address) = 0;
};
