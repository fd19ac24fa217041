#pragma once

#include <QString>
#include <QStringView>

struct ScriptContext;
struct ScriptLine;

using ScriptHandler = void (*)(ScriptContext& context, const ScriptLine& line);

// One row of the command table: the word, its synonym, and how the runner treats the command.
struct ScriptCommand {
    QStringView word;
    QStringView synonym;  // empty when the command has none
    ScriptHandler run;
    int quotedArgument = 0;  // 1 to 4: the argument read as a quoted text; 0: none
    bool effect = false;     // counts against a run's bound on commands that reach the world
    bool stops = false;      // ends the running action
};

namespace ScriptCommands {

// The command named exactly by word (letter case counts), first row first; null when none.
const ScriptCommand* find(const QString& word);

}  // namespace ScriptCommands
