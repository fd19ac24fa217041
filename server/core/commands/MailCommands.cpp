#include "MailCommands.h"

#include "Clock.h"
#include "CommandSupport.h"
#include "DateText.h"
#include "Frames.h"
#include "GameServer.h"
#include "MessageCode.h"

namespace {

void eml(CommandSupport& s, const CommandRequest& request)
{
    const std::optional<std::pair<QString, QString>> parts = request.splitAtBar();
    if (!parts)
        return;
    const QString nick = parts->first;
    const QString text = parts->second;
    GameServer& server = s.server;
    const PlayerRegistry& registry = server.registry();

    const int recipient = registry.FindNick(nick);
    if (recipient == 0) {
        server.SendToPlayer(request.sourceAddress, QStringLiteral("sys:Este jogador não existe!"));
        return;
    }
    const PlayerRecord to = registry.row(recipient);
    if (!MailBox::isPlainFileName(to.Nick)) {
        server.SendToPlayer(request.sourceAddress,
                            QStringLiteral("sys:Este jogador não pode receber e-mail!"));
        return;
    }
    // A line break would split the stored mail into lines of its own, each sent later as a
    // message of whatever code it begins with.
    if (text.contains(u'\r') || text.contains(u'\n')) {
        server.SendToPlayer(request.sourceAddress, Player::invalidTextAnswer());
        return;
    }
    const QString line = QStringLiteral("eml:E-mail de ") + registry.row(request.row).Nick + QStringLiteral(" (") +
                         DateText::shortDate(server.clock().now().date()) + QStringLiteral("): ") + text;
    // Stored mail is sent back one line per datagram: a line that cannot be sent is not stored.
    if (!Frames::fits(Frames::buildServerFrame(line))) {
        server.SendToPlayer(request.sourceAddress, QStringLiteral("sys:E-mail grande demais!"));
        return;
    }
    s.mail.append(to.Nick, line);
    if (to.online())
        server.SendToPlayer(to.Ip, QStringLiteral("bip:9Você tem um e-mail"));
}

void tml(CommandSupport& s, const CommandRequest& request)
{
    const QString nick = s.server.registry().row(request.row).Nick;
    const QStringList lines = s.mail.read(nick);
    if (lines.isEmpty()) {
        s.server.SendToPlayer(request.sourceAddress, QStringLiteral("sys:Não há e-mail para você!"));
        return;
    }
    for (const QString& line : lines)
        s.server.SendToPlayer(request.sourceAddress, line);
    s.mail.remove(nick);
}

}  // namespace

void registerMailCommands(GameServer& server, const std::shared_ptr<CommandSupport>& support)
{
    server.commands().registerCommand(MessageCode::Eml, [support](const CommandRequest& r) { eml(*support, r); });
    server.commands().registerCommand(MessageCode::Tml, [support](const CommandRequest& r) { tml(*support, r); });
}
