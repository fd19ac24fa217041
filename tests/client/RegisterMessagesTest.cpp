/*
 * Tests how the client applies the server's register messages. An "rgt" payload carries
 * comma-closed values for registers 1 onward, and an "atr" payload sets one register from an
 * "index,value" pair. The fixture fills registers 1 to 3 and feeds each payload through the same
 * decode-then-handle path the dispatcher uses. errorOf turns a thrown EventError into its text, so
 * a test can check both the message and what was written before the error.
 */
#include "AtrPayload.h"
#include "EventError.h"
#include "GameRegisters.h"
#include "RegisterMessages.h"
#include "RgtPayload.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Registers 1 to 3 hold 11, 22 and 33 before each message.
class ClientRegisters : public testing::Test {
public:
    void SetUp() override
    {
        // Only registers 1 to 3 are filled, and case loops call SetUp again to reset them, so
        // registers 4 and up keep whatever an earlier case left.
        for (int i = 1; i <= 3; ++i)
            registers.set(i, 11 * i);
    }
    QList<qint16> firstThree() const { return {registers.value(1), registers.value(2), registers.value(3)}; }

    // The messages as the dispatcher hands them over, decoded by their payload types: an "atr"
    // that does not decode reaches no handling.
    void rgt(const QString& payload) { RegisterMessages::handleRgt(registers, RgtPayload::decode(payload)); }
    void atr(const QString& payload)
    {
        // A payload that does not decode yields an empty optional and is dropped silently, so a
        // malformed "atr" changes nothing and raises no error.
        if (const std::optional<AtrPayload> decoded = AtrPayload::decode(payload))
            RegisterMessages::handleAtr(registers, *decoded);
    }

    // The empty string returned when nothing is thrown stands for "no error", so a test expecting
    // an error must compare against its full text.
    QString errorOf(void (ClientRegisters::*receive)(const QString&), const QString& payload)
    {
        try {
            (this->*receive)(payload);
        } catch (const EventError& error) {
            return error.text();
        }
        return {};
    }

    GameRegisters registers;
};

}  // namespace

TEST_F(ClientRegisters, RgtTakesTheServersFiftyValues)
{
    GameRegisters server;
    // Signs alternate, giving -600, 1200, -1800 and so on; with 50 registers the largest magnitude
    // is 50 * 600 = 30000, still inside qint16.
    for (int i = 1; i <= GameRegisters::Count; ++i)
        server.set(i, (i % 2 ? -1 : 1) * i * 600);
    // This is a round trip: the server-side payload() text is decoded by the client path and must
    // restore every value.
    rgt(server.payload());
    for (int i = 1; i <= GameRegisters::Count; ++i)
        EXPECT_EQ(registers.value(i), server.value(i)) << i;
}

TEST_F(ClientRegisters, RgtValuesWithTheirCommaOnly)
{
    struct Case {
        const char* payload;
        QList<qint16> firstThree;
    };
    // "70000" keeps its low 16 bits (70000 - 65536 = 4464), "$A" reads as hex 10, and a lone value
    // without its closing comma is never taken.
    const Case cases[] = {
        {"5,-3,", {5, -3, 33}},  // the values that are missing keep the old ones
        {"5,-3", {5, 22, 33}},   // the last value lacks its ","
        {"70000,$A,", {4464, 10, 33}}, {"", {11, 22, 33}}, {"7", {11, 22, 33}},
    };
    for (const Case& c : cases) {
        SetUp();
        rgt(QString::fromLatin1(c.payload));
        EXPECT_EQ(firstThree(), c.firstThree) << c.payload;
    }

    QString fiftyOne;
    for (int i = 1; i <= 51; ++i)
        fiftyOne += QStringLiteral("9,");
    // Fifty-one "9," values are sent; only the first Count are read, so the non-number after them
    // raises no error.
    fiftyOne += QStringLiteral("nada,");  // after the 50th: never read
    rgt(fiftyOne);
    EXPECT_EQ(registers.value(GameRegisters::Count), 9);
}

TEST_F(ClientRegisters, RgtStopsAtAValueThatIsNoNumber)
{
    // Register 1 already holds 5 when "abc" throws, and the "7" after it is never reached.
    EXPECT_EQ(errorOf(&ClientRegisters::rgt, "5,abc,7,"), "'abc' não é um número inteiro válido");
    EXPECT_EQ(firstThree(), (QList<qint16>{5, 22, 33}));
    // The single "," closes one empty value, and an empty value is reported as not a number.
    EXPECT_EQ(errorOf(&ClientRegisters::rgt, ","), "'' não é um número inteiro válido");
}

TEST_F(ClientRegisters, AtrSetsOneRegister)
{
    struct Case {
        const char* payload;
        QList<qint16> firstThree;
    };
    // "32768" wraps to -32768, "03" and "$1" are read as indexes 3 and 1, and indexes 0 and 51
    // fall outside 1 to 50 and are ignored.
    const Case cases[] = {
        {"2,32768", {11, -32768, 33}},
        {"03,-1", {11, 22, -1}},
        {"$1,7", {7, 22, 33}},
        {"0,5", {11, 22, 33}},
        {"51,5", {11, 22, 33}},
        {"1", {11, 22, 33}},  // no ",": the whole message is ignored
        {"", {11, 22, 33}},
    };
    for (const Case& c : cases) {
        SetUp();
        atr(QString::fromLatin1(c.payload));
        EXPECT_EQ(firstThree(), c.firstThree) << c.payload;
    }
}

TEST_F(ClientRegisters, AtrReadsTheValueBeforeTheIndex)
{
    // The value is parsed before the index, so "x,abc" reports 'abc'. The payload splits at the
    // first comma only, so "1,2,3" has the value "2,3".
    EXPECT_EQ(errorOf(&ClientRegisters::atr, "x,abc"), "'abc' não é um número inteiro válido");
    EXPECT_EQ(errorOf(&ClientRegisters::atr, "x,5"), "'x' não é um número inteiro válido");
    EXPECT_EQ(errorOf(&ClientRegisters::atr, "1,2,3"), "'2,3' não é um número inteiro válido");
    // Each error comes before any register is set, so all three calls leave the registers as SetUp
    // filled them.
    EXPECT_EQ(firstThree(), (QList<qint16>{11, 22, 33}));
}
