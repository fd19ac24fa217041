// Two players in the demo game, each in a whole client window of its own on its own loopback
// address, against the built server: what one does, the other sees, and the server keeps.
#include "ClientOnLoopback.h"
#include "DemoServer.h"
#include "DemoWeb.h"

#include "GameRegisters.h"
#include "PictureButton.h"
#include "PlaceScene.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

const QString Master = QStringLiteral("127.0.0.2");
const QString Sailor = QStringLiteral("127.0.0.3");

}  // namespace

TEST(TwoPlayers, ChatAPrivateMessageMailToAnOfflinePlayerAndASuspensionThatRefusesHer)
{
    ASSERT_TRUE(ServerProcess::waitForFreePorts({Master, Sailor, "127.0.0.250"})) << "the fixed ports stay taken";
    ServerProcess server;
    DemoServer::layOut(server, {{"mestre", "farol"}, {"marinheira", "vela"}}, {{"marinheira", "hall"}});
    ASSERT_TRUE(server.start(QStringLiteral(TALEWYNHOST_PATH))) << server.output.toStdString();

    // 1. Both enter the game with the connect button; the rules come first.
    ClientOnLoopback mestre(Master);
    mestre.settle("mestre", "farol");
    ASSERT_TRUE(mestre.connect());
    ClientOnLoopback marinheira(Sailor);
    marinheira.settle("marinheira", "vela");
    ASSERT_TRUE(marinheira.connect());
    EXPECT_TRUE(marinheira.lampShows(marinheira.label("L2")));
    EXPECT_TRUE(marinheira.waitForChat("Bem-vindo ao Farol")) << marinheira.chat().toStdString();
    EXPECT_TRUE(marinheira.shown.contains("Conectado ao jogo farol"));

    // 2. A chat line in the hall reaches both, the sender's own copy too.
    mestre.say("Olá, marinheira!");
    EXPECT_TRUE(marinheira.waitForChat("mestre:\nOlá, marinheira!")) << marinheira.chat().toStdString();
    EXPECT_TRUE(mestre.waitForChat("mestre:\nOlá, marinheira!"));
    EXPECT_TRUE(mestre.control<QPlainTextEdit>("Memo1")->toPlainText().isEmpty());

    // 3. A private message: she picks him in the online list and presses the PVT button.
    ASSERT_TRUE(marinheira.pick("mestre"));
    EXPECT_EQ(marinheira.edit("Edit3")->text(), "mestre");
    marinheira.type("Psiu, a chave está no jardim.");
    marinheira.press(marinheira.sprite("Bs3"));
    EXPECT_TRUE(mestre.waitForChat("Mensagem pvt de marinheira:\nPsiu, a chave está no jardim."))
        << mestre.chat().toStdString();
    EXPECT_TRUE(marinheira.control<QPlainTextEdit>("Memo1")->toPlainText().isEmpty());
    EXPECT_FALSE(marinheira.chat().contains("Mensagem pvt"));

    // 4. He picks her; she leaves; his mail waits in her mailbox on the server.
    ASSERT_TRUE(mestre.pick("marinheira"));
    marinheira.press(marinheira.sprite("Bs2"));
    EXPECT_FALSE(marinheira.core.player().connected);
    const QString mailbox = server.programDir + "marinheira.eml";
    mestre.type("Volte amanhã cedo.");
    mestre.press(mestre.sprite("Email"));
    EXPECT_TRUE(mestre.waitForStatus("E-mail enviado..."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(mailbox); }, 5000));
    ASSERT_EQ(server.readFile(mailbox).size(), 1);
    EXPECT_TRUE(server.readFile(mailbox)[0].startsWith("eml:E-mail de mestre (")) << server.readFile(mailbox)[0].toStdString();

    // 5. Her next entry brings the notice; the mail button with an empty line fetches the mail.
    ASSERT_TRUE(marinheira.connect());
    EXPECT_TRUE(marinheira.waitForChat("Administrador:\nExiste e-mail para você!")) << marinheira.chat().toStdString();
    marinheira.press(marinheira.sprite("Email"));
    EXPECT_TRUE(marinheira.waitForChat("E-mail de mestre (")) << marinheira.chat().toStdString();
    EXPECT_TRUE(marinheira.chat().contains("Volte amanhã cedo."));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(mailbox); }, 5000));

    // 6. The master suspends her from the player page; her next line is refused and she is out.
    ASSERT_TRUE(mestre.pick("marinheira"));
    mestre.press(mestre.button("Bx3"));
    EXPECT_TRUE(mestre.waitForStatus("Feito!")) << mestre.shown.join(" / ").toStdString();
    marinheira.say("Alguém aí?");
    EXPECT_TRUE(marinheira.waitForStatus("Você está suspenso!")) << marinheira.shown.join(" / ").toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !marinheira.core.player().connected; }, 5000));
    EXPECT_TRUE(marinheira.lampShows(marinheira.label("L0")));
    // Entering again is refused as well; nobody heard her.
    marinheira.shown.clear();
    marinheira.press(marinheira.sprite("Bs2"));
    EXPECT_TRUE(marinheira.waitForStatus("Você está suspenso!"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return marinheira.lampShows(marinheira.label("L0")); }, 5000));
    EXPECT_FALSE(marinheira.core.player().connected);
    mestre.say("Até logo.");
    ASSERT_TRUE(mestre.waitForChat("Até logo."));
    EXPECT_FALSE(mestre.chat().contains("Alguém aí?"));

    // The server keeps it: at its end the registry holds her suspended, offline, still in the hall.
    ASSERT_TRUE(server.stop());
    const QStringList row = DemoServer::row(server, "marinheira");
    ASSERT_EQ(row.size(), 11) << row.join(u',').toStdString();
    EXPECT_EQ(row[0], "");   // offline
    EXPECT_EQ(row[3], Sailor);
    EXPECT_EQ(row[5], "hall");
    EXPECT_EQ(row[6], "?");  // suspended
    EXPECT_EQ(DemoServer::row(server, "mestre").value(3), Master);
}

TEST(TwoPlayers, WalkTakeTheKeyOpenTheDoorAndAnActionEditedInPlay)
{
    ASSERT_TRUE(ServerProcess::waitForFreePorts({Master, Sailor, "127.0.0.250"})) << "the fixed ports stay taken";
    ServerProcess server;
    DemoServer::layOut(server, {{"mestre", "farol"}, {"marinheira", "vela"}}, {{"marinheira", "hall"}});
    ASSERT_TRUE(server.start(QStringLiteral(TALEWYNHOST_PATH))) << server.output.toStdString();
    DemoWeb web;

    // 1. Both enter the hall; its entry action counts each visit in register 1, and each client's
    //    count reaches the other.
    ClientOnLoopback mestre(Master);
    ASSERT_TRUE(web.serve(mestre, "mestre", "farol"));
    ASSERT_TRUE(mestre.connect());
    const QImage hall = DemoWeb::scene("hall.jpg", {DemoWeb::Chart});
    ASSERT_TRUE(mestre.waitForScene(hall));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mestre.core.registers().value(1) == 1; }, 5000));
    ClientOnLoopback marinheira(Sailor);
    ASSERT_TRUE(web.serve(marinheira, "marinheira", "vela"));
    ASSERT_TRUE(marinheira.connect());
    ASSERT_TRUE(marinheira.waitForScene(hall));
    EXPECT_TRUE(QTest::qWaitFor([&] { return mestre.core.registers().value(1) == 2; }, 5000));
    EXPECT_EQ(marinheira.core.registers().value(1), 2);

    // 2. He rings the bell: its broadcast line reaches everyone in the hall.
    mestre.clickScene(QPoint(480, 40));
    EXPECT_TRUE(marinheira.waitForChat("Sino:\nDlim, dlom! Alguém tocou o sino do salão.")) << marinheira.chat().toStdString();
    EXPECT_TRUE(mestre.waitForChat("Sino:\nDlim, dlom!"));
    mestre.shoot("e2e-hall");

    // 3. With the right to edit the game, his Ctrl+click on the bell opens its action in the code
    //    editor; he changes the bell's line and saves it to the server.
    mestre.clickScene(QPoint(480, 40), Qt::ControlModifier);
    auto* memo3 = mestre.control<QPlainTextEdit>("Memo3");
    ASSERT_TRUE(QTest::qWaitFor([&] { return memo3->toPlainText().contains("Dlim, dlom!"); }, 5000));
    memo3->setPlainText(memo3->toPlainText().replace("Dlim, dlom!", "Blém, blém!"));
    mestre.press(mestre.button("Bx7"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return server.readFile(server.programDir + "sino.txt").join(u'\n').contains("Blém, blém!"); }, 5000));
    // She rings it next, and her client runs the new text.
    marinheira.clickScene(QPoint(480, 40));
    EXPECT_TRUE(mestre.waitForChat("Sino:\nBlém, blém! Alguém tocou o sino do salão.")) << mestre.chat().toStdString();
    EXPECT_TRUE(marinheira.waitForChat("Sino:\nBlém, blém!"));

    // 4. The tower's door is locked for her.
    marinheira.clickScene(QPoint(400, 150));
    EXPECT_TRUE(marinheira.waitForChat("Porta:\nTrancada.")) << marinheira.chat().toStdString();

    // 5. Through the garden's door: the key lies in the garden's strip; she drags it onto the
    //    who-is-here strip and carries it.
    marinheira.clickScene(QPoint(250, 100));
    ASSERT_TRUE(marinheira.waitForScene(DemoWeb::scene("jardim.jpg", {{"chave.bmp", {3, 196}}})));
    EXPECT_EQ(marinheira.core.scene().ShownPosition(), "jardim");
    marinheira.takeFromPlace();
    ASSERT_TRUE(QTest::qWaitFor([&] { return marinheira.core.player().objects == "chave:"; }, 5000));
    EXPECT_EQ(server.readFile(server.programDir + "jardim.txt").value(1), "");
    // 6. Back in the hall (the third visit), the key opens the door: the tower's scene.
    marinheira.clickScene(QPoint(50, 150));
    ASSERT_TRUE(marinheira.waitForScene(hall));
    EXPECT_TRUE(QTest::qWaitFor([&] { return mestre.core.registers().value(1) == 3; }, 5000));
    marinheira.clickScene(QPoint(400, 150));
    EXPECT_TRUE(marinheira.waitForChat("Porta:\nA chave gira e a porta range ao abrir."));
    ASSERT_TRUE(marinheira.waitForScene(DemoWeb::scene("torre.jpg")));
    EXPECT_EQ(marinheira.core.scene().ShownPosition(), "torre");
    marinheira.shoot("e2e-torre");

    // The server keeps it: she stands in the tower with the key.
    ASSERT_TRUE(server.stop());
    const QStringList row = DemoServer::row(server, "marinheira");
    EXPECT_EQ(row.value(5), "torre");
    EXPECT_EQ(row.value(7), "chave:");
}
