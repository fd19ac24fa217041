/*
 * Script commands that change where the running action goes next. They jump to labels through the
 * script state, pause within the budget, or have empty bodies.
 */
#include "FlowCommands.h"

#include "OwnPlayerState.h"
#include "ScenePort.h"
#include "ScriptContext.h"
#include "ScriptLine.h"

namespace FlowCommands {

void end(ScriptContext&, const ScriptLine&)
{
    // The runner ends the action: the command's row says it stops.
}

void nop(ScriptContext&, const ScriptLine&) {}

void selocal(ScriptContext& context, const ScriptLine& line)
{
    // Exact QString equality; on any mismatch the action just continues with its next line.
    if (context.world.player.place == line.a1().text())
        context.state.JumpToLabel(line.a2().text());
}

void link(ScriptContext&, const ScriptLine&) {}

void sleep(ScriptContext& context, const ScriptLine& line)
{
    // An empty a1 asks for 0 ms, and the budget may grant less than asked; a grant of 0 skips the
    // pause.
    const int milliseconds = context.budget.takePause(line.a1().numberOr(0));
    if (milliseconds > 0)
        context.world.scene.pause(milliseconds);
}

void seobj(ScriptContext& context, const ScriptLine& line)
{
    const QString& object = line.a1().text();
    // The empty check stops an empty a1 from jumping, whatever the player's objects hold.
    if (!object.isEmpty() && context.world.player.objects.contains(object))
        context.state.JumpToLabel(line.a2().text());
}

void goTo(ScriptContext& context, const ScriptLine& line)
{
    context.state.JumpToLabel(line.a1().text());
}

}  // namespace FlowCommands
