/*
 * Sends a command's messages to the server, after joining code and arguments into one message.
 */
#include "ScriptContext.h"

#include "GameMessage.h"
#include "ServerLink.h"

void ScriptContext::send(QLatin1StringView code, const QString& arguments) const
{
    send(GameMessage::of(code, arguments));
}

void ScriptContext::send(const QString& message) const
{
    world.link.SendToServer(message);
}
