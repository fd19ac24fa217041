#include "PlayerReplies.h"

#include "PlayerRecord.h"

namespace PlayerReplies {

QString ddjMessage(const PlayerRecord& record)
{
    return QStringLiteral("ddj:") + record.Nv + record.Cd + record.Sl + u'|' + record.Obj + u'|' +
           record.Atrib + QStringLiteral("|...");
}

QString infMessage(const PlayerRecord& target, const PlayerRecord& asker)
{
    const QString password = Player::level(asker.Nv) == u'9' ? target.Senha : QStringLiteral("******");
    return QStringLiteral("inf:") + target.Nv + target.Cd + target.Sl + u'|' + target.Obj + u'|' +
           target.Atrib + u'|' + password;
}

}  // namespace PlayerReplies
