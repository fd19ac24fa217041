#pragma once

class CommandContext;
class CommandTable;

// lsj (the players a player may see listed) and lsm (the masters), each answered with the nicks
// and the count of every registered player.
void registerListCommands(CommandTable& table, CommandContext& context);
