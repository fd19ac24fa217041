#pragma once

struct ScriptContext;
struct ScriptLine;

// Commands that steer the running action.
namespace FlowCommands {

// end, fim: stops the action here.
void end(ScriptContext& context, const ScriptLine& line);
// nop: does nothing.
void nop(ScriptContext& context, const ScriptLine& line);
// selocal, ifloc: to label a2 when the player stands in place a1.
void selocal(ScriptContext& context, const ScriptLine& line);
// link: does nothing.
void link(ScriptContext& context, const ScriptLine& line);
// sleep, pausa: the whole client waits a1 ms.
void sleep(ScriptContext& context, const ScriptLine& line);
// seobj, ifobj: to label a2 when a1 occurs in the player's objects.
void seobj(ScriptContext& context, const ScriptLine& line);
// goto: to label a1.
void goTo(ScriptContext& context, const ScriptLine& line);

}  // namespace FlowCommands
