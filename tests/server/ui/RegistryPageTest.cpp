/*
 * Tests the registry page, a table ("Cad") over the player registry, where registry row 0 is the
 * header line and players start at row 1. Once there is at least one player, that header line is
 * drawn as the table's fixed horizontal header, so registry row r is model row r-1; with no
 * players it is the one ordinary model row. Picking a row loads its fields into the edit boxes,
 * and the "Bcc" buttons create, delete, update, search and change lives for the selected row,
 * saving to cadastro.txt. Datagrams that change the registry while the page is shown must keep the
 * selection on the same player.
 */
#include "WindowTestSupport.h"

#include "DateText.h"
#include "MessageCode.h"
#include "QtPrinters.h"
#include "RegistryEditing.h"
#include "RegistryPage.h"
#include "RegistryRow.h"
#include "RegistryTableModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>

namespace {

// Builds a registry row with only nick, password (default "pw") and life set; all other fields
// stay at their defaults.
RegistryRow player(const QString& nick, const QString& vida, const QString& password = QStringLiteral("pw"))
{
    return RegistryRow{.nick = nick, .password = password, .vida = vida};
}

class RegistryPageTest : public WindowFixture {
public:
    RegistryPage* page = nullptr;

    // The players are written to the game folder before open(), so the window loads them at start;
    // pressing "Bc2" then shows the page.
    void openWith(const std::vector<RegistryRow>& players)
    {
        core.game().players(players).write();
        open();
        page = part<RegistryPage>();
        press(button("Bc2"));  // the page as the operator opens it
    }

    QTableView* Cad() const { return control<QTableView>("Cad"); }

    // Picks a registry row with the mouse, as the operator does.
    void pick(int row)
    {
        // modelRow turns a registry row into a table row, e.g. registry row 2 is table row 1 once
        // the header is fixed, and row 0 when the registry is empty.
        const int at = page->model()->modelRow(row);
        const QRect cell = Cad()->visualRect(page->model()->index(at, 1));
        QTest::mouseClick(Cad()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    QStringList nicks() const
    {
        QStringList list;
        // The loop starts at 1 to skip the header row 0.
        for (int r = 1; r < core.server->registry().RegistryCount(); ++r)
            list.append(core.server->registry().row(r).Nick);
        return list;
    }

    QStringList savedNicks() const
    {
        QStringList list;
        const QStringList lines = core.fileLines(core.programDir + "cadastro.txt");
        // The first file line is the header; field index 1 of each comma-separated line is the
        // nick, and field 0 holds the online mark.
        for (int i = 1; i < lines.size(); ++i)
            list.append(lines[i].section(u',', 1, 1));
        return list;
    }

    QString today(int plusDays = 0) const
    {
        // Dates come from the fixture clock, formatted the same way the registry stores lives, so
        // expected lives can be derived as today plus N days.
        return DateText::shortDate(core.clock.time.date().addDays(plusDays));
    }
};

}  // namespace

TEST_F(RegistryPageTest, TableShowsTheRegistryWithItsColumnsAndMaskedPasswords)
{
    openWith({player("ana", "01/01/2030", "segredo"), player("rui", "02/02/2030")});
    EXPECT_EQ(notebook("Abook1")->currentWidget(), page);
    EXPECT_EQ(notebook("Abook3")->currentWidget(), page->strip());
    // Ten expected widths, one for each column index checked below.
    const int widths[] = {14, 103, 77, 93, 22, 61, 20, 120, 170, 61};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(Cad()->columnWidth(c), widths[c]) << c;
    EXPECT_EQ(Cad()->verticalHeader()->defaultSectionSize(), 16);
    EXPECT_TRUE(Cad()->horizontalHeader()->isVisible());
    EXPECT_EQ(Cad()->horizontalHeader()->height(), 16);  // the header row is a 16-pixel row too
    EXPECT_EQ(page->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Nick");
    EXPECT_EQ(page->model()->index(0, 1).data().toString(), "ana");
    // The table masks the password, but the qSenha field holds the real text and masks only its
    // display.
    EXPECT_EQ(page->model()->index(0, 2).data().toString(), "*******");
    EXPECT_EQ(Cad()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(label("TJogs")->text(), "2");

    pick(1);
    EXPECT_EQ(edit("qNick")->text(), "ana");
    EXPECT_EQ(edit("qSenha")->text(), "segredo");
    EXPECT_EQ(edit("qSenha")->displayText(), "*******");
    EXPECT_EQ(edit("qVida")->text(), "01/01/2030");

    // The fixed header row cannot be picked: a click on it leaves the current row and the fields.
    pick(2);
    type(edit("qNick"), "outro");
    QHeaderView* header = Cad()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    // The registry row stays 2 while the table's current row is 1, because the fixed header shifts
    // table rows by one.
    EXPECT_EQ(page->currentRow(), 2);
    EXPECT_EQ(Cad()->selectionModel()->currentIndex().row(), 1);
    EXPECT_EQ(Cad()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(edit("qNick")->text(), "outro");
}

TEST_F(RegistryPageTest, CreatingIntoAnEmptyRegistryAddsRowOneAndFixesTheHeader)
{
    openWith({});
    EXPECT_FALSE(Cad()->horizontalHeader()->isVisible());
    EXPECT_EQ(page->model()->rowCount(), 1);  // row 0 is the one ordinary row
    EXPECT_EQ(label("TJogs")->text(), "0");

    // Picking the header, the one row there is, empties the fields but the life; the search and
    // the buttons that need a player do nothing.
    type(edit("qNick"), "x");
    type(edit("qVida"), "01/01/2030");
    pick(0);
    EXPECT_EQ(edit("qNick")->text(), "");
    EXPECT_EQ(edit("qVida")->text(), "01/01/2030");
    press(button("Bcc4"));
    press(button("Bcc3"));
    press(button("Bcc2"));
    // The registry still holds only its header row.
    EXPECT_EQ(core.registry().RegistryCount(), 1);
    EXPECT_EQ(page->currentRow(), 0);

    type(edit("qNick"), "bia");
    type(edit("qSenha"), "pw");
    // With nick and password typed, Create fills every other field with defaults and saves at
    // once.
    press(button("Bcc1"));
    ASSERT_EQ(core.registry().playerCount(), 1);
    const PlayerRecord& row = core.registry().row(1);
    EXPECT_EQ(row.OnlineMark, "");
    EXPECT_EQ(row.Senha, "pw");
    EXPECT_EQ(row.Nv, "0");
    EXPECT_EQ(row.Sl, "hall");
    EXPECT_EQ(row.Atrib, ":----------:0:0:0:0:0:0");
    // The new life is 30 days from the fixture date; a later test shows that Create reads the
    // number of days from the QtDias setting.
    EXPECT_EQ(row.Vida, today(30));
    // The new player becomes the selected row, so the buttons act on it next.
    EXPECT_EQ(window->registryEditing().SelectedRow, 1);
    EXPECT_EQ(savedNicks(), QStringList{"bia"});
    EXPECT_TRUE(Cad()->horizontalHeader()->isVisible());
    EXPECT_EQ(label("TJogs")->text(), "1");
}

TEST_F(RegistryPageTest, DeletingMovesTheLaterRowsUp)
{
    openWith({player("a", "01/01/2030"), player("b", "01/01/2030"), player("c", "01/01/2030")});
    pick(3);
    press(button("Bcc2"));
    EXPECT_EQ(nicks(), (QStringList{"a", "b"}));
    EXPECT_EQ(label("TJogs")->text(), "2");
    EXPECT_EQ(savedNicks(), (QStringList{"a", "b"}));

    pick(1);
    press(button("Bcc2"));
    EXPECT_EQ(nicks(), QStringList{"b"});
    EXPECT_EQ(page->model()->index(0, 1).data().toString(), "b");

    press(button("Bcc2"));
    EXPECT_EQ(core.registry().playerCount(), 0);
    EXPECT_FALSE(Cad()->horizontalHeader()->isVisible());
    press(button("Bcc2"));  // only the header is left: nothing happens
    EXPECT_EQ(core.registry().RegistryCount(), 1);
}

TEST_F(RegistryPageTest, AfterADeleteTheButtonsActOnThePlayerWhoMovedUp)
{
    openWith({player("a", "01/01/2030"), player("b", "01/01/2030"), player("c", "01/01/2030"),
              player("d", "01/01/2030")});
    pick(2);
    press(button("Bcc2"));
    // The selection keeps the number 2, which now holds "c", so the "30" button changes "c"'s
    // life.
    EXPECT_EQ(edit("qNick")->text(), "b");  // the fields still show the deleted player
    EXPECT_EQ(window->registryEditing().SelectedRow, 2);
    press(button("Bcc5"));
    EXPECT_EQ(core.registry().row(2).Nick, "c");
    EXPECT_EQ(core.registry().row(2).Vida, today(30));

    pick(3);
    // Deleting the last row leaves SelectedRow pointing past the end, and no button may act on it.
    press(button("Bcc2"));  // the last row
    const QStringList before = nicks();
    press(button("Bcc5"));
    press(button("Bcc6"));
    press(button("Bcc7"));
    press(button("Bcc3"));
    EXPECT_EQ(nicks(), before);
    EXPECT_EQ(core.registry().row(1).Vida, "01/01/2030");

    // A player registered by a datagram takes the deleted row's number: the buttons still leave it be.
    core.receive("10.0.0.9", "u/#novo|pw|zzz:");
    ASSERT_EQ(core.registry().row(3).Nick, "novo");
    const QString life = core.registry().row(3).Vida;
    press(button("Bcc5"));
    press(button("Bcc7"));
    press(button("Bcc3"));
    EXPECT_EQ(core.registry().row(3).Nick, "novo");
    EXPECT_EQ(core.registry().row(3).Vida, life);
}

TEST_F(RegistryPageTest, NextExpiredSearchesOnFromTheCurrentRow)
{
    // Today is 10/03/2024: a life of yesterday is expired, today's is not.
    struct Case {
        const char* name;
        QStringList lives;
        int current;
        int found;
    };
    const QString past = "09/03/2024";
    const QString now = "10/03/2024";
    const QString later = "01/01/2030";
    // The search looks from the current row on; from the last row it begins again at row 1; with
    // no expired life it lands on row 1; and a life that cannot be read as a date counts as
    // expired.
    const Case cases[] = {
        {"from row 2, rows 3 onward", {past, later, later, past}, 2, 4},
        {"from row 1, from row 1 on", {past, later, past}, 1, 1},
        {"from the last row, from row 1 on", {later, past, later}, 3, 2},
        {"today's life is not expired", {later, now, later}, 2, 1},
        {"no expired player: row 1", {later, later, later}, 2, 1},
        {"a life that is not a date is found", {later, later, "31/02/2024"}, 1, 3},
    };
    openWith({});
    for (const Case& c : cases) {
        // Each case writes a fresh registry and reloads it into the window that is already open.
        GameFolderBuilder game = core.game().registry();
        for (int i = 0; i < c.lives.size(); ++i)
            game.player(player(QString(u'p') + QString::number(i + 1), c.lives[i]));
        game.write();
        core.registry().LoadRegistry();
        pick(c.current);
        press(button("Bcc4"));
        EXPECT_EQ(page->currentRow(), c.found) << c.name;
        EXPECT_EQ(edit("qNick")->text(), QString(u'p') + QString::number(c.found)) << c.name;
    }
}

TEST_F(RegistryPageTest, LifeButtonsChangeOnlyTheLifeAndDoNotSave)
{
    struct Case {
        const char* name;
        QString vida;
        // The number picks the button by its name's last digit, which is why the index below
        // subtracts 5.
        int button;  // 5 "30", 6 "+30", 7 "hoje"
        QString expected;
    };
    // Worked dates with today 10/03/2024: 31/01/2024 + 30 days passes 29 February and gives
    // 01/03/2024, 2023 has a 28-day February and gives 02/03/2023, and 10/03 + 30 days gives 09/04
    // because March has 31 days.
    const Case cases[] = {
        {"+30 across January of a leap year", "31/01/2024", 6, "01/03/2024"},
        {"+30 across January of another year", "31/01/2023", 6, "02/03/2023"},
        {"30 from today", "31/01/2023", 5, "09/04/2024"},
        {"hoje", "31/01/2023", 7, "10/03/2024"},
    };
    openWith({});
    for (const Case& c : cases) {
        core.game().player(player("ana", c.vida)).write();
        core.registry().LoadRegistry();
        pick(1);
        PictureButton* buttons[] = {button("Bcc5"), button("Bcc6"), button("Bcc7")};
        press(buttons[c.button - 5]);
        EXPECT_EQ(core.registry().row(1).Vida, c.expected) << c.name;
        // The buttons change only the record; the qVida field and the saved file keep the old
        // life.
        EXPECT_EQ(edit("qVida")->text(), c.vida) << c.name;  // the field keeps its text
        EXPECT_TRUE(core.fileLines(core.programDir + "cadastro.txt")[1].contains(c.vida)) << c.name;
    }
    // "hoje" and then "Atualizar jogador" writes the field's old life back.
    press(button("Bcc3"));
    EXPECT_EQ(core.registry().row(1).Vida, "31/01/2023");

    // An empty life cannot be read as a date, so "+30" leaves it unchanged and reports an invalid
    // life status instead.
    core.game().player(player("ana", "")).write();
    core.registry().LoadRegistry();
    pick(1);
    press(button("Bcc6"));  // "+30" on a life that is not a date
    EXPECT_EQ(core.registry().row(1).Vida, "");
    EXPECT_EQ(statusText(), RegistryEditing::invalidLifeStatus());
}

TEST_F(RegistryPageTest, UpdateWritesTheFieldsAndRefusesWhatTheRegistryCannotHold)
{
    openWith({player("ana", "01/01/2030")});
    core.receive("10.0.0.7", "u/#ana|pw|zzz:");
    ASSERT_EQ(core.registry().row(1).Ip, "10.0.0.7");
    pick(1);
    type(edit("qNiv"), "7");
    type(edit("qObj"), "chave:");
    press(button("Bcc3"));
    const PlayerRecord& row = core.registry().row(1);
    EXPECT_EQ(row.Nv, "7");
    EXPECT_EQ(row.Obj, "chave:");
    // Update writes the fields back and clears the IP but keeps the online mark that the datagram
    // set.
    EXPECT_EQ(row.Ip, "");
    EXPECT_EQ(row.OnlineMark, ">");  // the online mark stays
    EXPECT_TRUE(core.fileLines(core.programDir + "cadastro.txt")[1].contains("chave:"));

    struct Refusal {
        QLineEdit* field;
        const char* text;
    };
    // The bad inputs are an impossible day, a life that is not a date, and a nick with a comma,
    // which would split a comma-separated line in cadastro.txt.
    const Refusal refusals[] = {
        {edit("qVida"), "32/01/2030"}, {edit("qVida"), "amanha"}, {edit("qNick"), "a,b"}};
    for (const Refusal& r : refusals) {
        // Picking again reloads the fields from the record, so each attempt carries just one bad
        // field.
        pick(1);
        type(r.field, QString::fromUtf8(r.text));
        press(button("Bcc3"));
        EXPECT_EQ(core.registry().row(1).Nick, "ana") << r.text;
        EXPECT_EQ(core.registry().row(1).Vida, "01/01/2030") << r.text;
        EXPECT_FALSE(statusText().isEmpty()) << r.text;
    }
}

TEST_F(RegistryPageTest, CreateRefusesALifeSettingThatIsNotAWholeNumber)
{
    openWith({});
    // A life setting that does not parse as a whole number stops Create, and the status quotes the
    // bad text.
    core.settings.QtDias = "trinta";
    type(edit("qNick"), "bia");
    press(button("Bcc1"));
    EXPECT_EQ(core.registry().playerCount(), 0);
    EXPECT_TRUE(statusText().contains("trinta"));
}

TEST_F(RegistryPageTest, MainMasterIsCreatedOnceFromTheServersOwnSettings)
{
    openWith({});
    type(edit("Nick"), "dono");
    type(edit("Senha"), "forte");
    // "Bk5" builds the main master from the server's own Nick and Senha fields, with level "9", a
    // starred Atrib, and a life of 1825 days from today.
    press(button("Bk5"));
    ASSERT_EQ(core.registry().playerCount(), 1);
    const PlayerRecord& master = core.registry().row(1);
    EXPECT_EQ(master.Nick, "dono");
    EXPECT_EQ(master.Nv, "9");
    EXPECT_EQ(master.Atrib, ":**********:0:0:0:0:0:0");
    EXPECT_EQ(master.Vida, today(1825));
    EXPECT_EQ(statusText(), "Mestre principal criado com sucesso...");
    EXPECT_EQ(label("TJogs")->text(), "1");
    EXPECT_TRUE(Cad()->horizontalHeader()->isVisible());
    EXPECT_EQ(savedNicks(), QStringList{"dono"});

    // A second press with the same name and password is refused as already registered and does not
    // set an online mark.
    press(button("Bk5"));
    EXPECT_EQ(statusText(), "Você já está registrado");
    EXPECT_EQ(core.registry().row(1).OnlineMark, "");
    type(edit("Senha"), "outra");
    // The same name with another password is refused as a taken name, and no second row is added.
    press(button("Bk5"));
    EXPECT_EQ(statusText(), "Este nome já está registrado");
    EXPECT_EQ(core.registry().playerCount(), 1);
}

TEST_F(RegistryPageTest, DatagramsChangeTheTableWhileItIsShown)
{
    openWith({player("a", "01/01/2030"), player("b", "01/01/2030"), player("c", "01/01/2030")});
    // A removal by message handling, as "del" does it.
    core.server->commands().registerCommand(MessageCode::Del, [this](const CommandRequest& request) {
        core.registry().removeRow(core.registry().FindNick(request.arguments));
    });
    pick(3);
    core.receive("10.0.0.9", "u/#novo|pw|zzz:");  // registers a new player
    // A newly registered player is appended as registry row 4, which is table row 3, with ">" as
    // its online mark in column 0.
    EXPECT_EQ(page->model()->rowCount(), 4);
    EXPECT_EQ(page->model()->index(3, 1).data().toString(), "novo");
    EXPECT_EQ(page->model()->index(3, 0).data().toString(), ">");
    EXPECT_EQ(label("TJogs")->text(), "4");

    // The rebuilt table must keep a width that the operator set.
    Cad()->horizontalHeader()->resizeSection(8, 240);  // the operator widens "Atrib"
    core.receive("10.0.0.9", "u/#novo|pw|del:a");  // a row above the selected one goes
    EXPECT_EQ(label("TJogs")->text(), "3");
    EXPECT_EQ(Cad()->columnWidth(8), 240);
    // Removing "a" above the selection moves "c" from row 3 to row 2, and the selection follows
    // it.
    EXPECT_EQ(window->registryEditing().SelectedRow, 2);
    EXPECT_EQ(page->currentRow(), 2);
    EXPECT_EQ(core.registry().row(2).Nick, "c");
    press(button("Bcc7"));
    EXPECT_EQ(core.registry().row(2).Vida, today());  // still on "c"

    core.receive("10.0.0.9", "u/#novo|pw|del:c");  // the selected player itself goes
    // When the selected player itself is removed, the selection drops to 0, so Update and "30"
    // change nothing.
    EXPECT_EQ(window->registryEditing().SelectedRow, 0);
    const QStringList before = nicks();
    const QString life = core.registry().row(2).Vida;
    type(edit("qNick"), "x");
    press(button("Bcc3"));
    press(button("Bcc5"));
    EXPECT_EQ(nicks(), before);
    EXPECT_EQ(core.registry().row(2).Vida, life);
}
