// Two players in the demo game, each in a whole client window of its own on its own loopback
// address, against the built server: what one does, the other sees, and the server keeps.
#include "ClientOnLoopback.h"
#include "DemoServer.h"

#include "PictureButton.h"
#include "PlayerPage.h"

#include <QLineEdit>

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
    EXPECT_TRUE(marinheira.lampShows(marinheira.window.extraPage->L2));
    EXPECT_TRUE(marinheira.waitForChat("Bem-vindo ao Farol")) << marinheira.chat().toStdString();
    EXPECT_TRUE(marinheira.shown.contains("Conectado ao jogo farol"));

    // 2. A chat line in the hall reaches both, the sender's own copy too.
    mestre.say("Olá, marinheira!");
    EXPECT_TRUE(marinheira.waitForChat("mestre:\nOlá, marinheira!")) << marinheira.chat().toStdString();
    EXPECT_TRUE(mestre.waitForChat("mestre:\nOlá, marinheira!"));
    EXPECT_TRUE(mestre.window.chatStrip->Memo1->toPlainText().isEmpty());

    // 3. A private message: she picks him in the online list and presses the PVT button.
    ASSERT_TRUE(marinheira.pick("mestre"));
    EXPECT_EQ(marinheira.window.playerPage->Edit3->text(), "mestre");
    marinheira.type("Psiu, a chave está no jardim.");
    marinheira.press(marinheira.window.chatStrip->Bs3);
    EXPECT_TRUE(mestre.waitForChat("Mensagem pvt de marinheira:\nPsiu, a chave está no jardim."))
        << mestre.chat().toStdString();
    EXPECT_TRUE(marinheira.window.chatStrip->Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(marinheira.chat().contains("Mensagem pvt"));
    mestre.shoot("e2e-chat");

    // 4. He picks her; she leaves; his mail waits in her mailbox on the server.
    ASSERT_TRUE(mestre.pick("marinheira"));
    marinheira.press(marinheira.window.connectionStrip->Bs2);
    EXPECT_FALSE(marinheira.core.player().connected);
    const QString mailbox = server.programDir + "marinheira.eml";
    mestre.type("Volte amanhã cedo.");
    mestre.press(mestre.window.chatStrip->Email);
    EXPECT_TRUE(mestre.waitForStatus("E-mail enviado..."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(mailbox); }, 5000));
    ASSERT_EQ(server.readFile(mailbox).size(), 1);
    EXPECT_TRUE(server.readFile(mailbox)[0].startsWith("eml:E-mail de mestre (")) << server.readFile(mailbox)[0].toStdString();

    // 5. Her next entry brings the notice; the mail button with an empty line fetches the mail.
    ASSERT_TRUE(marinheira.connect());
    EXPECT_TRUE(marinheira.waitForChat("Administrador:\nExiste e-mail para você!")) << marinheira.chat().toStdString();
    marinheira.press(marinheira.window.chatStrip->Email);
    EXPECT_TRUE(marinheira.waitForChat("E-mail de mestre (")) << marinheira.chat().toStdString();
    EXPECT_TRUE(marinheira.chat().contains("Volte amanhã cedo."));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(mailbox); }, 5000));

    // 6. The master suspends her from the player page; her next line is refused and she is out.
    ASSERT_TRUE(mestre.pick("marinheira"));
    mestre.press(mestre.window.playerPage->Bx3);
    EXPECT_TRUE(mestre.waitForStatus("Feito!")) << mestre.shown.join(" / ").toStdString();
    marinheira.say("Alguém aí?");
    EXPECT_TRUE(marinheira.waitForStatus("Você está suspenso!")) << marinheira.shown.join(" / ").toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !marinheira.core.player().connected; }, 5000));
    EXPECT_TRUE(marinheira.lampShows(marinheira.window.extraPage->L0));
    // Entering again is refused as well; nobody heard her.
    marinheira.shown.clear();
    marinheira.press(marinheira.window.connectionStrip->Bs2);
    EXPECT_TRUE(marinheira.waitForStatus("Você está suspenso!"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return marinheira.lampShows(marinheira.window.extraPage->L0); }, 5000));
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
