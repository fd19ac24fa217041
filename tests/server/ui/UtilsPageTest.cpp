#include "WindowTestSupport.h"

#include "LineFile.h"
#include "QtPrinters.h"
#include "SettingEdit.h"
#include "UtilsPage.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QStackedWidget>

namespace {

class UtilsPageTest : public WindowFixture {
public:
    UtilsPage* page = nullptr;

    void openPage()
    {
        open();
        page = window->utilsPage;
        press(window->Bc4);
    }

    QByteArray bytes(const QString& name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

TEST_F(UtilsPageTest, RulesAndDescriptionAreLoadedAndSavedToTheirOwnFiles)
{
    LineFile::write(file("regras.inf"), {"0", "Seja gentil."});
    LineFile::write(file("jogo.inf"), {"Um farol à beira-mar."});
    openPage();
    EXPECT_EQ(window->Abook1->currentWidget(), page);

    press(page->Bu3);  // "Gravar" before anything was loaded writes nothing
    EXPECT_TRUE(page->UtilsFileName.isEmpty());
    EXPECT_NE(statusText(), "Gravado!");

    press(page->Bu5);
    EXPECT_EQ(page->UtilsFileName, "jogo.inf");
    EXPECT_EQ(page->Memo2->toPlainText(), "Um farol à beira-mar.");
    page->Memo2->setPlainText("Um farol.\nE um cais.");
    press(page->Bu3);
    EXPECT_EQ(statusText(), "Gravado!");
    EXPECT_EQ(bytes("jogo.inf"), QByteArray("Um farol.\r\nE um cais.\r\n"));

    press(page->Bu2);
    EXPECT_EQ(page->UtilsFileName, "regras.inf");
    EXPECT_EQ(page->Memo2->toPlainText(), "0\nSeja gentil.");
    page->Memo2->appendPlainText("Não grite.");
    press(page->Bu3);
    EXPECT_EQ(bytes("regras.inf"), QByteArray("0\r\nSeja gentil.\r\nN\xe3o grite.\r\n"));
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
    press(page->Bu2);
    press(page->Bu3);
    EXPECT_EQ(bytes("regras.inf"), stored);
    press(page->Bu5);
    press(page->Bu3);
    EXPECT_EQ(bytes("jogo.inf"), QByteArray());
}

TEST_F(UtilsPageTest, AMissingFileIsToldAndChangesNothing)
{
    LineFile::write(file("jogo.inf"), {"descrição"});
    openPage();
    press(page->Bu5);
    press(page->Bu2);  // no regras.inf
    EXPECT_TRUE(statusText().contains("regras.inf"));
    EXPECT_EQ(page->UtilsFileName, "jogo.inf");
    EXPECT_EQ(page->Memo2->toPlainText(), "descrição");
}

TEST_F(UtilsPageTest, BackupWritesTodaysCopyOfTheRegistry)
{
    core.game().player({.nick = "ana", .atrib = "x", .vida = "01/01/2030"}).write();
    openPage();
    const QString before = statusText();
    press(page->Bu1);
    const QStringList backup = core.fileLines(file("cad 10-03-2024.txt"));
    EXPECT_EQ(backup, core.fileLines(file("cadastro.txt")));
    EXPECT_EQ(backup.size(), 2);
    EXPECT_EQ(statusText(), before);
}

TEST_F(UtilsPageTest, LogSwitchesAndSettingsAreLive)
{
    openPage();
    EXPECT_TRUE(page->CheckBox1->isChecked());
    EXPECT_FALSE(page->Cb2->isChecked());
    press(page->Cb2);
    EXPECT_TRUE(core.server->dayLog().logSent);
    press(page->CheckBox1);
    EXPECT_FALSE(core.server->dayLog().logReceived);

    type(page->QtDias, "7");
    type(page->PosIni, "cais");
    EXPECT_EQ(core.settings.QtDias, "7");
    EXPECT_EQ(core.settings.PosIni, "cais");
    EXPECT_EQ(page->Passw->echoMode(), QLineEdit::Password);
}
