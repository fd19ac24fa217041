#include "MessageCommands.h"

#include "MessageCode.h"
#include "OwnPlayerState.h"
#include "PlaceMover.h"
#include "ScriptContext.h"
#include "ScriptEffects.h"
#include "ScriptLine.h"

namespace MessageCommands {

namespace {

// A place argument left empty names the player's own place.
QString placeOr(const ScriptContext& context, const ScriptArgument& place)
{
    return place.isEmpty() ? context.world.player.place : place.text();
}

}  // namespace

void wave(ScriptContext& context, const ScriptLine& line)
{
    context.send(MessageCode::Wav, line.a1().text() + u'|' + placeOr(context, line.a2()));
}

void vapara(ScriptContext& context, const ScriptLine& line)
{
    context.world.mover.RequestMove(placeOr(context, line.a1()));
}

void msg(ScriptContext& context, const ScriptLine& line)
{
    context.world.effects.AddChatLine(line.a1().text());
}

void visor(ScriptContext& context, const ScriptLine&)
{
    context.world.effects.SceneLayout();
    context.send(MessageCode::FcPlus);
}

void chat(ScriptContext& context, const ScriptLine&)
{
    context.world.effects.ChatLayout();
    context.send(MessageCode::FcPlus);
}

void tela(ScriptContext& context, const ScriptLine& line)
{
    context.send(MessageCode::Tla, line.a1().text());
}

}  // namespace MessageCommands
