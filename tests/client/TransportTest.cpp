// SendToServer: the frame, the server's address (the address list of the web host), the refusals.
#include "ClientCoreFixture.h"

#include "AddressList.h"

#include <QFile>

namespace {

// Each test starts connectable, with a status text already set, so a test can see whether a send
// emptied it.
class Transport : public ClientCoreFixture {
public:
    Transport()
    {
        connectable();
        core->status().showText("antes");
    }

    // Serves the list as the web host would: the lines joined by CR LF, with a closing CR LF, in
    // Latin-1.
    void serveAddressList(const QStringList& lines)
    {
        web.route("/ips/redir.txt", {200, lines.join("\r\n").toLatin1() + "\r\n"});
    }
    // Counts the requests the fake web host saw for the list, so a test can tell a fresh lookup
    // from a reused address.
    int listDownloads() const
    {
        int count = 0;
        for (const auto& seen : web.seen())
            count += seen.target == "/ips/redir.txt";
        return count;
    }
    bool send(const QString& message) { return core->transport().SendToServer(message); }
};

}  // namespace

TEST(AddressList, NamesAndTheDirectoryHost)
{
    const QString directory = "diretorio.talewyn.test";
    struct Case {
        const char* name;
        QStringList lines;
        QString server;
        std::optional<QString> address;
    };
    const Case cases[] = {
        {"a listed name", {"10.0.0.1", "farol.talewyn.test", "127.0.0.9"}, "farol.talewyn.test", "127.0.0.9"},
        {"listed twice: the last pair wins",
         {"10.0.0.1", "farol.talewyn.test", "127.0.0.8", "farol.talewyn.test", "127.0.0.9"},
         "farol.talewyn.test",
         "127.0.0.9"},
        {"the directory host is line 0, even when a pair names it",
         {"10.0.0.1", directory, "127.0.0.9"},
         directory,
         "10.0.0.1"},
        {"names compare exactly", {"10.0.0.1", "Farol.talewyn.test", "127.0.0.9"}, "farol.talewyn.test", {}},
        {"only line 0", {"10.0.0.1"}, "farol.talewyn.test", {}},
        {"a dangling last name",
         {"10.0.0.1", "a.talewyn.test", "127.0.0.2", "farol.talewyn.test"},
         "farol.talewyn.test",
         {}},
        {"an empty list and the directory host", {}, directory, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AddressList::lookUp(c.lines, c.server, directory), c.address);
    }
}

// With the fixture's nick ana and password pw, the frame is u/# followed by the nick, the password
// and the message, joined by bars. A dotted server needs no list, so the web host sees nothing.
TEST_F(Transport, AFrameCarriesNickPasswordAndMessageToTheServerPort)
{
    EXPECT_TRUE(send("msg:ana: olá|x"));
    ASSERT_EQ(udp.sent.size(), 1u);
    EXPECT_EQ(udp.sent[0].host, "127.0.0.1");
    EXPECT_EQ(udp.sent[0].port, 8876);
    EXPECT_EQ(udp.sent[0].text, "u/#ana|pw|msg:ana: olá|x");
    EXPECT_EQ(core->transport().currentServerAddress(), "127.0.0.1");
    // Every send empties the status text first.
    EXPECT_EQ(core->status().text(), "");
    EXPECT_EQ(web.seen().size(), 0);
}

// An empty server is refused before anything is framed: there is no datagram, no status text and
// no sound.
TEST_F(Transport, AnEmptyServerSendsNothingAndShowsNothing)
{
    settings().Server.clear();
    EXPECT_FALSE(send("slc:"));
    EXPECT_TRUE(udp.sent.empty());
    EXPECT_EQ(core->status().text(), "");
    EXPECT_TRUE(sounds.calls.isEmpty());
}

TEST_F(Transport, EmptyNickAndPasswordStillGoOut)
{
    settings().Nick.clear();
    settings().Senha.clear();
    EXPECT_TRUE(send("fc+"));
    EXPECT_EQ(udp.sent.at(0).text, "u/#||fc+");
}

TEST_F(Transport, ANameUnderTheDirectoryDomainIsLookedUpOnceUntilTheSettingChanges)
{
    serveAddressList({"10.0.0.1", "farol.talewyn.test", "127.0.0.8", "farol.talewyn.test", "127.0.0.9"});
    settings().Server = "farol.talewyn.test";
    EXPECT_TRUE(send("slc:"));
    EXPECT_TRUE(send("fc+:"));
    EXPECT_EQ(listDownloads(), 1);
    EXPECT_EQ(udp.sent.at(0).host, "127.0.0.9");
    EXPECT_EQ(udp.sent.at(1).host, "127.0.0.9");
    EXPECT_FALSE(QFile::exists(programDir + "redir.txt"));

    settings().Server = "diretorio.talewyn.test";
    EXPECT_TRUE(send("jdo:"));
    EXPECT_EQ(listDownloads(), 2);
    EXPECT_EQ(udp.sent.at(2).host, "10.0.0.1");
}

TEST_F(Transport, ANameNobodyListsEmptiesTheHostSoNothingGoesToTheServerBefore)
{
    serveAddressList({"10.0.0.1", "outro.talewyn.test", "127.0.0.8"});
    EXPECT_TRUE(send("slc:"));  // 127.0.0.1
    settings().Server = "farol.talewyn.test";
    EXPECT_FALSE(send("slc:"));
    EXPECT_EQ(udp.sent.size(), 1u);
    EXPECT_EQ(core->transport().remoteHost(), "");
    EXPECT_EQ(core->status().text(),
              "O servidor farol.talewyn.test não está na lista de endereços: nada foi enviado!");
    // An address never found is none: the next send fetches the list again.
    EXPECT_FALSE(send("slc:"));
    EXPECT_EQ(listDownloads(), 2);
}

// A 404 page is no list: nothing is sent and nothing is written beside the program.
TEST_F(Transport, AFailedDownloadOfTheListEmptiesTheHostToo)
{
    web.route("/ips/redir.txt", {404, "<html>nada</html>"});
    settings().Server = "farol.talewyn.test";
    EXPECT_FALSE(send("slc:"));
    EXPECT_TRUE(udp.sent.empty());
    EXPECT_FALSE(QFile::exists(programDir + "redir.txt"));
}

// The failed fetch is the first of the two downloads, and it is not reported as an error. Once the
// list names the server, the second press reuses that address.
TEST_F(Transport, AfterAListThatCouldNotBeFetchedEachConnectFetchesItAgainUntilItNamesTheServer)
{
    settings().Server = "farol.talewyn.test";
    web.route("/ips/redir.txt", {404, "<html>nada</html>"});
    core->connection().connectOrDisconnect();
    EXPECT_EQ(core->status().text(), "Não foi possível obter a lista de endereços: nada foi enviado!");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();

    serveAddressList({"10.0.0.1", "farol.talewyn.test", "127.0.0.9"});
    for (int press = 0; press < 2; ++press)
        core->connection().connectOrDisconnect();
    EXPECT_EQ(sentMessages(), (QStringList{"slc:", "slc:"}));
    EXPECT_EQ(udp.sent.at(0).host, "127.0.0.9");
    EXPECT_EQ(core->status().text(), "Sua solicitação foi enviada...");
    EXPECT_EQ(listDownloads(), 2);
}

TEST_F(Transport, ASendInsideTheListsDownloadSendsNothingAndTheNextOneLooksUp)
{
    // Served slowly, so that the send waits while events go on.
    web.route("/ips/redir.txt", {200, "10.0.0.1\r\nfarol.talewyn.test\r\n127.0.0.9\r\n", 4, 20});
    settings().Server = "farol.talewyn.test";
    bool nested = false;
    bool nestedSent = true;
    // Only the first chunk's handler sends, and it does so from inside the outer send's download;
    // that nested send is refused.
    QObject::connect(&fetcher, &HttpFetcher::documentData, &fetcher, [&] {
        if (nested)
            return;
        nested = true;
        nestedSent = send("png:");
    });
    EXPECT_TRUE(send("slc:"));
    EXPECT_TRUE(nested);
    EXPECT_FALSE(nestedSent);
    EXPECT_EQ(sentMessages(), QStringList{"slc:"});
    // The outer send still completes, with the looked-up name recorded and one download made.
    EXPECT_EQ(core->transport().lastLookedUp(), "farol.talewyn.test");
    EXPECT_EQ(listDownloads(), 1);
}

TEST_F(Transport, AFrameLongerThanADatagramIsNotSent)
{
    const QString prefix = "u/#ana|pw|msg:";
    // The frame limit is 2048 characters. The 14-character prefix plus 2034 x makes exactly 2048
    // and goes out; one more character is refused with a status text and a sound.
    EXPECT_TRUE(send("msg:" + QString(2048 - prefix.size(), u'x')));
    EXPECT_FALSE(send("msg:" + QString(2049 - prefix.size(), u'x')));
    EXPECT_EQ(udp.sent.size(), 1u);
    EXPECT_EQ(core->status().text(), "Mensagem longa demais: não foi enviada!");
    EXPECT_EQ(sounds.calls.last(), "restart 5");
}

TEST_F(Transport, WithoutTheGamePortNothingIsSentAndEachSendTriesTheBindAgain)
{
    portFree = false;
    binds = 0;
    // make rebuilds the core with the port busy, so the bind at construction plus the one at the
    // send make two tries. Once the port is free, only the first successful send binds again,
    // giving three.
    make();
    connectable();
    EXPECT_EQ(core->status().text(), "Porta 8877 ocupada: nada é enviado!");
    EXPECT_FALSE(send("slc:"));
    EXPECT_EQ(binds, 2);
    EXPECT_TRUE(udp.sent.empty());
    portFree = true;
    EXPECT_TRUE(send("slc:"));
    EXPECT_TRUE(send("fc+:"));
    EXPECT_EQ(binds, 3);
    EXPECT_EQ(udp.sent.size(), 2u);
}

TEST_F(Transport, InsideAGameFilesDownloadOnlyASendThatNeedsTheListIsRefused)
{
    serveAddressList({"10.0.0.1", "farol.talewyn.test", "127.0.0.9", "outro.talewyn.test", "127.0.0.7"});
    settings().Server = "farol.talewyn.test";
    EXPECT_TRUE(send("slc:"));
    settings().Jogo = "farol";
    settings().Url = web.base();
    web.route("/farol/a.jpg", {200, QByteArray(16, 'a'), 4, 20});

    // Handlers that run while the picture arrives: the address already looked up, a dotted
    // address (no list needed), then a name that needs the list.
    QStringList nested;
    // Runs once, on the picture's first chunk, while EnsureGameFile is still fetching.
    QObject::connect(&fetcher, &HttpFetcher::documentData, &fetcher, [&] {
        if (!nested.isEmpty())
            return;
        nested << (send("png:") ? "sent" : "refused");
        settings().Server = "127.0.0.2";
        nested << (send("png:") ? "sent" : "refused");
        settings().Server = "outro.talewyn.test";
        nested << (send("png:") ? "sent" : "refused");
    });
    EXPECT_TRUE(core->cache().EnsureGameFile(core->cache().gameFileCache(), "a.jpg"));
    EXPECT_EQ(nested, (QStringList{"sent", "sent", "refused"}));
    ASSERT_EQ(udp.sent.size(), 3u);
    EXPECT_EQ(udp.sent[1].host, "127.0.0.9");
    // Only the first two nested sends went out: one to the address looked up before, one to the
    // dotted address.
    EXPECT_EQ(udp.sent[2].host, "127.0.0.2");
    // The refused send left the last looked-up setting alone: the next send looks the name up.
    EXPECT_EQ(core->transport().lastLookedUp(), "127.0.0.2");
    EXPECT_EQ(listDownloads(), 1);
    EXPECT_TRUE(send("png:"));
    EXPECT_EQ(listDownloads(), 2);
    EXPECT_EQ(udp.sent.back().host, "127.0.0.7");
}
