#include "WindowTestSupport.h"

#include "RegistryPage.h"
#include "RegistryTableModel.h"
#include "UtilsPage.h"

#include <QDir>
#include <QStackedWidget>
#include <QTableView>

// Saves a picture of each page into the build folder, to be looked at: the window as the desktop
// shows it, outside of its skin transparent.
TEST_F(WindowFixture, SavesAScreenshotOfEveryPage)
{
    core.writeRegistry({",Nick,Senha,Ip,Nv,Sl,Cd,Obj,Atrib,Vida,",
                        ",mestre,x1,127.0.0.1,9,hall,!,,:**********:0:0:0:0:0:0,10/03/2029,",
                        ",marina,x2,127.0.0.2,0,cais,!,lanterna:,:----------:12:3:40:1:0:2,09/04/2024,",
                        ",tomás,x3,,0,jardim,-,chave:livro:,:----------:0:0:0:0:0:0,01/03/2024,",
                        ",iara,x4,10.0.0.4,7,torre,!,,:*-*-------:5:5:5:5:5:5,20/05/2024,"});
    LineFile::write(file("config.ini"), {"mestre", "x1", "farol", "http://localhost/farol/", "localhost"});
    LineFile::write(file("regras.inf"),
                    {"0", "Bem-vindo ao Farol!", "Explore a casa do faroleiro, ajude os outros jogadores",
                     "e não use palavras ofensivas no chat."});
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
    press(window->Bc2);
    window->registryPage->Cad->setFocus();
    QTest::mouseClick(
        window->registryPage->Cad->viewport(), Qt::LeftButton, {},
        window->registryPage->Cad->visualRect(window->registryPage->model()->index(1, 1)).center());
    shoot("registry");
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
