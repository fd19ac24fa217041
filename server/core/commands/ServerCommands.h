#pragma once

class CommandContext;
class CommandTable;

// Registers every command handler of the game into the server's dispatch table; the handlers
// reach the server only as context. Each command family keeps its handlers in its own file and
// is registered from here.
void registerServerCommands(CommandTable& table, CommandContext& context);
