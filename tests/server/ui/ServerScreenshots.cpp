#include "WindowTestSupport.h"

#include "EditorListBox.h"
#include "EditorMemo.h"
#include "LineFile.h"
#include "RegistryPage.h"
#include "RegistryRow.h"
#include "RegistryTableModel.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableView>
#include <QTextBlock>

namespace {

// Lays out demo game files in the program folder as the run script does: its text files turned
// into Windows-1252 with CR LF, its pictures as the build drew them.
void layOutDemo(const QString& programDir, const QStringList& names)
{
    for (const QString& name : names) {
        const QString target = programDir + name;
        QFile text(QStringLiteral(TALEWYN_DEMO_DIR "/") + name);
        if (text.open(QIODevice::ReadOnly)) {
            LineFile::write(target, LineFile::splitLines(QString::fromUtf8(text.readAll())));
            continue;
        }
        QFile::copy(QStringLiteral(TALEWYN_DEMO_ART_DIR "/") + name, target);
    }
}

// The technical manual as the run folder holds it: its index in Windows-1252 with CR LF, its pages
// as they are.
void layOutManual(const QString& target)
{
    const QDir source(QStringLiteral(TALEWYN_MANUAL_DIR));
    QDir().mkpath(target);
    for (const QString& name : source.entryList(QDir::Files)) {
        if (name.endsWith(QLatin1String(".txt"))) {
            QFile file(source.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            LineFile::write(target + name, LineFile::splitLines(QString::fromUtf8(file.readAll())));
        } else {
            ASSERT_TRUE(QFile::copy(source.filePath(name), target + name));
        }
    }
}

}  // namespace

// Saves a picture of each page into the build folder, to be looked at: the window as the desktop
// shows it, outside of its skin transparent.
TEST_F(WindowFixture, SavesAScreenshotOfEveryPage)
{
    core.game()
        .players({{.nick = "mestre",
                   .password = "x1",
                   .ip = "127.0.0.1",
                   .level = "9",
                   .atrib = QString(Atrib::MainMasterAtrib),
                   .vida = "10/03/2029"},
                  {.nick = "marina",
                   .password = "x2",
                   .ip = "127.0.0.2",
                   .place = "cais",
                   .objects = "lanterna:",
                   .atrib = ":----------:12:3:40:1:0:2",
                   .vida = "09/04/2024"},
                  {.nick = "tomás",
                   .password = "x3",
                   .place = "jardim",
                   .condition = "-",
                   .objects = "chave:livro:",
                   .vida = "01/03/2024"},
                  {.nick = "iara",
                   .password = "x4",
                   .ip = "10.0.0.4",
                   .level = "7",
                   .place = "torre",
                   .atrib = ":*-*-------:5:5:5:5:5:5",
                   .vida = "20/05/2024"}})
        .configLines({"mestre", "x1", "farol", "http://localhost/farol/", "localhost"})
        .rules({"0", "Bem-vindo ao Farol!", "Explore a casa do faroleiro, ajude os outros jogadores",
                "e não use palavras ofensivas no chat."})
        .write();
    open();
    core.receive("127.0.0.2", "u/#marina|x2|png:");

    const QString folder = QStringLiteral(TALEWYN_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    auto shoot = [&](const char* name) {
        QCoreApplication::processEvents();
        const QString path = folder + "/server-" + name + ".png";
        EXPECT_TRUE(window->screenshot().save(path)) << path.toStdString();
    };

    window->ShowStatus("Servidor Talewyn/adventures 3.1a");
    shoot("welcome");
    press(button("Bc2"));
    auto* Cad = control<QTableView>("Cad");
    Cad->setFocus();
    QTest::mouseClick(Cad->viewport(), Qt::LeftButton, {},
                      Cad->visualRect(part<RegistryPage>()->model()->index(1, 1)).center());
    shoot("registry");
    press(button("Bc4"));
    press(button("Bu2"));
    press(button("Bk1"));
    shoot("utilities");
    press(button("Bk0"));
    press(button("Bc3"));
    // An object open, then the hall with one of its link lines clicked: the rectangle, its handle
    // and the link's picture (the key by the tower door) over the scene.
    layOutDemo(core.programDir, {QString::fromUtf8("posições.txt"), "objetos.txt", "hall.txt", "lanterna.txt",
                                 "hall.jpg", "lanterna.bmp", "chave.bmp"});
    auto* Box1 = control<EditorListBox>("Box1");
    auto* Memo1 = control<EditorMemo>("Memo1");
    auto pick = [&](const QString& name) {
        const QList<QListWidgetItem*> items = Box1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        QTest::mouseClick(Box1->viewport(), Qt::LeftButton, {}, Box1->visualItemRect(items[0]).center());
    };
    press(button("Be3"));
    pick("lanterna");
    shoot("editor-object");
    press(button("Be1"));
    pick("hall");
    const QTextBlock door = Memo1->document()->findBlockByNumber(6);
    QTextCursor caret(door);
    caret.setPosition(door.position() + int(door.text().indexOf(" * ")) + 1);
    caret.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    Memo1->setTextCursor(caret);
    QTest::keyClicks(Memo1, "chave.bmp");
    QTest::mouseClick(Memo1->viewport(), Qt::LeftButton, {}, Memo1->cursorRect().center());
    shoot("editor");
    layOutManual(core.programDir + "manual/");
    press(button("Bk3"));
    for (int i = 0; i < 200 && label("Stk2")->text() != "Status..."; ++i)
        QTest::qWait(10);
    QTest::qWait(50);
    shoot("ebook");
}
