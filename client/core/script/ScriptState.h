#pragma once

#include "SceneFont.h"
#include "ScriptProgram.h"

#include <QString>

#include <memory>

// What the language keeps between lines and between actions, for the whole run of the client.
struct ScriptState {
    // The action being run, or the last one; replaced whole by every "aco". A run holds its own
    // reference, so a text replaced in the middle of a run stays alive until that run ends.
    std::shared_ptr<const ScriptProgram> Acao = std::make_shared<const ScriptProgram>();

    // The next line of Acao to run: shared by the run and every jump, also those of "ins" lines.
    qsizetype ProgramCounter = 0;

    // Grows with every "aco": a run interrupted by a new action sees it when it resumes.
    quint64 actionsReceived = 0;

    SceneFont font;

    // The run goes on after the first line of Acao that is ":" + label; no such line: no change.
    void JumpToLabel(const QString& label);
};
