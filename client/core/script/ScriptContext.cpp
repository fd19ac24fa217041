#include "ScriptContext.h"

#include "ServerLink.h"

void ScriptContext::send(QLatin1StringView code, const QString& arguments) const
{
    send(QString(code) + u':' + arguments);
}

void ScriptContext::send(const QString& message) const
{
    world.link.SendToServer(message);
}
