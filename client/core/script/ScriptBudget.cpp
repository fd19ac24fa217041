/*
 * Limits one script run's spending of lines, effects and total pause time, each counted down from
 * ScriptBounds. Running out of lines or effects throws an EventError.
 */
#include "ScriptBudget.h"

#include "EventError.h"

#include <QString>

#include <algorithm>

namespace {

[[noreturn]] void interrupt()
{
    throw EventError(QStringLiteral("Ação interrompida: repetições demais"));
}

}  // namespace

// A negative pause bound becomes 0.
ScriptBudget::ScriptBudget(const ScriptBounds& bounds)
    : linesLeft_(bounds.lines),
      effectsLeft_(bounds.effects),
      pauseLeft_(std::max(bounds.pauseMilliseconds, 0))
{
}

void ScriptBudget::takeLine()
{
    if (linesLeft_ <= 0)
        interrupt();
    --linesLeft_;
}

void ScriptBudget::takeEffect()
{
    if (effectsLeft_ <= 0)
        interrupt();
    --effectsLeft_;
}

int ScriptBudget::takePause(qint64 milliseconds)
{
    // For example, 500 ms asked with 300 left grants 300 and leaves 0; a negative ask grants 0.
    const int granted = int(std::clamp<qint64>(milliseconds, 0, pauseLeft_));
    pauseLeft_ -= granted;
    return granted;
}
