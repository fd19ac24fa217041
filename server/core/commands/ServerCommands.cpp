#include "ServerCommands.h"

#include "AdminCommands.h"
#include "ChatCommands.h"
#include "CommandSupport.h"
#include "GameServer.h"
#include "ListCommands.h"
#include "MailCommands.h"
#include "PresenceCommands.h"
#include "WorldCommands.h"

void registerServerCommands(GameServer& server)
{
    // Every handler holds the shared support, so it lives as long as the dispatch table.
    const auto support = std::make_shared<CommandSupport>(server);
    registerPresenceCommands(server, support);
    registerChatCommands(server, support);
    registerMailCommands(server, support);
    registerListCommands(server, support);
    registerAdminCommands(server, support);
    registerWorldCommands(server, support);
}
