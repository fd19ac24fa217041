#pragma once

class CommandContext;
class CommandTable;

// msg (chat to the place), wav (a sound in a place), ins (a script line run by every client of
// the place) and pvt (a private message to an online player).
void registerChatCommands(CommandTable& table, CommandContext& context);
