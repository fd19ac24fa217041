/*
 * Script commands that reach beyond the script: a sound and a move for the server, a chat line,
 * the two game-page layouts and a screen request. Empty place arguments fall back to the player's
 * current place.
 */
#include "MessageCommands.h"

#include "GameMessage.h"
#include "MessageCode.h"
#include "OwnPlayerState.h"
#include "PlaceMover.h"
#include "ScenePort.h"
#include "ScriptChat.h"
#include "ScriptContext.h"
#include "ScriptLine.h"
#include "WavPayload.h"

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
    // Sent as "wav" with the encoded pair of sound name and place; an empty a2 targets the place
    // the player stands in.
    context.send(MessageCode::Wav, WavPayload{line.a1().text(), placeOr(context, line.a2())}.encode());
}

void vapara(ScriptContext& context, const ScriptLine& line)
{
    // Goes through the PlaceMover's RequestMove, the same entry a clicked position link reaches.
    context.world.mover.RequestMove(placeOr(context, line.a1()));
}

void msg(ScriptContext& context, const ScriptLine& line)
{
    context.world.chat.AddChatLine(line.a1().text());
}

void visor(ScriptContext& context, const ScriptLine&)
{
    context.world.scene.SceneLayout();
    // Sends a bare "fc+" after switching the layout, as chat does.
    context.send(GameMessage::bare(MessageCode::FcPlus));
}

void chat(ScriptContext& context, const ScriptLine&)
{
    context.world.scene.ChatLayout();
    context.send(GameMessage::bare(MessageCode::FcPlus));
}

void tela(ScriptContext& context, const ScriptLine& line)
{
    // Nothing is drawn here; the server's "tla" reply carries the screen.
    context.send(MessageCode::Tla, line.a1().text());
}

}  // namespace MessageCommands
