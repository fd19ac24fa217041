// The demo game as a played game leaves it, against the built server just started: a player left
// the game in the tower with the key and the lantern, which lie there now, behind the locked door.
// A newcomer in a whole client window looks at the hall's chart and back, still reaches the tower,
// lights the lamp, leaves the lantern there from her own page and sails the boat. A player who
// left the game in the library comes back to its scene.
#include "ClientOnLoopback.h"
#include "DemoServer.h"
#include "DemoWeb.h"

#include "GamePage.h"
#include "PictureButton.h"
#include "PlayerPage.h"
#include "ViewButtons.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

const QString Newcomer = QStringLiteral("127.0.0.2");

// A demo position file with the objects lying there replaced.
QStringList withObjects(const QString& place, const QString& objects)
{
    QStringList lines = DemoServer::demoLines(place + ".txt");
    lines[1] = objects;
    return lines;
}

}  // namespace

TEST(PlayedDemo, ANewcomerReachesTheTowerWhereKeyAndLanternLieAndLightsTheLamp)
{
    ASSERT_TRUE(ServerProcess::waitForFreePorts({Newcomer, "127.0.0.250"})) << "the fixed ports stay taken";
    ServerProcess server;
    DemoServer::layOut(server, {{"mestre", "farol"}});
    server.writeFile("jardim.txt", withObjects("jardim", ""));
    server.writeFile("cais.txt", withObjects("cais", ""));
    server.writeFile("torre.txt", withObjects("torre", "chave:lanterna:"));
    ASSERT_TRUE(server.start(QStringLiteral(TALEWYNHOST_PATH))) << server.output.toStdString();
    DemoWeb web;

    // 1. A nick the server does not know enters the hall.
    ClientOnLoopback novata(Newcomer);
    ASSERT_TRUE(web.serve(novata, "novata", "sal"));
    ASSERT_TRUE(novata.connect());
    const QImage hall = DemoWeb::scene("hall.jpg", {DemoWeb::Chart});
    ASSERT_TRUE(novata.waitForScene(hall));

    //    The chart on the wall takes the scene's place, its frame still there; its line says the way
    //    back, and a second click on the frame brings the hall back.
    const QPoint frame(30, 100);
    novata.clickScene(frame);
    ASSERT_TRUE(novata.waitForScene(DemoWeb::scene("mapa.jpg", {DemoWeb::Chart})));
    EXPECT_TRUE(novata.waitForChat("Clique de novo no quadro para voltar ao salão."))
        << novata.chat().toStdString();
    novata.clickScene(frame);
    ASSERT_TRUE(novata.waitForScene(hall));
    EXPECT_TRUE(novata.waitForChat("Carta:\nVocê enrola a carta e volta a olhar o salão."));

    // 2. The door is locked and the key is not in the garden; she keeps pushing, and the old lock
    //    gives way at the fifth push.
    const QPoint door(400, 150);
    for (int push = 1; push <= 4; ++push) {
        novata.clickScene(door);
        ASSERT_TRUE(QTest::qWaitFor([&] { return novata.core.registers().value(5) == push; }, 5000)) << push;
    }
    EXPECT_TRUE(novata.waitForChat("Porta:\nTrancada. Talvez alguém tenha perdido a chave no jardim."));
    EXPECT_TRUE(novata.waitForChat("Porta:\nTrancada, mas a fechadura velha range. Mais um empurrão!"));
    novata.clickScene(door);
    EXPECT_TRUE(novata.waitForChat("Porta:\nA fechadura velha cede e a porta se abre sem a chave."));
    const QImage tower = DemoWeb::scene("torre.jpg", {{"chave.bmp", {3, 196}}, {"lanterna.bmp", {43, 196}}});
    ASSERT_TRUE(novata.waitForScene(tower)) << novata.chat().toStdString();

    // 3. Without a lantern the lamp does not light at the first strike of the flint. The lantern
    //    lying there, dragged onto the who-is-here strip, is hers; it lights the lamp.
    const QPoint lamp(250, 100);
    novata.clickScene(lamp);
    EXPECT_TRUE(novata.waitForChat("Farol:\nEstá escuro demais para acender o pavio."))
        << novata.chat().toStdString();
    EXPECT_EQ(novata.core.registers().value(3), 0);
    novata.takeFromPlace(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return novata.core.player().objects == "lanterna:"; }, 5000));
    ASSERT_TRUE(novata.waitForScene(DemoWeb::scene("torre.jpg", {{"chave.bmp", {3, 196}}})));
    novata.clickScene(lamp);
    EXPECT_TRUE(novata.waitForChat("Farol:\nA luz do farol volta a girar sobre o mar!"))
        << novata.chat().toStdString();
    EXPECT_TRUE(
        novata.waitForScene(DemoWeb::scene("torre.jpg", {{"chave.bmp", {3, 196}}, {"luz.bmp", {205, 45}}})));
    EXPECT_EQ(novata.core.registers().value(3), 1);

    // 4. Her own photo on the who-is-here strip opens her page, with what she carries in her strip;
    //    the lantern let go over the page stays in the tower, the page and the strip follow at once,
    //    and the tower shown again with the lantern brings the scene back.
    novata.pickOnWhoStrip(0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return novata.core.strips().PlayerObjectTable().record(1).name() == "lanterna"; }, 5000));
    EXPECT_EQ(novata.notebook("Abook")->currentIndex(), ClientWindow::PlayerPageIndex);
    novata.dropFromOwnStrip();
    ASSERT_TRUE(QTest::qWaitFor([&] { return novata.core.player().objects.isEmpty(); }, 5000));
    EXPECT_EQ(server.readFile(server.programDir + "torre.txt").value(1), "chave:lanterna:");
    EXPECT_TRUE(QTest::qWaitFor([&] { return novata.edit("Edit5")->text().isEmpty(); }, 5000));
    EXPECT_EQ(novata.core.strips().PlayerObjectTable().record(1).name(), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return novata.notebook("Abook")->currentIndex() == 1; }, 5000));
    EXPECT_EQ(novata.control<QTextEdit>("Memo2")->geometry(), GamePage::SceneLayout);

    // 5. Down the stairs, through the garden to the quay: with the light on, the boat goes out.
    novata.clickScene(QPoint(50, 200));
    ASSERT_TRUE(QTest::qWaitFor([&] { return novata.core.scene().ShownPosition() == "hall"; }, 5000));
    novata.clickScene(QPoint(250, 100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return novata.core.scene().ShownPosition() == "jardim"; }, 5000));
    novata.clickScene(QPoint(450, 180));
    ASSERT_TRUE(QTest::qWaitFor([&] { return novata.core.scene().ShownPosition() == "cais"; }, 5000));
    novata.clickScene(QPoint(330, 180));
    EXPECT_TRUE(novata.waitForChat("Barco:\nCom o farol aceso, dá para ver as pedras no caminho."))
        << novata.chat().toStdString();

    // The server keeps it: she stands on the quay with nothing, key and lantern lie in the tower.
    ASSERT_TRUE(server.stop());
    const QStringList row = DemoServer::row(server, "novata");
    EXPECT_EQ(row.value(5), "cais");
    EXPECT_EQ(row.value(7), "");
    EXPECT_EQ(server.readFile(server.programDir + "torre.txt").value(1), "chave:lanterna:");
}

TEST(PlayedDemo, APlayerWhoLeftInTheLibraryComesBackToItsSceneUnderTheRules)
{
    ASSERT_TRUE(ServerProcess::waitForFreePorts({Newcomer, "127.0.0.250"})) << "the fixed ports stay taken";
    ServerProcess server;
    DemoServer::layOut(server, {{"mestre", "farol"}, {"marinheira", "mar"}}, {{"marinheira", "biblioteca"}});
    ASSERT_TRUE(server.start(QStringLiteral(TALEWYNHOST_PATH))) << server.output.toStdString();
    DemoWeb web;

    // The rules come first, over the whole page; the library's entry brings the scene back.
    ClientOnLoopback marinheira(Newcomer);
    ASSERT_TRUE(web.serve(marinheira, "marinheira", "mar"));
    ASSERT_TRUE(marinheira.connect());
    ASSERT_TRUE(marinheira.waitForScene(DemoWeb::scene("biblioteca.jpg", {{"livro.bmp", {3, 196}}})));
    EXPECT_TRUE(marinheira.waitForChat("Bem-vindo ao Farol, um pequeno jogo de demonstração."));
    const QTextEdit* memo2 = marinheira.control<QTextEdit>("Memo2");
    EXPECT_TRUE(QTest::qWaitFor([&] { return memo2->geometry() == GamePage::SceneLayout; }, 5000));
    EXPECT_EQ(marinheira.notebook("Abook")->currentIndex(), 1);
}
