/*
 * Registers each command family into the one table in a fixed order, all sharing the same context;
 * a family appears in dispatch only if it is called from here.
 */
#include "ServerCommands.h"

#include "AdminCommands.h"
#include "ChatCommands.h"
#include "ListCommands.h"
#include "MailCommands.h"
#include "PresenceCommands.h"
#include "WorldCommands.h"

void registerServerCommands(CommandTable& table, CommandContext& context)
{
    registerPresenceCommands(table, context);
    registerChatCommands(table, context);
    registerMailCommands(table, context);
    registerListCommands(table, context);
    registerAdminCommands(table, context);
    registerWorldCommands(table, context);
}
