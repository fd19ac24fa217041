#pragma once

class CommandContext;
class CommandTable;

// The masters' commands over the network: crj (create a player), del (remove one), alt (alter a
// player's level, condition, place, objects and attributes), inf (a player's record) and spr
// (suspend or reinstate). Every level and right is checked here, whatever the client checked.
void registerAdminCommands(CommandTable& table, CommandContext& context);
