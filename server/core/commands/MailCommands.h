#pragma once

class CommandContext;
class CommandTable;

// eml (store a mail for a registered player) and tml (fetch one's mail, which empties the box).
void registerMailCommands(CommandTable& table, CommandContext& context);
