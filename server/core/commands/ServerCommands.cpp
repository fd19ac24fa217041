#include "ServerCommands.h"

#include "AdminCommands.h"
#include "ChatCommands.h"
#include "GameServer.h"
#include "ListCommands.h"
#include "MailCommands.h"
#include "PresenceCommands.h"
#include "WorldCommands.h"

void registerServerCommands(GameServer& server)
{
    // The handlers reach the server only as their context, which owns the table they live in.
    CommandTable& table = server.commands();
    registerPresenceCommands(table, server);
    registerChatCommands(table, server);
    registerMailCommands(table, server);
    registerListCommands(table, server);
    registerAdminCommands(table, server);
    registerWorldCommands(table, server);
}
