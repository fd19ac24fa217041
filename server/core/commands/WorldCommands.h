#pragma once

class CommandContext;
class CommandTable;

// The commands of the game world: fetch an element to edit (sla), to run (exa) or as a screen
// (tla); walk to a place (mov); fetch object records (obj, obp); save an edited element (nva);
// drop and take objects (slt, peg); set a game register (atr) and one's own attribute (att).
void registerWorldCommands(CommandTable& table, CommandContext& context);
