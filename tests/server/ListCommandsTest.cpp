/*
 * Tests the lsj and lsm list answers on five registered players at levels 0, 1, 7 and 9. It checks
 * which nicks each asker is shown, and that a long list ends at the last whole nick that fits in
 * 2048. It also checks that an oversized nick is skipped without hiding the ones after it. Each
 * list is followed by a ttj line with the number of registered players.
 */
#include "GameTestSupport.h"

namespace {

class Lists : public GameTest {
protected:
    void SetUp() override
    {
        player("Zero", "0");
        player("Um", "1");
        player("Sete", "7");
        player("Nove", "9");
        player("Outro", "0");
        begin();
    }
};

}  // namespace

TEST_F(Lists, WhoIsListedDependsOnTheAskersLevel)
{
    struct Case {
        const char* nick;
        const char* message;
        const char* nicks;
    };
    // Zero and Um are shown only Um, Sete and Nove, while Sete sees all five. lsm lists only Sete
    // and Nove for either asker.
    const Case cases[] = {
        {"Zero", "lsj:", "Um\r\nSete\r\nNove\r\n"},
        {"Um", "lsj:", "Um\r\nSete\r\nNove\r\n"},
        {"Sete", "lsj:", "Zero\r\nUm\r\nSete\r\nNove\r\nOutro\r\n"},
        {"Zero", "lsm:", "Sete\r\nNove\r\n"},
        {"Nove", "lsm:", "Sete\r\nNove\r\n"},
    };
    for (const Case& c : cases) {
        udp.clear();
        say(c.nick, c.message);
        EXPECT_EQ(to(c.nick), (QStringList{"lsj:" + QLatin1String(c.nicks), "ttj:5"})) << c.nick << " " << c.message;
    }
}

TEST_F(Lists, LongListKeepsTheWholeNicksThatFit)
{
    // 300 level-1 copies of Um named jogador000 to jogador299, making 305 players.
    for (int i = 0; i < 300; ++i) {
        PlayerRecord r = record("Um");
        r.Nick = QStringLiteral("jogador%1").arg(i, 3, 10, QChar(u'0'));
        registry().appendRow(r);
    }
    say("Sete", "lsj:");
    const QStringList answers = to("Sete");
    ASSERT_EQ(answers.size(), 2);
    // Counted with three more characters, the answer stays within 2048 and within one 12-character
    // "jogadorNNN\r\n" entry of it.
    EXPECT_LE(3 + answers[0].size(), 2048);
    EXPECT_GT(3 + answers[0].size(), 2048 - 12);
    EXPECT_TRUE(answers[0].endsWith("\r\n"));
    EXPECT_EQ(answers[1], "ttj:305");
}

TEST_F(Lists, NickTooLongToListHidesNobodyAfterIt)
{
    // A 2048-character nick can never fit, yet the players after it are still listed and still
    // counted in ttj.
    registry().setField(registry().FindNick("Um"), Column::Nick, QString(2048, u'u'));
    say("Zero", "lsj:");
    EXPECT_EQ(to("Zero"), (QStringList{"lsj:Sete\r\nNove\r\n", "ttj:5"}));
}
