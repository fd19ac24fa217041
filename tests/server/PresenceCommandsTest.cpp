/*
 * Checks what entering ("slc:"), leaving ("off:"), and the away and present markers ("fc-:" and
 * "fc+") send and change. SetUp registers Ana carrying two objects, Bia at level 3 in "hall", and
 * Caio in "porto". It gives "hall" a place file holding "chave:" and leaves "porto" with no file.
 */
#include "GameTestSupport.h"

#include "LineFile.h"

namespace {

class Presence : public GameTest {
protected:
    void SetUp() override
    {
        player("Ana", "0", "hall", "espada:escudo:");
        player("Bia", "3", "hall");
        player("Caio", "0", "porto");
        position("hall", "chave:");
        begin();
    }
};

}  // namespace

TEST_F(Presence, EnteringSendsEverythingInOrder)
{
    // A rules file makes the "rgs:" line appear when a player enters.
    LineFile::write(programDir + "regras.inf", {"1", "Sem brigas."});
    MailBox(programDir).append("Ana", "eml:E-mail de Bia (01/03/2024): oi");
    online({"Bia", "Caio"});

    say("Ana", "slc:");
    const QString hall = LineFile::joinLines(elementLines("hall"));
    // The entering player gets, in this order: its own data, the player list, the rules, the
    // who-is-here list, a row of fifty zeros, the place, and the mail notice.
    EXPECT_EQ(to("Ana"), (QStringList{
                             "ddj:0!hall|espada:escudo:|:----------:0:0:0:0:0:0|...",
                             "lst:0!Ana|3!Bia|0!Caio|...",
                             "rgs:1\r\nSem brigas.\r\n",
                             "who:,Ana|,Bia|...",
                             "rgt:" + QString("0,").repeated(50),
                             "pos:" + hall,
                             "msg:Administrador: Existe e-mail para você!",
                         }));
    // Bia shares the hall and also gets the who list; Caio, in "porto", gets only the player list.
    EXPECT_EQ(to("Bia"), (QStringList{"lst:0!Ana|3!Bia|0!Caio|...", "who:,Ana|,Bia|..."}));
    EXPECT_EQ(to("Caio"), QStringList{"lst:0!Ana|3!Bia|0!Caio|..."});
}

TEST_F(Presence, EnteringWithoutRulesPlaceOrMailLeavesThoseOut)
{
    say("Caio", "slc:");  // "porto" has no file
    EXPECT_EQ(to("Caio"), (QStringList{"ddj:0!porto||:----------:0:0:0:0:0:0|...", "lst:0!Caio|...",
                                       "who:,Caio|...", "rgt:" + QString("0,").repeated(50)}));
}

TEST_F(Presence, LeavingDropsWhatIsCarriedIntoThePlace)
{
    online({"Ana", "Bia"});
    say("Ana", "off:");
    EXPECT_EQ(to("Ana"), QStringList{"sys:Desconectado."});
    EXPECT_EQ(to("Bia"), QStringList{"lst:3!Bia|..."});  // no pos, no who
    // Leaving clears the online state and empties Obj, adding the carried objects after those
    // already in the place.
    EXPECT_FALSE(record("Ana").online());
    EXPECT_EQ(record("Ana").Obj, "");
    EXPECT_EQ(elementLines("hall").value(1), "chave:espada:escudo:");

    // With nothing carried the place is written back unchanged.
    const QStringList before = elementLines("hall");
    say("Bia", "off:");
    EXPECT_EQ(elementLines("hall"), before);
}

TEST_F(Presence, LeavingAPlaceWithoutFileKeepsTheObjects)
{
    const int ana = registry().FindNick("Ana");
    // This moves Ana to a place that has no file.
    registry().setField(ana, Column::Sl, "sumiu");
    say("Ana", "off:");
    EXPECT_EQ(record("Ana").Obj, "espada:escudo:");
    // Leaving must not create a file for a place that has none.
    EXPECT_FALSE(QFile::exists(programDir + "sumiu.txt"));
}

TEST_F(Presence, AwayAndPresentEachBroadcastTheList)
{
    online({"Ana", "Bia"});
    // "fc-:" shows Bia with "-" in the list and "fc+" brings back "!"; each sends the whole list
    // to every online player.
    say("Bia", "fc-:");
    say("Bia", "fc+");
    EXPECT_EQ(to("Ana"), (QStringList{"lst:0!Ana|3-Bia|...", "lst:0!Ana|3!Bia|..."}));
    EXPECT_EQ(to("Bia"), to("Ana"));
    EXPECT_EQ(record("Bia").Cd, "!");
}
