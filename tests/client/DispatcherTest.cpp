// UDP1DataReceived: who is heard, the frame test, the table of codes, and the error model.
#include "ClientCoreFixture.h"

#include "DdjPayload.h"
#include "MessageCode.h"

#include <stdexcept>

namespace {

class Dispatcher : public ClientCoreFixture {
public:
    QStringList handled;

    Dispatcher()
    {
        connectable();
        for (const QLatin1StringView code : ClientDispatcher::order())
            core->dispatcher().registerHandling(
                code, [this, code](const QString& payload) { handled << code + u'=' + payload; });
    }

    void sendSomething() { core->transport().SendToServer("png:"); }
};

}  // namespace

TEST_F(Dispatcher, TheTableHoldsTheTwentyNineCodesInTheirOrder)
{
    QStringList codes;
    for (const QLatin1StringView code : ClientDispatcher::order())
        codes << code;
    EXPECT_EQ(codes.join(' '),
              "msg pvt eml png sys bip off ddj lst wav pos mov aco txa exc rgs who inf rgt atr obj "
              "obp tla url lsj ttj ins ldj ifj");
    EXPECT_THROW(core->dispatcher().registerHandling(MessageCode::Slc, [](const QString&) {}),
                 std::logic_error);
}

TEST_F(Dispatcher, NothingIsHeardBeforeTheFirstSendNorFromAnotherAddress)
{
    receive("u/#sys:Ok!");
    sendSomething();
    receive("u/#sys:Ok!", "127.0.0.2");
    EXPECT_TRUE(handled.isEmpty());
    receive("u/#sys:Ok!");
    EXPECT_EQ(handled, QStringList{"sys=Ok!"});
}

TEST_F(Dispatcher, TheFrameTestAndTheCut)
{
    sendSomething();
    struct Case {
        QString datagram;
        QString handled;  // empty: ignored
    };
    const Case cases[] = {
        {"u/#png", ""},               // 6 characters
        {"u/#png:", "png="},          // exactly 7: an empty payload
        {"uX#sys?Ok", "sys=Ok"},      // the 2nd and 7th characters are not looked at
        {"U/#sys:Ok", ""},            // the 1st must be "u"
        {"u/$sys:Ok", ""},            // the 3rd must be "#"
        {"u/#MSG:oi", ""},            // codes are case-sensitive
        {"u/#zzz:oi", ""},            // outside the table
        {"u/#sys: Ok!", "sys= Ok!"},  // a blank after the ":" stays
    };
    for (const Case& c : cases) {
        handled.clear();
        receive(c.datagram);
        EXPECT_EQ(handled, c.handled.isEmpty() ? QStringList() : QStringList{c.handled})
            << c.datagram.toStdString();
    }
}

TEST_F(Dispatcher, ACodeWithoutAHandlingIsIgnored)
{
    // A dispatcher of its own, with nothing registered.
    ClientDispatcher bare(core->transport(), core->guard());
    sendSomething();
    EXPECT_FALSE(bare.registered(MessageCode::Msg));
    bare.UDP1DataReceived(TextCodec::encode("u/#msg:Ana: oi"), "127.0.0.1", 8876);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(Dispatcher, AnErrorEndsOneDatagramAndAtMostOneBoxIsOpen)
{
    sendSomething();
    int boxes = 0;
    core->guard().setErrorBox([&](const QString& text) {
        ++boxes;
        errors << text;
        // While the box is open, its nested loop delivers more bad datagrams.
        if (boxes == 1)
            receive("u/#ddj:0!a|b|f:*:x|");
    });
    core->dispatcher().registerHandling<DdjPayload>(
        MessageCode::Ddj, [this](const DdjPayload& ddj) { core->connection().handleDdj(ddj); });
    receive("u/#ddj:0!a|b|f:*:y|");
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(errors, QStringList{"'y' não é um número inteiro válido"});
    EXPECT_EQ(core->status().text(), "'x' não é um número inteiro válido");
    // The next datagram is handled normally.
    receive("u/#sys:Ok!");
    EXPECT_EQ(handled.last(), "sys=Ok!");
}

TEST_F(Dispatcher, ADatagramInsideAHandlingRunsToItsEndFirst)
{
    sendSomething();
    core->dispatcher().registerHandling(MessageCode::Pos, [this](const QString& payload) {
        handled << "pos begins " + payload;
        receive("u/#mov:dentro");
        handled << "pos ends " + payload;
    });
    receive("u/#pos:fora");
    EXPECT_EQ(handled, (QStringList{"pos begins fora", "mov=dentro", "pos ends fora"}));
}

TEST_F(Dispatcher, OnceShutdownBeginsNothingIsHandled)
{
    sendSomething();
    core->shutdown();
    receive("u/#sys:Ok!");
    EXPECT_TRUE(handled.isEmpty());
}
