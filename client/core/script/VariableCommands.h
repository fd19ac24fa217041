#pragma once

struct ScriptContext;
struct ScriptLine;

// Commands that test and change the game registers and the player's attributes.
namespace VariableCommands {

// ifreg, sereg: to label a4 when register a1 compared (a2) with a3 holds.
void ifreg(ScriptContext& context, const ScriptLine& line);
// reg: register a1 changed (a2) by a3, and told to every player.
void reg(ScriptContext& context, const ScriptLine& line);
// if, se: to label a4 when attribute a1 compared (a2) with a3 holds.
void ifAttribute(ScriptContext& context, const ScriptLine& line);
// atributo, atb: attribute a1 changed (a2) by a3, told to the server.
void atributo(ScriptContext& context, const ScriptLine& line);
// energia, atb1: energia changed (a1) by a2.
void energia(ScriptContext& context, const ScriptLine& line);
// força, atb2: força changed (a1) by a2.
void forca(ScriptContext& context, const ScriptLine& line);
// dinheiro, atb3: dinheiro changed (a1) by a2.
void dinheiro(ScriptContext& context, const ScriptLine& line);
// sorte, atb4: sorte changed (a1) by a2.
void sorte(ScriptContext& context, const ScriptLine& line);
// defesa, atb5: defesa changed (a1) by a2.
void defesa(ScriptContext& context, const ScriptLine& line);
// poder, atb6: poder changed (a1) by a2.
void poder(ScriptContext& context, const ScriptLine& line);

}  // namespace VariableCommands
