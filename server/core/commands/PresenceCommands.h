#pragma once

class CommandContext;
class CommandTable;

// slc (enter the game), off (leave it, dropping what one carries), png (keep the address),
// fc+ and fc- (present or away in the online list).
void registerPresenceCommands(CommandTable& table, CommandContext& context);
