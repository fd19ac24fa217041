#pragma once

#include <memory>

class CommandSupport;
class GameServer;

// lsj (the players a player may see listed) and lsm (the masters), each answered with the nicks
// and the count of every registered player.
void registerListCommands(GameServer& server, const std::shared_ptr<CommandSupport>& support);
