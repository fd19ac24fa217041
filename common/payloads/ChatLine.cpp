/*
 * Cuts a chat line at its first colon and builds the server's fixed lines: private messages,
 * stored mail lines and the mail notice.
 */
#include "ChatLine.h"

std::optional<ChatLine> ChatLine::decode(const QString& payload)
{
    const qsizetype colon = payload.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    // mid(colon + 2) skips the colon and the blank after it: "Ann: hi" gives name "Ann" and text
    // "hi".
    return ChatLine{payload.left(colon), payload.mid(colon + 2)};
}

ChatLine ChatLine::privateMessage(const QString& sender, const QString& text)
{
    return ChatLine{QStringLiteral("Mensagem pvt de ") + sender, text};
}

ChatLine ChatLine::mail(const QString& sender, const QString& date, const QString& text)
{
    return ChatLine{QStringLiteral("E-mail de ") + sender + QStringLiteral(" (") + date + u')', text};
}

ChatLine ChatLine::mailNotice()
{
    return ChatLine{QStringLiteral("Administrador"), QStringLiteral("Existe e-mail para você!")};
}
