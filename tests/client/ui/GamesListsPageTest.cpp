// The games lists on the settings pages offscreen: what the lists show and where their clicks go.
#include "ClientWindowFixture.h"

#include "LineFile.h"
#include "SettingEdit.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

// Unlike the client window tests, this fixture does not open the window, so each test can write
// its files first and then open.
class GamesPages : public ClientWindowFixture {
public:
    static QStringList shown(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    static void click(QListWidget* list, int row)
    {
        // A negative row clicks 10 pixels above the list's bottom edge, below the few entries
        // these tests add. Item rects are in viewport coordinates, so the click goes to the
        // viewport.
        const QPoint at = row < 0 ? QPoint(5, list->height() - 10) : list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
};

}  // namespace

TEST_F(GamesPages, MyGamesShowGameAndNickAndAPickFillsTheSettingsEdits)
{
    LineFile::write(programDir + "jogos.txt", {"farol           visitante,segredo"});
    open();
    settings().Jogo = "zorv";
    settings().Nick = "ana";
    settings().Senha = "pw";
    press(button("Bx8"));
    // The password after the comma is not shown. Bx8 adds the current game and nick, padded so
    // both nicks line up in the same column.
    EXPECT_EQ(shown(control<QListWidget>("Jogos")),
              (QStringList{"farol           visitante", "zorv            ana"}));

    click(control<QListWidget>("Jogos"), 0);
    EXPECT_EQ(control<SettingEdit>("Jogo")->text(), "farol");
    EXPECT_EQ(control<SettingEdit>("Nick")->text(), "visitante");
    // A pick also takes the entry's password from the file into the settings, though the list
    // never shows it.
    EXPECT_EQ(settings().Senha, "segredo");

    click(control<QListWidget>("Jogos"), -1);  // beside the entries: nothing
    // The click beside the entries changes nothing.
    EXPECT_EQ(settings().Jogo, "farol");
}

TEST_F(GamesPages, TheAvailableGamesAndAGamesInformationAsPlainTextFromItsFirstLine)
{
    open();
    connectable();
    press(button("Bx12"));
    EXPECT_EQ(sentMessages(), QStringList{"jdo:"});
    // The reply is split on '|' with the trailing empty piece dropped, and each piece is shown as
    // written, markup included.
    receive("u/#ldj:farol|----------|<b>sal</b>|");
    EXPECT_EQ(shown(control<QListWidget>("QueJogs")), (QStringList{"farol", "----------", "<b>sal</b>"}));

    click(control<QListWidget>("QueJogs"), 2);
    // The picked entry's text goes into the request unchanged, tags and all.
    EXPECT_EQ(sentMessages().last(), "ifj:<b>sal</b>");
    EXPECT_EQ(control<QPlainTextEdit>("Memo4")->toPlainText(), "Dados sobre o jogo foram solicitados!");

    QStringList lines{"<i>Ilha do sal</i>", "Um jogo de piratas."};
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("Linha %1").arg(i);
    receive("u/#ifj:" + lines.join("\r\n"));
    EXPECT_EQ(control<QPlainTextEdit>("Memo4")->toPlainText(), lines.join('\n'));
    EXPECT_GT(control<QPlainTextEdit>("Memo4")->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(control<QPlainTextEdit>("Memo4")->verticalScrollBar()->value(), 0);

    click(control<QListWidget>("QueJogs"), 1);  // the separator only empties the view
    EXPECT_EQ(control<QPlainTextEdit>("Memo4")->toPlainText(), "");
    // Only "jdo:" and the one "ifj:" were ever sent, so the separator row sends nothing.
    EXPECT_EQ(sentMessages().size(), 2);
}
