// jogo.ini, jogadores.txt and jogos.txt: what the first activation reads and shutdown writes.
#include "ClientCoreFixture.h"

#include "JogoIni.h"
#include "JogosFile.h"
#include "LineFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

class ClientFiles : public ClientCoreFixture {
public:
    QString path(const QString& name) const { return programDir + name; }
    void write(const QString& name, const QStringList& lines) { LineFile::write(path(name), lines); }
    QStringList read(const QString& name) const { return LineFile::read(path(name)).lines; }

    // A file that exists but cannot be read: a folder in its place.
    void makeUnreadable(const QString& name) { QDir().mkpath(path(name)); }
};

// A store whose protection fails, as when the user's key cannot be made.
struct BrokenSecretStore final : SecretStore {
    QString protect(const QString&) const override { throw EventError(QStringLiteral("sem chave")); }
    QString unprotect(const QString& line) const override { return line; }
};

const QStringList EightLines{"ana", "segredo", "farol.talewyn.test", "proxy.local", "3128",
                             "*",   "farol",   "127.0.0.1:8880/"};

}  // namespace

TEST_F(ClientFiles, JogoIniIsReadUpToItsFirstFailure)
{
    struct Case {
        const char* name;
        QStringList lines;
        ClientSettings expected;
    };
    const ClientSettings defaults = ClientSettings::defaults(deployment);
    ClientSettings whole = defaults;
    whole.Nick = "ana";
    whole.Senha = "segredo";
    whole.Server = "farol.talewyn.test";
    whole.Proxy = "proxy.local";
    whole.PrPort = "3128";
    whole.EbookMode = u'*';
    whole.Jogo = "farol";
    whole.Url = "127.0.0.1:8880/";

    ClientSettings seven = whole;  // line 7 read, then the missing line 8 makes it "zorv"
    seven.Url = defaults.Url;
    seven.Jogo = "zorv";
    ClientSettings emptySix = seven;  // stops at line 6: EbookMode stays " "
    emptySix.EbookMode = u' ';
    ClientSettings two = defaults;
    two.Nick = "ana";
    two.Senha = "segredo";

    const Case cases[] = {
        {"eight lines", EightLines, whole},
        {"seven lines", EightLines.mid(0, 7), seven},
        {"empty line 6", EightLines.mid(0, 5) + QStringList{""} + EightLines.mid(6), emptySix},
        {"two lines", EightLines.mid(0, 2), two},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("jogo.ini", c.lines);
        ClientSettings settings = defaults;
        EXPECT_EQ(JogoIni::read(path("jogo.ini"), settings, secrets), LineFile::ReadStatus::Ok);
        EXPECT_EQ(settings, c.expected);
    }
}

TEST_F(ClientFiles, AFirstRunStartsFromTheDefaultsAndCreatesTheThreeFilesAtTheEnd)
{
    core->firstActivation();
    const ClientSettings& s = settings();
    EXPECT_EQ(s.Nick, "");
    EXPECT_EQ(s.Senha, "");
    EXPECT_EQ(s.Server, "localhost");
    EXPECT_EQ(s.Proxy, "");
    EXPECT_EQ(s.PrPort, "80");
    EXPECT_EQ(s.EbookMode, u' ');
    EXPECT_EQ(s.Jogo, "zorv");
    EXPECT_EQ(s.Url, deployment.WebHost + "/Talewyn/vrs3/");
    EXPECT_TRUE(core->lists().Jogadores.lines().isEmpty());
    EXPECT_TRUE(core->lists().Jogos.lines().isEmpty());

    settings().Nick = "ana";
    core->shutdown();
    EXPECT_EQ(read("jogo.ini"), (QStringList{"ana", "", "localhost", "", "80", " ", "zorv", s.Url}));
    EXPECT_TRUE(QFile::exists(path("jogadores.txt")));
    EXPECT_TRUE(QFile::exists(path("jogos.txt")));
    for (const char* name : {"jogo.ini", "jogos.txt"})
        EXPECT_EQ(QFileInfo(path(name)).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0) << name;
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ClientFiles, PasswordsInClearAreReadAndWrittenBackProtected)
{
    write("jogo.ini", EightLines);
    write("jogadores.txt", {"bia", "caio"});
    const QString game = QString("farol").leftJustified(JogosFile::GameWidth);
    const QString longGame = QString("a,b,c,d,e,f,g,h,").leftJustified(JogosFile::GameWidth);
    write("jogos.txt", {game + "ana,segredo", longGame + "bia,x,y", "sem virgula"});
    core->firstActivation();
    EXPECT_EQ(settings().Senha, "segredo");
    EXPECT_EQ(core->lists().Jogos.lines(),
              (QStringList{game + "ana,segredo", longGame + "bia,x,y", "sem virgula"}));
    EXPECT_EQ(JogosFile::shownPart(longGame + "bia,x,y"), longGame + "bia");

    core->shutdown();
    EXPECT_EQ(read("jogo.ini").value(1), secrets.protect("segredo"));
    EXPECT_EQ(read("jogadores.txt"), (QStringList{"bia", "caio"}));
    // The password field begins after the first "," from character 17 on.
    EXPECT_EQ(read("jogos.txt"), (QStringList{game + "ana," + secrets.protect("segredo"),
                                              longGame + "bia," + secrets.protect("x,y"), "sem virgula"}));
}

TEST_F(ClientFiles, AFileUnreadableAtStartIsNotWrittenAndTheOthersAre)
{
    write("jogo.ini", EightLines);
    makeUnreadable("jogos.txt");
    core->firstActivation();
    EXPECT_TRUE(core->lists().Jogos.lines().isEmpty());
    core->lists().Jogos.append("perdido");
    settings().Nick = "bia";
    core->shutdown();
    EXPECT_TRUE(QFileInfo(path("jogos.txt")).isDir());
    EXPECT_EQ(read("jogo.ini").value(0), "bia");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("jogos.txt")) << errors[0].toStdString();
}

TEST_F(ClientFiles, NothingIsWrittenBeforeTheFirstActivationLoadedTheFiles)
{
    write("jogo.ini", EightLines);
    core->shutdown();
    EXPECT_EQ(read("jogo.ini"), EightLines);
    EXPECT_FALSE(QFile::exists(path("jogos.txt")));
}

TEST_F(ClientFiles, APasswordThatCannotBeProtectedLeavesItsFileAsItWas)
{
    write("jogo.ini", EightLines);
    write("jogos.txt", {"farol           ana,segredo"});
    BrokenSecretStore broken;
    PlayerLists lists;
    ClientSettings live = ClientSettings::defaults(deployment);
    ClientDataFiles files(programDir, live, lists, broken);
    files.load();
    live.Nick = "outro";
    lists.Jogadores.append("bia");
    const QStringList failures = files.save();
    EXPECT_EQ(failures, (QStringList{"sem chave", "sem chave"}));
    EXPECT_EQ(read("jogo.ini"), EightLines);
    EXPECT_EQ(read("jogos.txt"), QStringList{"farol           ana,segredo"});
    EXPECT_EQ(read("jogadores.txt"), QStringList{"bia"});
}

TEST_F(ClientFiles, AFileThatCannotBeWrittenIsReportedAndTheOthersAreWritten)
{
    core->firstActivation();
    QDir().mkpath(path("jogadores.txt"));  // a folder where the list should go
    core->lists().Jogos.append("farol           ana,pw");
    core->shutdown();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(QFile::exists(path("jogo.ini")));
    EXPECT_EQ(read("jogos.txt"), QStringList{"farol           ana," + secrets.protect("pw")});
}

TEST_F(ClientFiles, AFailedOffAtShutdownStopsNothing)
{
    core->firstActivation();
    connectable();
    core->player().connected = true;
    settings().Server = "farol.talewyn.test";  // the web host lists no such name: no address
    core->shutdown();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(read("jogo.ini").value(2), "farol.talewyn.test");
    EXPECT_TRUE(QFile::exists(path("jogadores.txt")));
    EXPECT_TRUE(QFile::exists(path("jogos.txt")));
    EXPECT_TRUE(wav.calls.contains("stop"));
}
