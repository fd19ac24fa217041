/*
 * Tests the Utils page, reached through Bc4: loading regras.inf and jogo.inf into the shared Memo2
 * editor and saving them back, byte-exact round trips, the message for a missing file, the
 * registry backup, and the live log switches and settings. UtilsFileName records which file the
 * editor holds; Bu2 and Bu5 load into it and Bu3 saves to it, so a save only writes after a load.
 */
#include "WindowTestSupport.h"

#include "LineFile.h"
#include "QtPrinters.h"
#include "UtilsPage.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QStackedWidget>

namespace {

// Fixture that opens the window and switches Abook1 to the Utils page, keeping a pointer to that
// page.
class UtilsPageTest : public WindowFixture {
public:
    UtilsPage* page = nullptr;

    void openPage()
    {
        open();
        page = part<UtilsPage>();
        press(button("Bc4"));
    }

    QByteArray bytes(const QString& name) const
    {
        QFile f(file(name));
        // A file that cannot be opened gives an empty array, so it compares the same as an empty
        // file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

TEST_F(UtilsPageTest, RulesAndDescriptionAreLoadedAndSavedToTheirOwnFiles)
{
    LineFile::write(file("regras.inf"), {"0", "Seja gentil."});
    LineFile::write(file("jogo.inf"), {"Um farol à beira-mar."});
    openPage();
    EXPECT_EQ(notebook("Abook1")->currentWidget(), page);

    press(button("Bu3"));  // "Gravar" before anything was loaded writes nothing
    EXPECT_TRUE(page->UtilsFileName.isEmpty());
    EXPECT_NE(statusText(), "Gravado!");

    press(button("Bu5"));
    EXPECT_EQ(page->UtilsFileName, "jogo.inf");
    EXPECT_EQ(control<QPlainTextEdit>("Memo2")->toPlainText(), "Um farol à beira-mar.");
    control<QPlainTextEdit>("Memo2")->setPlainText("Um farol.\nE um cais.");
    press(button("Bu3"));
    EXPECT_EQ(statusText(), "Gravado!");
    EXPECT_EQ(bytes("jogo.inf"), QByteArray("Um farol.\r\nE um cais.\r\n"));

    press(button("Bu2"));
    EXPECT_EQ(page->UtilsFileName, "regras.inf");
    EXPECT_EQ(control<QPlainTextEdit>("Memo2")->toPlainText(), "0\nSeja gentil.");
    control<QPlainTextEdit>("Memo2")->appendPlainText("Não grite.");
    press(button("Bu3"));
    // Saving writes Windows-1252 with CR LF after every line, the last one included: "ã" becomes
    // the single byte 0xE3.
    EXPECT_EQ(bytes("regras.inf"), QByteArray("0\r\nSeja gentil.\r\nN\xe3o grite.\r\n"));
    // Saving the rules left jogo.inf as it was written before.
    EXPECT_EQ(bytes("jogo.inf"), QByteArray("Um farol.\r\nE um cais.\r\n"));
}

TEST_F(UtilsPageTest, SavingAnUnchangedTextWritesTheSameBytes)
{
    // A non-breaking space and empty lines, the last one too, come back as they were read.
    const QByteArray stored(
        "Regras\xa0"
        "do jogo\r\n\r\nSeja gentil.\r\n\r\n");
    LineFile::writeBytes(file("regras.inf"), stored);
    LineFile::writeBytes(file("jogo.inf"), QByteArray());
    openPage();
    press(button("Bu2"));
    press(button("Bu3"));
    // Loading and saving at once gives the same bytes back, the non-breaking space and the
    // trailing empty line included.
    EXPECT_EQ(bytes("regras.inf"), stored);
    press(button("Bu5"));
    press(button("Bu3"));
    // An empty file stays empty after a load and a save, without gaining a line end.
    EXPECT_EQ(bytes("jogo.inf"), QByteArray());
}

TEST_F(UtilsPageTest, AMissingFileIsToldAndChangesNothing)
{
    LineFile::write(file("jogo.inf"), {"descrição"});
    openPage();
    press(button("Bu5"));
    press(button("Bu2"));  // no regras.inf
    EXPECT_TRUE(statusText().contains("regras.inf"));
    // A failed load keeps the file name and editor text of the file loaded before, so a later save
    // still goes to jogo.inf.
    EXPECT_EQ(page->UtilsFileName, "jogo.inf");
    EXPECT_EQ(control<QPlainTextEdit>("Memo2")->toPlainText(), "descrição");
}

TEST_F(UtilsPageTest, BackupWritesTodaysCopyOfTheRegistry)
{
    core.game().player({.nick = "ana", .atrib = "x", .vida = "01/01/2030"}).write();
    openPage();
    const QString before = statusText();
    press(button("Bu1"));
    const QStringList backup = core.fileLines(file("cad 10-03-2024.txt"));
    // The backup copies cadastro.txt line for line: two lines for the one player written, and the
    // status text is left as it was.
    EXPECT_EQ(backup, core.fileLines(file("cadastro.txt")));
    EXPECT_EQ(backup.size(), 2);
    EXPECT_EQ(statusText(), before);
}

TEST_F(UtilsPageTest, LogSwitchesAndSettingsAreLive)
{
    openPage();
    EXPECT_TRUE(control<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("Cb2")->isChecked());
    // Cb2 starts off, and turning it on makes the day log record what is sent; CheckBox1 starts
    // on, and turning it off stops recording what is received.
    press(control<QCheckBox>("Cb2"));
    EXPECT_TRUE(core.server->dayLog().logSent());
    press(control<QCheckBox>("CheckBox1"));
    EXPECT_FALSE(core.server->dayLog().logReceived());

    type(edit("QtDias"), "7");
    type(edit("PosIni"), "cais");
    EXPECT_EQ(core.settings.QtDias, "7");
    EXPECT_EQ(core.settings.PosIni, "cais");
    EXPECT_EQ(edit("Passw")->echoMode(), QLineEdit::Password);
}
