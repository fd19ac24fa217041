#pragma once

struct ScriptContext;
struct ScriptLine;

// Commands that tell the server, the chat view or the game page.
namespace MessageCommands {

// wave, som: plays sound a1 to everyone in place a2 (default: here).
void wave(ScriptContext& context, const ScriptLine& line);
// vapara, move: walks to place a1 (default: here, which reloads it).
void vapara(ScriptContext& context, const ScriptLine& line);
// msg: a black line in the chat view.
void msg(ScriptContext& context, const ScriptLine& line);
// visor: the chat view under the scene; present again.
void visor(ScriptContext& context, const ScriptLine& line);
// chat: the chat view over the whole page; present again.
void chat(ScriptContext& context, const ScriptLine& line);
// tela: shows the screen a1 on the scene.
void tela(ScriptContext& context, const ScriptLine& line);

}  // namespace MessageCommands
