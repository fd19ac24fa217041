#pragma once

class GameServer;

// Registers every command handler of the game into the server's dispatch table. Each command family
// keeps its handlers in its own file and is registered from here.
void registerServerCommands(GameServer& server);
