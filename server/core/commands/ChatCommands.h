#pragma once

#include <memory>

class CommandSupport;
class GameServer;

// msg (chat to the place), wav (a sound in a place), ins (a script line run by every client of
// the place) and pvt (a private message to an online player).
void registerChatCommands(GameServer& server, const std::shared_ptr<CommandSupport>& support);
