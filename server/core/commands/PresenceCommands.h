#pragma once

#include <memory>

class CommandSupport;
class GameServer;

// slc (enter the game), off (leave it, dropping what one carries), png (keep the address),
// fc+ and fc- (present or away in the online list).
void registerPresenceCommands(GameServer& server, const std::shared_ptr<CommandSupport>& support);
