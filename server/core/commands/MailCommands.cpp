#include "MailCommands.h"

#include "BipPayload.h"
#include "ChatLine.h"
#include "Clock.h"
#include "CommandContext.h"
#include "CommandTable.h"
#include "DateText.h"
#include "Frames.h"
#include "GameMessage.h"
#include "MailBox.h"
#include "MessageCode.h"
#include "PlayerRegistry.h"
#include "RecipientPayload.h"
#include "SaveAnswer.h"

namespace {

void eml(CommandContext& context, const CommandRequest& request, const RecipientPayload& eml)
{
    const QString& text = eml.text;
    const PlayerRegistry& registry = context.registry();

    const int recipient = registry.FindNick(eml.nick);
    if (recipient == 0) {
        context.SendToPlayer(request.sourceAddress,
                             GameMessage::status(QStringLiteral("Este jogador não existe!")));
        return;
    }
    const PlayerRecord to = registry.row(recipient);
    if (!MailBox::isPlainFileName(to.Nick)) {
        context.SendToPlayer(request.sourceAddress,
                             GameMessage::status(QStringLiteral("Este jogador não pode receber e-mail!")));
        return;
    }
    // A line break would split the stored mail into lines of its own, each sent later as a
    // message of whatever code it begins with.
    if (text.contains(u'\r') || text.contains(u'\n')) {
        context.SendToPlayer(request.sourceAddress, Player::invalidTextAnswer());
        return;
    }
    const QString sender = registry.row(request.row).Nick;
    const QString date = DateText::shortDate(context.clock().now().date());
    // The mail line is stored with its code and sent back unchanged.
    const QString line = GameMessage::of(MessageCode::Eml, ChatLine::mail(sender, date, text).encode());
    // Stored mail is sent back one line per datagram: a line that cannot be sent is not stored.
    if (!Frames::fits(Frames::buildServerFrame(line))) {
        context.SendToPlayer(request.sourceAddress,
                             GameMessage::status(QStringLiteral("E-mail grande demais!")));
        return;
    }
    if (!SaveAnswer::done(context, request.sourceAddress, SaveAnswer::cannotWrite(QStringLiteral("o e-mail")),
                          [&] { context.mail().append(to.Nick, line); }))
        return;
    if (to.online())
        context.SendToPlayer(to.Ip, GameMessage::of(MessageCode::Bip, BipPayload::mailArrived().encode()));
}

void tml(CommandContext& context, const CommandRequest& request)
{
    const QString nick = context.registry().row(request.row).Nick;
    const QStringList lines = context.mail().read(nick);
    if (lines.isEmpty()) {
        context.SendToPlayer(request.sourceAddress,
                             GameMessage::status(QStringLiteral("Não há e-mail para você!")));
        return;
    }
    // Mail that the asker's answer budget held back stays for the next tml; a line that can never
    // go out in one datagram is not kept (the operator has been told).
    QStringList unsent;
    for (const QString& line : lines) {
        if (!context.SendToPlayer(request.sourceAddress, line) &&
            Frames::fits(Frames::buildServerFrame(line)))
            unsent.append(line);
    }
    // A box that stays whole would bring the same mail again: the player is told so.
    SaveAnswer::done(context, request.sourceAddress, QStringLiteral("Não foi possível apagar o e-mail lido"), [&] {
        if (unsent.isEmpty())
            context.mail().remove(nick);
        else
            context.mail().write(nick, unsent);
    });
}

}  // namespace

void registerMailCommands(CommandTable& table, CommandContext& context)
{
    CommandContext* c = &context;
    table.registerCommand<RecipientPayload>(
        MessageCode::Eml, [c](const CommandRequest& r, const RecipientPayload& p) { eml(*c, r, p); });
    table.registerCommand(MessageCode::Tml, [c](const CommandRequest& r) { tml(*c, r); });
}
