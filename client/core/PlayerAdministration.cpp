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

void PlayerAdministration::Bx1Click()
{
    // A copy: the send may run other events.
    const PlayerPageFields f = page_.fields();
    if (player_.level != u'9')
        return refuse(QStringLiteral("Só o mestre pode criar um jogador"));
    if (f.Edit3.isEmpty())
        return refuse(QStringLiteral("Defina um nick..."));
    if (f.Edit4.isEmpty())
        return refuse(QStringLiteral("Defina uma senha..."));
    if (holdsAny({&f.Edit3, &f.Edit4}, u'|'))
        return refuse(Player::invalidTextStatus());
    link_.SendToServer(GameMessage::of(MessageCode::Crj, CrjPayload{f.Edit3, f.Edit4}.encode()));
}

void PlayerAdministration::Bx2Click()
{
    const QString nick = page_.fields().Edit3;
    if (player_.level != u'9')
        return refuse(QStringLiteral("Só o mestre pode remover um jogador"));
    if (nick.isEmpty())
        return refuse(QStringLiteral("Selecione um jogador"));
    link_.SendToServer(GameMessage::of(MessageCode::Del, nick));
}

void PlayerAdministration::Bx3Click()
{
    const QString nick = page_.fields().Edit3;
    if (!nick.isEmpty())
        link_.SendToServer(GameMessage::of(MessageCode::Spr, nick));
}

void PlayerAdministration::Bx4Click()
{
    const PlayerPageFields f = page_.fields();
    const QString mask = page_.ViewedMask();
    if (!Player::isMaster(player_.level))
        return refuse(QStringLiteral("Você não pode fazer isso"));
    if (f.Edit3.isEmpty())
        return refuse(QStringLiteral("Selecione um jogador..."));
    if (QString(player_.level) < f.Edit6)
        return refuse(QStringLiteral("Seu nível é insuficiente"));
    if (holdsAny({&f.Edit3, &f.Edit6, &f.Edit7, &f.Edit8, &f.Edit5, &f.Edit9, &f.Edit10, &f.Edit11, &f.Edit12,
                  &f.Edit13, &f.Edit14, &f.Edit15},
                 u'|') ||
        holdsAny({&f.Edit9, &f.Edit10, &f.Edit11, &f.Edit12, &f.Edit13, &f.Edit14, &f.Edit15}, u':'))
        return refuse(Player::invalidTextStatus());
    const Atrib atrib{f.Edit9, mask, {f.Edit10, f.Edit11, f.Edit12, f.Edit13, f.Edit14, f.Edit15}};
    const AltPayload alt{f.Edit3, PlayerFields{f.Edit6, f.Edit8, f.Edit7, f.Edit5, atrib.encode()}};
    if (link_.SendToServer(GameMessage::of(MessageCode::Alt, alt.encode())))
        status_.ShowStatus(Sons::Erro, QStringLiteral("Alterações enviadas"));
}

void PlayerAdministration::Bx6Click()
{
    const QString nick = page_.fields().Edit3;
    if (!nick.isEmpty())
        link_.SendToServer(GameMessage::of(MessageCode::Inf, nick));
}

void PlayerAdministration::Bx10Click()
{
    if (link_.SendToServer(GameMessage::of(MessageCode::Lsj)))
        status_.ShowStatus(Sons::Erro, QStringLiteral("Lista de jogadores solicitada!"));
}

void PlayerAdministration::Bx11Click()
{
    if (link_.SendToServer(GameMessage::of(MessageCode::Lsm)))
        status_.ShowStatus(Sons::Erro, QStringLiteral("Lista de mestres solicitada!"));
}
