/*
 * Moves ProgramCounter past the label line so that the next line runs.
 */
#include "ScriptState.h"

void ScriptState::JumpToLabel(const QString& label)
{
    const qsizetype line = Acao->labelLine(label);
    if (line >= 0)
        ProgramCounter = line + 1;
}
