// The games lists against a stand-in game directory over real UDP on loopback: the directory is
// named by the Server setting, found through the web host's address list, and heard only from its
// own address.
#include "CoreOnLoopback.h"

#include "DirectoryStandIn.h"
#include "GamesLists.h"
#include "Ports.h"
#include "QtPrinters.h"
#include "ServerProcess.h"
#include "TestHttpServer.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString DirectoryAddress = QStringLiteral("127.0.0.5");

// A player's core on 127.0.0.1, its web host the test's own.
struct ClientCoreOnLoopback {
    TestHttpServer web;
    CoreOnLoopback player{QStringLiteral("127.0.0.1"), web.base().chopped(1)};
};

}  // namespace

TEST(GamesDirectory, TheListAndAGamesInformationComeFromTheDirectoryNamedByTheServerSetting)
{
    ASSERT_TRUE(ServerProcess::waitForFreePorts({"127.0.0.1"})) << "the fixed ports stay taken";
    DirectoryStandIn directory(DirectoryAddress, Ports::ServerPort);
    ASSERT_TRUE(directory.bound());
    directory.reply("jdo", {"ldj:farol|----------|zorv|"});
    directory.reply("ifj", {"ifj:O Farol\r\nUma ilha e um sino."});

    ClientCoreOnLoopback client;
    client.web.route("/ips/redir.txt", {200, DirectoryAddress.toLatin1() + "\r\nfarol.talewyn.test\r\n127.0.0.7\r\n", 0, 0});
    ClientCore& core = client.player.core;
    core.settings().Server = "diretorio.talewyn.test";
    core.settings().Nick = "ana";
    core.settings().Senha = "pw";
    ASSERT_TRUE(core.transport().bindGamePort());
    GamesLists& games = core.games();

    QSignalSpy listed(&games, &GamesLists::availableChanged);
    core.guard().run([&] { games.askAvailableGames(); });
    ASSERT_TRUE(listed.wait(3000));
    EXPECT_EQ(games.available(), (QStringList{"farol", "----------", "zorv"}));

    QSignalSpy told(&games, &GamesLists::informationChanged);
    core.guard().run([&] { games.askGameInformation(0); });
    EXPECT_EQ(games.information(), QStringList{"Dados sobre o jogo foram solicitados!"});
    ASSERT_TRUE(told.wait(3000));
    EXPECT_EQ(games.information(), (QStringList{"O Farol", "Uma ilha e um sino."}));

    ASSERT_EQ(directory.messages(), (QStringList{"jdo:", "ifj:farol"}));
    EXPECT_EQ(directory.frames()[0].text, "u/#ana|pw|jdo:");
    EXPECT_EQ(directory.frames()[0].port, Ports::ClientPort);

    // A list from another address is not the directory's.
    ASSERT_TRUE(directory.replyFrom("127.0.0.6"));
    directory.sendTo("127.0.0.1", Ports::ClientPort, "ldj:intruso|");
    EXPECT_FALSE(listed.wait(300));
    EXPECT_EQ(games.available(), (QStringList{"farol", "----------", "zorv"}));
    // The same from the directory's own address is.
    ASSERT_TRUE(directory.replyFrom({}));
    directory.sendTo("127.0.0.1", Ports::ClientPort, "ldj:outro|");
    ASSERT_TRUE(listed.wait(3000));
    EXPECT_EQ(games.available(), QStringList{"outro"});
}
