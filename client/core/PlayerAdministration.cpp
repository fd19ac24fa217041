/*
 * Turns the administration buttons of the player page into server requests. Each method reads the
 * page's fields from PlayerDetails and the own level from OwnPlayerState. It then either shows a
 * refusal through refuse or sends one message through ServerLink. Confirmations appear only when
 * SendToServer reports the message on its way.
 */
#include "PlayerAdministration.h"

#include "AltPayload.h"
#include "Atrib.h"
#include "CrjPayload.h"
#include "GameMessage.h"
#include "MessageCode.h"
#include "OwnPlayerState.h"
#include "Player.h"
#include "PlayerDetails.h"
#include "ServerLink.h"
#include "Sons.h"
#include "StatusSink.h"

#include <initializer_list>

namespace {

// A "|" (or inside the Atrib a ":") in a field would move the server's fields unseen.
bool holdsAny(std::initializer_list<const QString*> texts, QChar separator)
{
    // Stops at the first text that holds the separator; an empty list never matches.
    for (const QString* text : texts)
        if (text->contains(separator))
            return true;
    return false;
}

}  // namespace

PlayerAdministration::PlayerAdministration(const PlayerDetails& page, const OwnPlayerState& player,
                                           ServerLink& link, StatusSink& status)
    : page_(page), player_(player), link_(link), status_(status)
{
}

void PlayerAdministration::refuse(const QString& text)
{
    status_.ShowStatus(Sons::Erro, text);
}

void PlayerAdministration::createPlayer()
{
    // A copy: the send may run other events.
    const PlayerPageFields f = page_.fields();
    // The level check comes before the field checks, so a lower level sees the level refusal even
    // when the fields are empty.
    if (player_.level != u'9')
        return refuse(QStringLiteral("Só o mestre pode criar um jogador"));
    if (f.nick.isEmpty())
        return refuse(QStringLiteral("Defina um nick..."));
    if (f.password.isEmpty())
        return refuse(QStringLiteral("Defina uma senha..."));
    if (holdsAny({&f.nick, &f.password}, u'|'))
        return refuse(Player::invalidTextStatus());
    link_.SendToServer(GameMessage::of(MessageCode::Crj, CrjPayload{f.nick, f.password}.encode()));
}

void PlayerAdministration::removePlayer()
{
    // Read before the level check, as a copy that the send cannot change.
    const QString nick = page_.fields().nick;
    if (player_.level != u'9')
        return refuse(QStringLiteral("Só o mestre pode remover um jogador"));
    if (nick.isEmpty())
        return refuse(QStringLiteral("Selecione um jogador"));
    link_.SendToServer(GameMessage::of(MessageCode::Del, nick));
}

void PlayerAdministration::suspendOrReinstate()
{
    const QString nick = page_.fields().nick;
    // No level check here; an empty nick sends nothing and shows nothing.
    if (!nick.isEmpty())
        link_.SendToServer(GameMessage::of(MessageCode::Spr, nick));
}

void PlayerAdministration::savePlayer()
{
    const PlayerPageFields f = page_.fields();
    const QString mask = page_.ViewedMask();
    if (!Player::isMaster(player_.level))
        return refuse(QStringLiteral("Você não pode fazer isso"));
    if (f.nick.isEmpty())
        return refuse(QStringLiteral("Selecione um jogador..."));
    // Compares as strings: an own "8" against a field "9" is refused, while an empty level field
    // sorts below any level and passes.
    if (QString(player_.level) < f.level)
        return refuse(QStringLiteral("Seu nível é insuficiente"));
    // Every field that is sent goes through the "|" check; the photo and the six attributes also
    // go through the ":" check because they are packed into the Atrib.
    if (holdsAny({&f.nick, &f.level, &f.place, &f.condition, &f.objects, &f.photo, &f.energia, &f.forca,
                  &f.dinheiro, &f.sorte, &f.defesa, &f.poder},
                 u'|') ||
        holdsAny({&f.photo, &f.energia, &f.forca, &f.dinheiro, &f.sorte, &f.defesa, &f.poder}, u':'))
        return refuse(Player::invalidTextStatus());
    // The viewed mask goes in as the page holds it, with the six attributes in the order
    // OwnPlayerState lists them.
    const Atrib atrib{f.photo, mask, {f.energia, f.forca, f.dinheiro, f.sorte, f.defesa, f.poder}};
    const AltPayload alt{f.nick, PlayerFields{f.level, f.condition, f.place, f.objects, atrib.encode()}};
    if (link_.SendToServer(GameMessage::of(MessageCode::Alt, alt.encode())))
        status_.ShowStatus(Sons::Erro, QStringLiteral("Alterações enviadas"));
}

void PlayerAdministration::askCurrentData()
{
    const QString nick = page_.fields().nick;
    // With an empty nick, nothing is sent and nothing is shown.
    if (!nick.isEmpty())
        link_.SendToServer(GameMessage::of(MessageCode::Inf, nick));
}

void PlayerAdministration::askRegisteredPlayers()
{
    // The status text follows only a send that SendToServer accepted.
    if (link_.SendToServer(GameMessage::of(MessageCode::Lsj)))
        status_.ShowStatus(Sons::Erro, QStringLiteral("Lista de jogadores solicitada!"));
}

void PlayerAdministration::askMasters()
{
    if (link_.SendToServer(GameMessage::of(MessageCode::Lsm)))
        status_.ShowStatus(Sons::Erro, QStringLiteral("Lista de mestres solicitada!"));
}
