/*
 * Builds a small world to show and walks the window through its pages, saving a picture of each.
 * It writes a registry of four players, a config.ini and a regras.inf, opens the window, and lets
 * one player send a datagram so the tables show someone online. Each picture is written to the
 * folder named by TALEWYN_SCREENSHOT_DIR.
 */
#include "WindowTestSupport.h"

#include "LineFile.h"
#include "RegistryPage.h"
#include "RegistryRow.h"
#include "RegistryTableModel.h"
#include "UtilsPage.h"

#include <QDir>
#include <QStackedWidget>
#include <QTableView>

// Saves a picture of each page into the build folder, to be looked at: the window as the desktop
// shows it, outside of its skin transparent.
TEST_F(WindowFixture, SavesAScreenshotOfEveryPage)
{
    // The header line must come first, because the registry keeps it as row 0 and players start at
    // row 1.
    core.writeRegistry(
        {PlayerRegistry::headerLine(),
         RegistryRow{.nick = "mestre", .password = "x1", .ip = "127.0.0.1", .level = "9",
                     .atrib = QString(Atrib::MainMasterAtrib), .vida = "10/03/2029"}.line(),
         RegistryRow{.nick = "marina", .password = "x2", .ip = "127.0.0.2", .place = "cais",
                     .objects = "lanterna:", .atrib = ":----------:12:3:40:1:0:2", .vida = "09/04/2024"}.line(),
         RegistryRow{.nick = "tomás", .password = "x3", .place = "jardim", .condition = "-",
                     .objects = "chave:livro:", .vida = "01/03/2024"}.line(),
         RegistryRow{.nick = "iara", .password = "x4", .ip = "10.0.0.4", .level = "7", .place = "torre",
                     .atrib = ":*-*-------:5:5:5:5:5:5", .vida = "20/05/2024"}.line()});
    LineFile::write(file("config.ini"), {"mestre", "x1", "farol", "http://localhost/farol/", "localhost"});
    LineFile::write(file("regras.inf"),
                    {"0", "Bem-vindo ao Farol!", "Explore a casa do faroleiro, ajude os outros jogadores",
                     "e não use palavras ofensivas no chat."});
    open();
    // The datagram marks "marina" as online, so the registry picture shows the online mark.
    core.receive("127.0.0.2", "u/#marina|x2|png:");

    const QString folder = QStringLiteral(TALEWYN_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    // Pending events are processed before each grab, so repaints from the last press appear in the
    // picture.
    auto shoot = [&](const char* name) {
        QCoreApplication::processEvents();
        const QString path = folder + "/server-" + name + ".png";
        EXPECT_TRUE(window->screenshot().save(path)) << path.toStdString();
    };

    window->ShowStatus("Servidor Talewyn/adventures 3.1a");
    shoot("welcome");
    press(window->Bc2);
    // The table gets focus, so the selection is drawn as it looks while the operator uses it.
    window->registryPage->Cad->setFocus();
    QTest::mouseClick(
        window->registryPage->Cad->viewport(), Qt::LeftButton, {},
        window->registryPage->Cad->visualRect(window->registryPage->model()->index(1, 1)).center());
    shoot("registry");
    // The utilities picture needs three presses in turn: "Bc4", then the utility page's "Bu2",
    // then "Bk1".
    press(window->Bc4);
    press(window->utilsPage->Bu2);
    press(window->Bk1);
    shoot("utilities");
    press(window->Bk0);
    press(window->Bc3);
    shoot("editor");
    press(window->Bk3);
    shoot("ebook");
}
