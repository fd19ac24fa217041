/*
 * Script commands that draw on the scene and edit the SceneFont held in the script state. A
 * picture that does not decode throws an EventError naming the file; font changes last beyond the
 * line.
 */
#include "SceneCommands.h"

#include "EventError.h"
#include "GamePicture.h"
#include "ScenePort.h"
#include "ScriptContext.h"
#include "ScriptLine.h"

#include <QStringList>

#include <algorithm>

namespace SceneCommands {

namespace {

// The style words of size; any other word adds nothing.
const QStringList BoldWords = {QStringLiteral("bold"), QStringLiteral("b"), QStringLiteral("negrito")};
const QStringList ItalicWords = {QStringLiteral("italic"), QStringLiteral("i"), QStringLiteral("itálico")};

[[noreturn]] void undecodable(const QString& name)
{
    // The message carries the picture's name, so the error shows which file did not decode.
    throw EventError(QStringLiteral("Erro no arquivo de imagem: ") + name);
}

}  // namespace

void shape(ScriptContext& context, const ScriptLine& line)
{
    const QString& name = line.a1().text();
    // numberOr puts the picture at 0 for an empty a2 or a3; a text that is no number throws.
    const GamePicture::Outcome outcome = GamePicture::draw(
        context.world.files, context.world.scene, name,
        [&line] { return QPoint(line.a2().numberOr(0), line.a3().numberOr(0)); },
        GamePicture::AfterUndecodable::Stop);
    if (outcome == GamePicture::Outcome::Undecodable)
        undecodable(name);
}

void fonte(ScriptContext& context, const ScriptLine& line)
{
    context.state.font.name = line.a1().text();
}

void size(ScriptContext& context, const ScriptLine& line)
{
    SceneFont& font = context.state.font;
    // A non-number a1 throws; 200 becomes 144 and 0 becomes 1.
    font.points = std::clamp(line.a1().number(), SceneFont::MinPoints, SceneFont::MaxPoints);
    // Only an empty a2 clears both styles: "size 12" clears bold and italic, while "size 12 x"
    // keeps them and can only add.
    if (line.a2().isEmpty())
        font.bold = font.italic = false;
    for (const ScriptArgument* word : {&line.a2(), &line.a3()}) {
        if (BoldWords.contains(word->text()))
            font.bold = true;
        else if (ItalicWords.contains(word->text()))
            font.italic = true;
    }
}

void cor(ScriptContext& context, const ScriptLine& line)
{
    // Keeps the low 24 bits: -1 gives 0xFFFFFF, white.
    context.state.font.colour = quint32(line.a1().number()) & 0xFFFFFF;
}

void txt(ScriptContext& context, const ScriptLine& line)
{
    const qint32 x = line.a1().number();
    const qint32 y = line.a2().number();
    context.world.scene.drawText(x, y, line.a3().text(), context.state.font);
}

}  // namespace SceneCommands
