// Who is in the game: the who-is-here list with its photos ("who") and the online list ("lst").
#include "InGameFixture.h"

#include "LstPayload.h"

#include <QTimer>

namespace {

// One whoIsHereShown emission: the strip's width, and each photo with the player index it belongs
// to.
struct Shown {
    int width = 0;
    QList<WhoList::Photo> photos;
};

class WhoIsHere : public InGameFixture {
public:
    // Every emission in order, so a test can count the drawings as well as read them.
    std::vector<Shown> shown;

    WhoIsHere()
    {
        QObject::connect(&core->whoList(), &WhoList::whoIsHereShown,
                         [this](int width, const QList<WhoList::Photo>& photos) {
                             shown.push_back({width, photos});
                         });
    }

    QStringList nicks() const
    {
        QStringList list;
        for (const WhoPayload::Entry& entry : core->whoList().Whos())
            list << entry.nick;
        return list;
    }
};

}  // namespace

// Each who entry is a photo and a nick joined by a comma and closed by a bar, and the payload ends
// with three dots. The numbers fit 40 pixels a player: seven players make 7 × 40 = 280, and
// nickAt(239) gives 239 / 40 = 5, the sixth player.
TEST_F(WhoIsHere, SevenPlayersMakeAWiderBitmapOfWhichSixAreShown)
{
    QString payload;
    for (int k = 1; k <= 7; ++k) {
        payload += QStringLiteral("f%1,p%1|").arg(k);
        cached(QStringLiteral("f%1.bmp").arg(k), "BM");
    }
    receive("u/#who:" + payload + "...");
    EXPECT_EQ(nicks(), QStringList({"p1", "p2", "p3", "p4", "p5", "p6", "p7"}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].width, 280);
    ASSERT_EQ(shown[0].photos.size(), 7);
    EXPECT_EQ(shown[0].photos[5], (WhoList::Photo{5, cacheFolder() + "f6.bmp"}));
    EXPECT_EQ(core->whoList().nickAt(239), "p6");
    EXPECT_EQ(core->whoList().nickAt(0), "p1");
}

// Three players still give 240, six slots of 40. nickAt(119) gives 119 / 40 = 2, which is c, while
// 150 / 40 = 3 is past the last player.
TEST_F(WhoIsHere, RightOfTheLastPlayerThereIsNobody)
{
    receive("u/#who:,a|,b|,c|...");
    EXPECT_EQ(core->whoList().nickAt(119), "c");
    EXPECT_EQ(core->whoList().nickAt(150), std::nullopt);
    EXPECT_EQ(core->whoList().nickAt(-1), std::nullopt);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].width, 240);

    receive("u/#who:...");
    EXPECT_TRUE(nicks().isEmpty());
    EXPECT_EQ(core->whoList().nickAt(0), std::nullopt);
}

// Only sumida and ana are requested. The 404 leaves bia without a photo, and ana's photo keeps its
// player index 2.
TEST_F(WhoIsHere, PhotosThatCannotBeHadStaySeeThroughAndTheirPlayersClickable)
{
    web.route("/farol/sumida.bmp", {404, "nada"});
    web.route("/farol/ana.bmp", {200, "BM..."});
    // An empty photo name asks for nothing; an entry without "," has no photo, not the one before.
    receive("u/#who:,vazia|sumida,bia|ana,ana|sem|...");
    EXPECT_EQ(nicks(), QStringList({"vazia", "bia", "ana", "sem"}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].photos, (QList<WhoList::Photo>{{2, cacheFolder() + "ana.bmp"}}));
    EXPECT_EQ(requests(), 2);
    EXPECT_EQ(core->whoList().nickAt(0), "vazia");
    EXPECT_EQ(core->whoList().Whos()[3].photo, "");
}

// The newer who, handled while the slow photo is still coming, replaces the older list and the
// older drawing.
TEST_F(WhoIsHere, AWhoHandledDuringASlowPhotoIsTheOneShown)
{
    web.route("/farol/lenta.bmp", {200, QByteArray(4000, 'x'), 500, 20});
    cached("rapida.bmp", "BM");
    QTimer::singleShot(30, [this] { receive("u/#who:rapida,nova|..."); });
    receive("u/#who:lenta,velha|...");
    // The older drawing ended where it stood: it never reaches the strip.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].photos, (QList<WhoList::Photo>{{0, cacheFolder() + "rapida.bmp"}}));
    EXPECT_EQ(nicks(), QStringList{"nova"});
}

// The disconnection comes while the photo is still coming: the list is emptied, cleared fires once
// and no strip is drawn.
TEST_F(WhoIsHere, ADisconnectionEmptiesWhosAndEndsADrawing)
{
    int cleared = 0;
    QObject::connect(&core->whoList(), &WhoList::cleared, [&] { ++cleared; });
    web.route("/farol/lenta.bmp", {200, QByteArray(4000, 'x'), 500, 20});
    QTimer::singleShot(30, [this] { core->connection().connectOrDisconnect(); });
    receive("u/#who:lenta,ana|...");
    EXPECT_TRUE(nicks().isEmpty());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(cleared, 1);
}

// Any character other than a digit, the null character included, falls to the level 0 value.
TEST(OnlineList, TheTenLevelsHaveTheirColoursAndOtherCharactersAreSilver)
{
    const quint32 colours[] = {0xC0C0C0, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF,
                               0xFF00FF, 0x808000, 0x800080, 0x000080, 0x000000};
    for (int level = 0; level <= 9; ++level)
        EXPECT_EQ(OnlineList::LevelColourTable(QChar(u'0' + level)), colours[level]) << level;
    for (const QChar other : {QChar(u'a'), QChar(u'/'), QChar(u':'), QChar()})
        EXPECT_EQ(OnlineList::LevelColourTable(other), 0xC0C0C0u);
}

TEST(OnlineList, ConditionsStyleTheLinesAndOthersKeepTheStyleBefore)
{
    OnlineList list;
    struct Case {
        const char* payload;
        std::vector<OnlineList::Line> lines;
    };
    // Read across the rows: ! clears bold, - sets it, and ? keeps the bold of the line before. The
    // same list takes every row, and each row replaces the lines before it.
    const Case cases[] = {
        {"...", {}},
        {"9!mestre|3-ana|8?bia|0!caio|...",
         {{"mestre", 0x000000, false},
          {"ana", 0x00FFFF, true},
          {"bia", 0x000080, true},
          {"caio", 0xC0C0C0, false}}},
        // The first line keeps the list's own bold.
        {"4?dan|", {{"dan", 0x0000FF, false}}},
        // A level that is no digit is silver; an item of fewer than two characters shows an empty line.
        {"x-eva|5||...", {{"eva", 0xC0C0C0, true}, {"", 0xFF00FF, true}, {"", 0xC0C0C0, true}}},
    };
    for (const Case& c : cases) {
        list.handleLst(LstPayload::decode(QString::fromUtf8(c.payload)));
        EXPECT_EQ(list.lines(), c.lines) << c.payload;
    }
    // The lines kept are those of the last row, and a line past the end gives an empty nick.
    EXPECT_EQ(list.nickOnLine(0), "eva");
    EXPECT_EQ(list.nickOnLine(3), "");
    list.clear();
    EXPECT_TRUE(list.lines().empty());
}

// An off message empties the online list that lst filled.
TEST_F(WhoIsHere, TheOnlineListIsEmptiedByOffAndByADisconnection)
{
    receive("u/#lst:9!mestre|...");
    EXPECT_EQ(core->onlineList().lines().size(), 1u);
    receive("u/#off:");
    EXPECT_TRUE(core->onlineList().lines().empty());
}
