#pragma once

#include "ScriptBudget.h"
#include "ScriptState.h"
#include "ScriptWorld.h"

#include <QString>

struct ScriptLine;

// Runs the game's actions: the "aco" text line by line, and the single lines of "ins". A run ends
// at its stop command, at the end of the text, at the first error (a number that is none, a division
// by zero, a picture that does not decode), at a bound of ScriptBounds, or when a new action arrives
// while it waits for a download or a host lookup. Every error ends the run on the status line, with
// what the lines before it did kept.
class ScriptRunner {
public:
    explicit ScriptRunner(ScriptWorld world, ScriptBounds bounds = {});

    // "aco": Acao := the action's whole text; then RunAction.
    void handleAco(const QString& payload);
    // "ins": a broadcast line of an action, run here as one script line; an empty text does nothing.
    void handleIns(const QString& payload);

    // Runs Acao from its first line. An action without lines: "Erro na ação solicitada ".
    void RunAction();

    // Runs one line: nothing unless its first character is a blank. True only for the stop
    // command. Throws the EventError of a failing command.
    bool ExecScriptLine(const QString& line);

    const ScriptState& state() const { return state_; }

private:
    bool execute(const ScriptLine& line, ScriptBudget& budget);
    void showError(const QString& text);

    ScriptWorld world_;
    ScriptBounds bounds_;
    ScriptState state_;
};
