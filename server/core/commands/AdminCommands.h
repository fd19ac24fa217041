#pragma once

#include <memory>

class CommandSupport;
class GameServer;

// The masters' commands over the network: crj (create a player), del (remove one), alt (alter a
// player's level, condition, place, objects and attributes), inf (a player's record) and spr
// (suspend or reinstate). Every level and right is checked here, whatever the client checked.
void registerAdminCommands(GameServer& server, const std::shared_ptr<CommandSupport>& support);
