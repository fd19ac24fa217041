// jogo.ini, jogadores.txt and jogos.txt: what the first activation reads and shutdown writes.
#include "ClientCoreFixture.h"

#include "JogoIni.h"
#include "JogosFile.h"
#include "LineFile.h"
#include "ScopedUmask.h"
#include "SodiumSecretStore.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Helpers over the temporary program folder: every name is joined to programDir, which ends in
// "/", and read keeps only the lines of what LineFile reads.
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
    // protect throws EventError "sem chave" for every password, while open hands the stored line
    // back unchanged, so a load reads each stored password as clear text and a save fails on each
    // file that has a password to protect.
    QString protect(const QString&) const override { throw EventError(QStringLiteral("sem chave")); }
    std::optional<QString> open(const QString& line) const override { return line; }
};

// The jogo.ini lines in the order they are read: Nick, Senha, Server, Proxy, PrPort, EbookMode,
// Jogo, Url, as the expected settings below map them.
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
    // The expected values are built from the same deployment the fixture gave the core, so the
    // defaults compare equal field by field.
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
        // Each round starts again from the defaults, so nothing read in one case carries into the
        // next.
        ClientSettings settings = defaults;
        EXPECT_EQ(JogoIni::read(path("jogo.ini"), settings, secrets), LineFile::ReadStatus::Ok);
        EXPECT_EQ(settings, c.expected);
    }
}

// With no files in the folder, the first activation takes Server "localhost" from testDeployment's
// last field and Url from the web host plus "/Talewyn/vrs3/". Shutdown then writes all three
// files.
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
    // An empty password is written as an empty line, and EbookMode as a single blank.
    EXPECT_EQ(read("jogo.ini"), (QStringList{"ana", "", "localhost", "", "80", " ", "zorv", s.Url}));
    EXPECT_TRUE(QFile::exists(path("jogadores.txt")));
    EXPECT_TRUE(QFile::exists(path("jogos.txt")));
    // Only jogo.ini and jogos.txt are checked here for no group or other read bit. The umask test
    // below checks jogadores.txt.
    for (const char* name : {"jogo.ini", "jogos.txt"})
        EXPECT_EQ(QFileInfo(path(name)).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0) << name;
    EXPECT_TRUE(errors.isEmpty());
}

// Files that hold passwords in clear load as they are. The save protects them, and the test store
// gives the same text for the same password, so the expected lines are built by calling protect
// again.
TEST_F(ClientFiles, PasswordsInClearAreReadAndWrittenBackProtected)
{
    write("jogo.ini", EightLines);
    write("jogadores.txt", {"bia", "caio"});
    const QString game = QString("farol").leftJustified(JogosFile::GameWidth);
    // The commas inside this game field are part of the name. The password search starts past the
    // field, so "bia,x,y" splits into the nick "bia" and the password "x,y".
    const QString longGame = QString("a,b,c,d,e,f,g,h,").leftJustified(JogosFile::GameWidth);
    // A line with no comma has no password field: it loads and is written back unchanged.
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

// A folder in place of jogos.txt loads as an empty list. The line appended later must not reach
// the disk; the folder stays. jogo.ini is still written, and exactly one error in all names
// jogos.txt.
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

// Shutdown before any first activation writes nothing. jogo.ini keeps its lines and jogos.txt is
// not created.
TEST_F(ClientFiles, NothingIsWrittenBeforeTheFirstActivationLoadedTheFiles)
{
    write("jogo.ini", EightLines);
    core->shutdown();
    EXPECT_EQ(read("jogo.ini"), EightLines);
    EXPECT_FALSE(QFile::exists(path("jogos.txt")));
}

// The data files are driven directly over the broken store, with no core, so save returns its
// failure texts instead of showing them. There is one failure each for jogo.ini and jogos.txt.
// Both keep their old lines even though Nick changed. jogadores.txt, which has no passwords, is
// written.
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

// The folder is made after the load, so only the write of jogadores.txt fails. One error is shown,
// and the other two files are still written.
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

// Leftovers named after a data file with a ".tmp..." suffix go at the next start. "notas.tmp.txt"
// only contains ".tmp" in its name and stays. jogo.ini itself is still read.
TEST_F(ClientFiles, TheTemporaryFilesOfASaveCutShortGoAtTheNextStartAndNothingElse)
{
    write("jogo.ini", EightLines);
    write("jogo.ini.tmp1f2e3d4c", {"ana", "segredo"});  // a save killed before its rename
    write("jogos.txt.tmpab", {"farol           ana,segredo"});
    write("notas.tmp.txt", {"do jogador"});
    core->firstActivation();
    EXPECT_FALSE(QFile::exists(path("jogo.ini.tmp1f2e3d4c")));
    EXPECT_FALSE(QFile::exists(path("jogos.txt.tmpab")));
    EXPECT_TRUE(QFile::exists(path("notas.tmp.txt")));
    EXPECT_EQ(settings().Nick, "ana");
}

// The player is marked connected, so shutdown sends an off. The endpoint throws on that send, the
// error box gets one text, and the files are still saved and the WAV player stopped.
TEST_F(ClientFiles, AFailedOffAtShutdownStopsNothing)
{
    core->firstActivation();
    connectable();
    core->player().connected = true;
    settings().Server = "farol.talewyn.test";
    web.route("/ips/redir.txt", {200, "10.0.0.1\r\nfarol.talewyn.test\r\nfarol.invalid\r\n"});
    // The endpoint refuses the send, as it does a host that does not resolve.
    udp.beforeSend = [](const QString&) { throw EventError(QStringLiteral("Servidor não encontrado")); };
    core->shutdown();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(read("jogo.ini").value(2), "farol.talewyn.test");
    EXPECT_TRUE(QFile::exists(path("jogadores.txt")));
    EXPECT_TRUE(QFile::exists(path("jogos.txt")));
    EXPECT_TRUE(wav.calls.contains("stop"));
}

namespace {

// The client over the real secret store, its key file in the temporary folder: a jogo.ini and a
// jogos.txt protected under a key that is then taken away, as when the files are copied to
// another account.
class KeyGone : public ClientFiles {
public:
    // The key file lives inside the temporary folder, so it goes with the test.
    QString keyPath = dir.path() + QStringLiteral("/config/talewyn/senhas.key");
    SodiumSecretStore store{keyPath};
    QByteArray oldKey;
    QString storedSenha, storedGame;
    const QString clearGame = QStringLiteral("outro           bia,clara");

    KeyGone()
    {
        // The first protect creates the key file that the constructor then reads into oldKey and
        // removes.
        storedSenha = store.protect("segredo");
        storedGame = "farol           ana," + store.protect("pw-farol");
        QStringList ini = EightLines;
        ini[1] = storedSenha;
        write("jogo.ini", ini);
        write("jogos.txt", {storedGame, clearGame});
        QFile key(keyPath);
        EXPECT_TRUE(key.open(QIODevice::ReadOnly));
        oldKey = key.readAll();
        key.close();
        EXPECT_TRUE(QFile::remove(keyPath));
        // secretStore refers to the harness's pointer, so the make() that follows builds a core
        // over this store instead of the test store.
        secretStore = &store;
        make();
    }
    ~KeyGone() override { core.reset(); }  // before the store it holds

    // The old key back, as when the files return to their own account.
    SodiumSecretStore oldStore()
    {
        // The old key goes to a file of its own, readable and writable by the owner only, so a
        // second store can open what was protected before the key was removed.
        const QString path = dir.path() + QStringLiteral("/old.key");
        QFile key(path);
        EXPECT_TRUE(key.open(QIODevice::WriteOnly));
        key.write(oldKey);
        key.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return SodiumSecretStore(path);
    }
};

}  // namespace

// With its key gone, the stored password loads as empty and the status line asks for it. The game
// line is shown with its password cut after the ",".
TEST_F(KeyGone, APasswordThatCannotBeOpenedIsAskedForNeverSentAndKeptAsStored)
{
    core->firstActivation();
    EXPECT_EQ(settings().Senha, "");
    EXPECT_EQ(core->status().text(), "Senha gravada ilegível: informe sua senha");
    EXPECT_EQ(core->lists().Jogos.lines(), (QStringList{"farol           ana,", clearGame}));

    // Neither the connect button nor a pick of the game sends the protected text.
    connectable();
    // connectable sets Senha to "pw", so it is cleared again to test the connect with no password.
    settings().Senha.clear();
    core->connection().connectOrDisconnect();
    EXPECT_EQ(core->status().text(), "Informe sua senha de acesso");
    // Picking the game whose password could not be opened leaves Senha empty.
    core->games().pickMyGame(0);
    EXPECT_EQ(settings().Senha, "");
    // One send is made so that udp.sent is not empty, and none of the datagrams may carry the
    // "@prot1:" text.
    core->transport().SendToServer("png:");
    ASSERT_FALSE(udp.sent.empty());
    for (const SentDatagram& d : udp.sent)
        EXPECT_FALSE(d.text.contains("@prot1:")) << d.text.toStdString();

    core->shutdown();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const QStringList ini = read("jogo.ini");
    ASSERT_EQ(ini.size(), 8);
    EXPECT_EQ(ini[1], storedSenha);
    const QStringList jogos = read("jogos.txt");
    ASSERT_EQ(jogos.size(), 2);
    EXPECT_EQ(jogos[0], storedGame);
    // mid(20) skips the 16-character field "outro" plus padding and "bia,", leaving the password,
    // which the save protected under the new key.
    EXPECT_EQ(store.open(jogos[1].mid(20)), QString("clara"))
        << "the password in clear went in under the new key";

    // Back on their own account, the passwords are whole.
    const SodiumSecretStore own = oldStore();
    EXPECT_EQ(own.open(ini[1]), QString("segredo"));
    EXPECT_EQ(JogosFile::openLine(jogos[0], own), QString("farol           ana,pw-farol"));
}

// A password typed after the failed load replaces the stored one and is written protected under
// the new key.
TEST_F(KeyGone, APasswordTypedAnewReplacesTheOneThatCouldNotBeOpened)
{
    core->firstActivation();
    settings().Senha = "nova";
    core->shutdown();
    const QStringList ini = read("jogo.ini");
    ASSERT_EQ(ini.size(), 8);
    EXPECT_EQ(store.open(ini[1]), QString("nova"));
}

namespace {

// As KeyGone, but the key file is there, emptied or cut short: what a power cut leaves of a key
// that was written in place.
class KeyTorn : public KeyGone, public testing::WithParamInterface<int> {
public:
    // Runs after KeyGone's constructor. It opens the key path write-only, which empties the file,
    // then writes back the first GetParam() bytes of the old key.
    KeyTorn()
    {
        QFile key(keyPath);
        EXPECT_TRUE(key.open(QIODevice::WriteOnly));
        key.write(oldKey.left(GetParam()));
    }
};

}  // namespace

TEST_P(KeyTorn, IsAKeyThatIsGoneAndAPasswordTypedAnewGetsANewKey)
{
    core->firstActivation();
    EXPECT_EQ(settings().Senha, "");
    EXPECT_EQ(core->status().text(), "Senha gravada ilegível: informe sua senha");
    connectable();
    settings().Senha.clear();
    core->connection().connectOrDisconnect();
    EXPECT_EQ(core->status().text(), "Informe sua senha de acesso");
    for (const SentDatagram& d : udp.sent)
        EXPECT_FALSE(d.text.contains("@prot1:")) << d.text.toStdString();

    settings().Senha = "nova";
    core->shutdown();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // The emptied or half key was replaced by a full 32-byte key, which opens the new password.
    EXPECT_EQ(QFileInfo(keyPath).size(), 32);
    EXPECT_EQ(SodiumSecretStore(keyPath).open(read("jogo.ini").value(1)), QString("nova"));
    EXPECT_EQ(read("jogos.txt").value(0), storedGame) << "kept as stored for the key it needs";
}

// 0 leaves an empty key file; 16 leaves half of the old key.
INSTANTIATE_TEST_SUITE_P(EmptiedOrCutShort, KeyTorn, testing::Values(0, 16));

// The key is made, used, removed and made anew on the same path, so jogos.txt cannot be opened
// while jogo.ini's password is in clear. Only the game list's warning is shown, and the line is
// kept as stored.
TEST_F(ClientFiles, OnlyAGameListThatCannotBeOpenedSaysSoAtStart)
{
    const QString keyPath = dir.path() + "/k/senhas.key";
    const QString stored = "farol           ana," + SodiumSecretStore(keyPath).protect("pw");
    QFile::remove(keyPath);
    const SodiumSecretStore store(keyPath);
    write("jogo.ini", EightLines);
    write("jogos.txt", {stored});
    secretStore = &store;
    make();
    core->firstActivation();
    EXPECT_EQ(settings().Senha, "segredo");
    EXPECT_EQ(core->status().text(), "Há senhas ilegíveis na sua lista de jogos");
    core->shutdown();
    EXPECT_EQ(read("jogos.txt"), QStringList{stored});
    // The core refers to the local store, so it goes before the store leaves scope.
    core.reset();
}

// Umask 0 would leave new files open to all. Every file the client writes must be 0600 and its
// cache folder 0700, even jogadores.txt, which was 0644 before.
TEST_F(ClientFiles, WhatThePlayersFilesHoldIsTheOwnersWhateverTheUmask)
{
    const ScopedUmask open(0);
    write("jogadores.txt", {"bia"});
    QFile::setPermissions(path("jogadores.txt"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                     QFile::ReadOther);  // as an older run left it
    core->firstActivation();
    settings().Jogo = "farol";
    settings().Url = web.base();
    web.route("/farol/a.jpg", {200, "x"});
    // Fetching a.jpg is what creates the "farol" cache folder checked at the end.
    ASSERT_TRUE(core->cache().EnsureGameFile(core->cache().gameFileCache(), "a.jpg"));
    core->chatLog().handlePvt("Mensagem pvt de Ana: segredo");
    core->chatLog().saveTo(path("conversa.txt"));
    core->lists().Jogos.append("farol           ana,pw");
    core->shutdown();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    // Returns the permission bits of a name under the program folder. On a failed stat it still
    // returns the zeroed mode, after the failure is recorded.
    auto mode = [&](const QString& name) {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(path(name)).constData(), &st), 0) << name.toStdString();
        return st.st_mode & 0777;
    };
    for (const char* name : {"jogo.ini", "jogadores.txt", "jogos.txt", "conversa.txt"})
        EXPECT_EQ(mode(name), 0600u) << name;
    EXPECT_EQ(mode("farol"), 0700u) << "the game's cache folder";
}

// The program's folder may name the address its game socket binds, so that two players on one
// machine each hold an address of their own; anything but one dotted address binds every address.
TEST_F(ClientFiles, TheBindFileNamesTheGameSocketsAddress)
{
    // A null bytes value means no rede.ini at all. The "empty" case writes a file with no bytes in
    // it.
    const struct {
        const char* what;
        QByteArray bytes;  // nothing: no file
        QString address;
    } cases[] = {
        {"no file", {}, ""},
        {"an address", "127.0.0.2\r\n", "127.0.0.2"},
        {"with blanks and more lines", "  10.0.0.7 \nsegunda\n", "10.0.0.7"},
        {"a host name", "localhost\r\n", ""},
        {"past 255", "127.0.0.256\r\n", ""},
        {"a line longer than any address", QByteArray(100, '1') + "\r\n", ""},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        // The file from the previous case is removed first, so each case stands alone.
        QFile::remove(programDir + "rede.ini");
        if (!c.bytes.isNull()) {
            ASSERT_TRUE(LineFile::writeBytes(programDir + "rede.ini", c.bytes).ok);
        }
        EXPECT_EQ(ClientOptions::ofProgram(programDir).bindAddress, c.address) << c.what;
    }
}
