/*
 * Builds ddj and inf messages from a registry row by copying its Nv, Cd, Sl, Obj and Atrib into a
 * PlayerFields value and encoding that value with the payload type of each code.
 */
#include "PlayerReplies.h"

#include "DdjPayload.h"
#include "GameMessage.h"
#include "InfPayload.h"
#include "PlayerRecord.h"

namespace PlayerReplies {

namespace {

PlayerFields fieldsOf(const PlayerRecord& record)
{
    return PlayerFields{record.Nv, record.Cd, record.Sl, record.Obj, record.Atrib};
}

}  // namespace

QString ddjMessage(const PlayerRecord& record)
{
    return GameMessage::of(MessageCode::Ddj, DdjPayload{fieldsOf(record)}.encode());
}

QString infMessage(const PlayerRecord& target, const PlayerRecord& asker)
{
    // Only an asker whose level character is '9' receives the real password; anyone else gets
    // InfPayload::HiddenPassword.
    const QString password =
        Player::level(asker.Nv) == u'9' ? target.Senha : QString(InfPayload::HiddenPassword);
    return GameMessage::of(MessageCode::Inf, InfPayload{fieldsOf(target), password}.encode());
}

}  // namespace PlayerReplies
