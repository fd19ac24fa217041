#include "ScriptRunner.h"

#include "EventError.h"
#include "ScriptCommand.h"
#include "ScriptContext.h"
#include "ScriptTokenizer.h"
#include "ServerLink.h"
#include "StatusSink.h"

namespace {

// The status line's error sound.
constexpr int ErrorSound = 5;

}  // namespace

ScriptRunner::ScriptRunner(ScriptWorld world, ScriptBounds bounds) : world_(world), bounds_(bounds) {}

void ScriptRunner::handleAco(const QString& payload)
{
    state_.Acao = std::make_shared<const ScriptProgram>(payload);
    ++state_.actionsReceived;
    RunAction();
}

void ScriptRunner::handleIns(const QString& payload)
{
    if (payload.isEmpty())
        return;
    try {
        ExecScriptLine(payload);
    } catch (const EventError& error) {
        showError(error.text());
    }
}

void ScriptRunner::RunAction()
{
    // Held for the whole run: a new action may replace Acao while a command waits.
    const std::shared_ptr<const ScriptProgram> program = state_.Acao;
    if (program->size() == 0) {
        world_.status.ShowStatus(ErrorSound, QStringLiteral("Erro na ação solicitada "));
        return;
    }
    const quint64 action = state_.actionsReceived;
    ScriptBudget budget(bounds_);
    try {
        state_.ProgramCounter = 0;
        while (state_.ProgramCounter < program->size()) {
            budget.takeLine();
            const ScriptProgram::Line& line = program->line(state_.ProgramCounter++);
            if (line.kind == ActionFile::LineKind::Script) {
                if (execute(line.script, budget))
                    return;
            } else if (line.kind == ActionFile::LineKind::Broadcast) {
                // Not run here now: it comes back from the server as "ins", to everyone in the place.
                budget.takeEffect();
                world_.link.SendToServer(line.broadcast);
            }
            // An action that arrived during a wait has run in its place.
            if (state_.actionsReceived != action)
                return;
        }
    } catch (const EventError& error) {
        showError(error.text());
    }
}

bool ScriptRunner::ExecScriptLine(const QString& line)
{
    if (!line.startsWith(u' '))
        return false;
    ScriptBudget budget(bounds_);
    return execute(ScriptTokenizer::tokenize(line), budget);
}

bool ScriptRunner::execute(const ScriptLine& line, ScriptBudget& budget)
{
    const ScriptCommand* command = line.command;
    if (!command)
        return false;
    if (command->effect)
        budget.takeEffect();
    ScriptContext context{world_, state_, budget};
    command->run(context, line);
    return command->stops;
}

void ScriptRunner::showError(const QString& text)
{
    world_.status.ShowStatus(ErrorSound, text);
}
