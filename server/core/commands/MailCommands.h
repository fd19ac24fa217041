#pragma once

#include <memory>

class CommandSupport;
class GameServer;

// eml (store a mail for a registered player) and tml (fetch one's mail, which empties the box).
void registerMailCommands(GameServer& server, const std::shared_ptr<CommandSupport>& support);
