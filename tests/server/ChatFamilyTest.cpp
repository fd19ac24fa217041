// The chat family alone, over a fake context: what each command asks the send routines for.
#include "ChatCommands.h"
#include "FakeCommandContext.h"
#include "MessageCode.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class ChatFamily : public testing::Test {
protected:
    FakeCommandContext context;
    int ana = 0;

    void SetUp() override
    {
        // Registers the chat handlers into the fake context's table, so receive() dispatches to
        // them and every send is recorded as text in context.sent.
        registerChatCommands(context.table, context);
        ana = context.addPlayer({.nick = "Ana", .place = "hall"}, "10.0.0.1");
        context.addPlayer({.nick = "Caio", .place = "porto"}, "10.0.0.3");
        // Added without an address, which makes this player offline; a pvt to it gets the sys
        // error sent back to the sender's address.
        context.addPlayer({.nick = "Dora", .place = "porto"});  // offline
    }
};

}  // namespace

TEST_F(ChatFamily, AsksTheSendRoutinesForWhatEachCommandAnswers)
{
    struct Case {
        QLatin1StringView code;
        const char* arguments;
        QStringList sent;
    };
    const QString longPlace = QString(50, u'p');
    // Each sent entry names the target, a place or a player's address, then the datagram. ins
    // keeps its leading space and quotes. wav without a place and pvt without a text send nothing.
    const Case cases[] = {
        {MessageCode::Msg, "Ana: oi | a:b", {"place hall <- msg:Ana: oi | a:b"}},
        {MessageCode::Ins, " msg \"Olá\"", {"place hall <- ins: msg \"Olá\""}},
        {MessageCode::Wav, "sino|porto", {"place porto <- wav:sino"}},
        {MessageCode::Wav, "sino", {}},
        {MessageCode::Pvt, "Caio|oi|tudo?", {"player 10.0.0.3 <- pvt:Mensagem pvt de Ana: oi|tudo?"}},
        {MessageCode::Pvt, "Dora|oi", {"player 10.0.0.1 <- sys:Este jogador não existe!"}},
        {MessageCode::Pvt, "Caio", {}},
    };
    for (const Case& c : cases) {
        context.sent.clear();
        context.receive(ana, c.code, QString::fromUtf8(c.arguments));
        EXPECT_EQ(context.sent, c.sent) << c.code.data() << ":" << c.arguments;
    }
    // wav keeps at most 50 characters of the place.
    context.sent.clear();
    // Fifty-three characters follow the bar, and the expected target is exactly the first 50 of
    // them.
    context.receive(ana, MessageCode::Wav, QStringLiteral("sino|") + longPlace + QStringLiteral("xyz"));
    EXPECT_EQ(context.sent,
              QStringList{QStringLiteral("place ") + longPlace + QStringLiteral(" <- wav:sino")});
}
