#include "ServerCommands.h"

#include "GameServer.h"

void registerServerCommands(GameServer& server)
{
    // No command family is registered yet: every code is ignored after the login steps.
    (void)server;
}
