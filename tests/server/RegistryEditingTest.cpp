// The registry page's rules without its widgets: the selected and current rows as rows come and
// go, the expiry search, the life buttons and the main master.
#include "FakeClock.h"
#include "PlayerRegistry.h"
#include "QtPrinters.h"
#include "RegistryEditing.h"
#include "RegistryRow.h"
#include "ServerSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Editing : public testing::Test {
protected:
    QTemporaryDir dir;
    PlayerRegistry registry{dir.path() + QStringLiteral("/cadastro.txt")};
    ServerSettings settings;
    FakeClock clock;  // 10/03/2024 12:00
    QStringList statuses;
    RegistryEditing editing{registry, settings, clock,
                            [this](const QString& text) { statuses.append(text); }};

    void players(const QStringList& nicks, const QString& vida = QStringLiteral("01/01/2099"))
    {
        for (const QString& nick : nicks)
            registry.appendRow(RegistryRow{.nick = nick, .vida = vida}.record());
    }
};

}  // namespace

TEST_F(Editing, BothRowsFollowRemovalsByMessageHandlingAndThePagesOwnDelete)
{
    EXPECT_EQ(editing.CurrentRow, 0);  // the header row of an empty registry
    players({"a"});
    EXPECT_EQ(editing.CurrentRow, 1);  // row 0 became the fixed header
    players({"b", "c", "d"});

    struct Case {
        const char* step;
        int pick;     // the row picked first, 0 for none
        int removed;  // by message handling; 0: the page deletes its current row
        int selected;
        int current;
    };
    const Case cases[] = {
        {"a row above goes", 3, 1, 2, 2},
        {"the row itself goes", 2, 2, 0, -1},
        {"a row below goes", 1, 2, 1, 1},
        {"the page deletes a middle row", 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        while (registry.playerCount() < 4)
            players({"x"});
        if (c.pick)
            editing.CadClick(c.pick, {});
        if (c.removed)
            registry.removeRow(c.removed);
        else
            editing.deletePlayer(editing.CurrentRow);
        EXPECT_EQ(editing.SelectedRow, c.selected) << c.step;
        EXPECT_EQ(editing.CurrentRow, c.current) << c.step;
    }

    // Deleting the last row: the current row stays on the new last one, nothing is selected.
    editing.CadClick(registry.RegistryCount() - 1, {});
    editing.deletePlayer(editing.CurrentRow);
    EXPECT_EQ(editing.SelectedRow, 0);
    EXPECT_EQ(editing.CurrentRow, registry.RegistryCount() - 1);

    // The last player going leaves the header as the one ordinary row.
    while (registry.playerCount() > 0)
        registry.removeRow(1);
    EXPECT_EQ(editing.CurrentRow, 0);
}

TEST_F(Editing, ExpiredMeansMoreThanADayBeforeNowOrNoDate)
{
    struct Case {
        const char* vida;
        bool expired;
    };
    const Case cases[] = {
        {"11/03/2024", false}, {"10/03/2024", false}, {"09/03/2024", true}, {"", true}, {"31/02/2024", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editing.expired(QString::fromLatin1(c.vida)), c.expired) << c.vida;

    players({"a", "b"});
    players({"velho"}, QStringLiteral("01/01/2020"));
    EXPECT_EQ(editing.nextExpired(1), 3);
    EXPECT_EQ(editing.nextExpired(3), 3);  // from the last row the search starts over
}

TEST_F(Editing, LifeButtonsChangeTheSelectedRowsVidaOnly)
{
    players({"a"}, QStringLiteral("20/12/9999"));
    editing.CadClick(1, {});
    editing.lifePlus30();
    EXPECT_EQ(registry.row(1).Vida, "20/12/9999");  // past the calendar
    EXPECT_EQ(statuses, QStringList{RegistryEditing::invalidLifeStatus()});

    editing.lifeFromToday(30);
    EXPECT_EQ(registry.row(1).Vida, "09/04/2024");
    editing.lifePlus30();
    EXPECT_EQ(registry.row(1).Vida, "09/05/2024");
}

TEST_F(Editing, TheMainMasterComesFromTheServersOwnSettingsOnce)
{
    settings.Nick = QStringLiteral("dono");
    settings.Senha = QStringLiteral("forte");
    editing.createMainMaster();
    ASSERT_EQ(registry.playerCount(), 1);
    EXPECT_EQ(registry.row(1).Nv, "9");
    EXPECT_EQ(registry.row(1).Vida, "09/03/2029");  // 1825 days on
    editing.createMainMaster();
    settings.Senha = QStringLiteral("outra");
    editing.createMainMaster();
    EXPECT_EQ(registry.playerCount(), 1);
    EXPECT_EQ(statuses, (QStringList{"Mestre principal criado com sucesso...", "Você já está registrado",
                                     "Este nome já está registrado"}));
}
