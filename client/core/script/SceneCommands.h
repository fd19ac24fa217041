#pragma once

struct ScriptContext;
struct ScriptLine;

// Commands that draw on the scene and set its font.
namespace SceneCommands {

// shape, fig: picture a1 at (a2, a3); ".bmp" with its magenta see-through.
void shape(ScriptContext& context, const ScriptLine& line);
// fonte, fnt: the scene font's name.
void fonte(ScriptContext& context, const ScriptLine& line);
// size, corpo: the font's points a1 and style words a2, a3.
void size(ScriptContext& context, const ScriptLine& line);
// cor, ink: the font's colour, 0x00BBGGRR ($0000FF is red).
void cor(ScriptContext& context, const ScriptLine& line);
// txt: writes the quoted a3 at (a1, a2), no background.
void txt(ScriptContext& context, const ScriptLine& line);

}  // namespace SceneCommands
