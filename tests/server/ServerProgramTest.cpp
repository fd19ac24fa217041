// The built server program over real UDP on loopback: two players at 127.0.0.2 and 127.0.0.3.
#include "Atrib.h"
#include "DatagramFlood.h"
#include "GameFolderBuilder.h"
#include "LineFile.h"
#include "PlayerRegistry.h"
#include "PlayerSocket.h"
#include "Ports.h"
#include "ServerProcess.h"
#include "SmallDisk.h"
#include "SodiumSecretStore.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

// The path of the built executable comes from a compile definition, so each test runs the real
// program as a separate process.
const QString Program = QStringLiteral(TALEWYNHOST_PATH);

// The principal master beside the suspended player of every test here.
bool writeGameWithMaster(const QString& programDir)
{
    // Tests that create, delete or inspect other players need Chefe, a level 9 player with the
    // main master's Atrib, beside the suspended Preso.
    return GameFolderBuilder(programDir)
        .reservedLine("linha reservada")
        .startPlace("praça")
        .player({.nick = "Preso", .password = "x", .condition = "?"})
        .player({.nick = "Chefe", .password = "pw", .level = "9", .atrib = QString(Atrib::MainMasterAtrib)})
        .write();
}

// The nick's line among the lines of a registry, or empty.
QString rowOf(const QStringList& lines, const QString& nick)
{
    // Registry rows start with ",Nick,", so the commas around the nick keep it from matching a
    // longer nick that contains it; value(0) gives an empty QString when no row matches. The
    // filter is case-sensitive.
    return lines.filter(u',' + nick + u',').value(0);
}

// Each test gets its own ServerProcess. SetUp first waits until the fixed ports on the loopback
// addresses the tests use are free, since the previous test's process may still hold them, and
// then writes a game folder with only the suspended player.
class ServerProgram : public testing::Test {
protected:
    ServerProcess server;

    void SetUp() override
    {
        ASSERT_TRUE(ServerProcess::waitForFreePorts({"127.0.0.2", "127.0.0.3", "127.0.0.250"}))
            << "the fixed ports stay taken";
        ASSERT_TRUE(GameFolderBuilder(server.programDir)
                        .reservedLine("linha reservada")
                        .startPlace("praça")
                        .player({.nick = "Preso", .password = "x", .condition = "?"})
                        .write());
    }
};

}  // namespace

TEST_F(ServerProgram, AuthenticatesEachPlayerAtItsOwnAddressAndSavesWhenStopped)
{
    PlayerSocket ana(QStringLiteral("127.0.0.2"));
    PlayerSocket bob(QStringLiteral("127.0.0.3"));
    ASSERT_TRUE(ana.bound() && bob.bound()) << "the client port on 127.0.0.2/3 is taken";
    // start fails when the program does not come up, and its captured output explains why.
    ASSERT_TRUE(server.start(Program)) << server.output.toStdString();

    // A new nick is registered without an answer; the same nick in another case with another
    // password is then refused, which also shows the first datagram was handled.
    EXPECT_EQ(ana.exchange(QStringLiteral("u/#Ana|pw|png:"), 500), QStringList());
    // "ana" differs from "Ana" only in letter case, so the nick counts as taken. The refusal to
    // another password shows that the first datagram was handled before this one.
    EXPECT_EQ(ana.exchange(QStringLiteral("u/#ana|errada|png:")), QStringList{"u/#sys: Este personagem já existe!"});
    // The new row is on disk before any stop. It holds the sender's address, level 0, the start
    // place and an expiry 30 days from today.
    EXPECT_TRUE(server.readFile(server.programDir + QStringLiteral("cadastro.txt"))
                    .contains(",Ana,pw,127.0.0.2,0,praça,!,,:----------:0:0:0:0:0:0," +
                              QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy")) + ","));

    EXPECT_EQ(bob.exchange(QStringLiteral("u/#preso|X|msg:oi")), QStringList({"u/#sys:Você está suspenso!", "u/#off:"}));
    // An empty nick is refused with its own message before any lookup.
    EXPECT_EQ(bob.exchange(QStringLiteral("u/#|x|png")), QStringList{"u/#sys: Defina um nick e uma senha!"});
    // Answers go only to the address that asked.
    EXPECT_EQ(ana.receive(200), QString());  // nothing of bob's reached ana

    // The exit code and the files are checked only after the process has really ended.
    ASSERT_TRUE(server.stop());
    EXPECT_EQ(server.process.exitCode(), 0) << server.process.readAllStandardError().toStdString();

    // The stop saved what was only in memory: the suspended player's address.
    const QStringList cadastro = server.readFile(server.programDir + QStringLiteral("cadastro.txt"));
    ASSERT_EQ(cadastro.size(), 3);
    EXPECT_EQ(cadastro[1], QStringLiteral(",Preso,x,127.0.0.3,0,hall,?,,:----------:0:0:0:0:0:0,01/01/2099,"));

    const QStringList config = server.readFile(server.programDir + QStringLiteral("config.ini"));
    ASSERT_EQ(config.size(), 13);
    EXPECT_EQ(config[0], QStringLiteral("Dono"));
    EXPECT_FALSE(config[1].isEmpty());
    EXPECT_NE(config[1], QStringLiteral("clara"));  // stored protected
    EXPECT_EQ(config[7], QStringLiteral("linha reservada"));

    // The day log lies in the current directory, never shows a password, and the program's
    // folder holds none.
    const QStringList logs = QDir(server.workDir).entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_FALSE(logs.isEmpty());
    const QString log = server.readFile(server.workDir + logs.last()).join(u'\n');
    EXPECT_TRUE(log.contains(QStringLiteral("127.0.0.2: ")));
    // The password in the logged datagram is masked. The second datagram's nick "ana" shows that
    // the log keeps the text as it was received.
    EXPECT_TRUE(log.contains(QStringLiteral("u/#ana|******|png:")));
    EXPECT_FALSE(log.contains(QStringLiteral("errada")));
    // The log goes only to the working directory, never to the program folder.
    EXPECT_FALSE(QFile::exists(server.programDir + logs.last()));
}

TEST_F(ServerProgram, CtrlCEndsItTheWayTheExitButtonDoes)
{
    ASSERT_TRUE(server.start(Program)) << server.output.toStdString();
    ASSERT_TRUE(server.stop(SIGINT));
    EXPECT_EQ(server.process.exitCode(), 0) << server.process.readAllStandardError().toStdString();
    const QStringList config = server.readFile(server.programDir + QStringLiteral("config.ini"));
    ASSERT_EQ(config.size(), 13);
    EXPECT_NE(config[1], QStringLiteral("clara"));  // written again, the password protected
    EXPECT_EQ(config[7], QStringLiteral("linha reservada"));
}

TEST_F(ServerProgram, SigtermDuringAFloodEndsItWithTheDayLogWhole)
{
    PlayerSocket ana(QStringLiteral("127.0.0.2"));
    ASSERT_TRUE(ana.bound()) << "the client port on 127.0.0.2 is taken";
    ASSERT_TRUE(server.start(Program)) << server.output.toStdString();
    // The first datagram registers Ana. Each later one is a msg that the server relays back to
    // everyone in her place, her included.
    ana.send(QStringLiteral("u/#Ana|pw|png:"));
    constexpr int Said = 100;
    for (int i = 0; i < Said; ++i)
        ana.send(QStringLiteral("u/#Ana|pw|msg:%1").arg(i));
    // All Said relays arrive before the flood begins, so every message is known to be received
    // before the stop.
    EXPECT_EQ(ana.drain().size(), Said);  // each relayed back to her place

    // Datagrams as fast as one thread sends them, until the program has ended.
    DatagramFlood flood("u/#Bob|pw|png:");
    QThread::msleep(300);
    const bool ended = server.stop();
    // The flood ends only after stop has returned, so the program had to act on the signal under
    // load.
    flood.stop();
    ASSERT_TRUE(ended) << "SIGTERM was not acted on while the flood lasted";
    EXPECT_EQ(server.process.exitCode(), 0) << server.process.readAllStandardError().toStdString();

    // Nothing that was received before the stop is missing from the day log, in its order.
    const QStringList logs = QDir(server.workDir).entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_FALSE(logs.isEmpty());
    QStringList said;
    for (const QString& line : server.readFile(server.workDir + logs.last())) {
        // Only Ana's msg lines count. section(':', -1) takes the text after the last colon: for a
        // line ending "|msg:42" it gives "42".
        if (line.startsWith(QStringLiteral("127.0.0.2: ")) && line.contains(QStringLiteral("|msg:")))
            said.append(line.section(u':', -1));
    }
    // Exactly Said numbers, in order 0 to Said-1, prove that no received line was lost or
    // reordered when the log was closed.
    ASSERT_EQ(said.size(), Said);
    for (int i = 0; i < Said; ++i)
        EXPECT_EQ(said[i], QString::number(i));
    // At least one of the flood's registrations of Bob reached cadastro.txt before the program
    // ended.
    EXPECT_TRUE(server.readFile(server.programDir + QStringLiteral("cadastro.txt")).join(u'\n').contains(",Bob,pw,"));
}

TEST_F(ServerProgram, AClosedTerminalEndsItTheWayTheExitButtonDoes)
{
    PlayerSocket bob(QStringLiteral("127.0.0.3"));
    ASSERT_TRUE(bob.bound()) << "the client port on 127.0.0.3 is taken";
    ASSERT_TRUE(server.start(Program)) << server.output.toStdString();
    // The refused player's address lives in memory until a stop saves it.
    EXPECT_EQ(bob.exchange(QStringLiteral("u/#preso|X|msg:oi")), QStringList({"u/#sys:Você está suspenso!", "u/#off:"}));

    // SIGHUP ends the program with exit 0, like SIGINT and the default stop.
    ASSERT_TRUE(server.stop(SIGHUP));
    EXPECT_EQ(server.process.exitCode(), 0) << server.process.readAllStandardError().toStdString();
    EXPECT_EQ(server.readFile(server.programDir + QStringLiteral("cadastro.txt")).value(1).section(u',', 3, 3),
              QStringLiteral("127.0.0.3"));
}

TEST_F(ServerProgram, LeavesItsFilesAloneWhenThePortIsTaken)
{
    QUdpSocket holder;
    ASSERT_TRUE(holder.bind(QHostAddress::AnyIPv4, Ports::ServerPort)) << "the server port is taken";
    // With ServerPort held, start reports failure and the process exits on its own with status 1.
    EXPECT_FALSE(server.start(Program));
    server.process.waitForFinished(20000);
    ASSERT_EQ(server.process.state(), QProcess::NotRunning);
    EXPECT_EQ(server.process.exitCode(), 1);
    EXPECT_EQ(server.readFile(server.programDir + QStringLiteral("config.ini"))[1], QStringLiteral("clara"));
}

TEST_F(ServerProgram, AKillRightAfterAnAnswerLosesNothingThatWasAnswered)
{
    constexpr int QuietMs = 100;
    // The master must exist before start, because the program reads the game folder when it
    // starts.
    ASSERT_TRUE(writeGameWithMaster(server.programDir));
    PlayerSocket chefe(QStringLiteral("127.0.0.2"));
    PlayerSocket novo(QStringLiteral("127.0.0.3"));
    ASSERT_TRUE(chefe.bound() && novo.bound()) << "the client port on 127.0.0.2/3 is taken";
    ASSERT_TRUE(server.start(Program)) << server.output.toStdString();

    // Each answer is awaited before the next step, so every change below was answered before the
    // kill.
    EXPECT_EQ(chefe.exchange("u/#Chefe|pw|crj:Criado|cp", 2000, QuietMs),
              QStringList{"u/#sys:Jogador foi criado!"});
    EXPECT_EQ(chefe.exchange("u/#Chefe|pw|crj:Breve|bp", 2000, QuietMs),
              QStringList{"u/#sys:Jogador foi criado!"});
    // Breve is created and then deleted, so after the restart it must stay gone rather than come
    // back.
    EXPECT_EQ(chefe.exchange("u/#Chefe|pw|del:Breve", 2000, QuietMs).value(0), "u/#sys:Jogador deletado!");
    EXPECT_FALSE(
        chefe.exchange("u/#Chefe|pw|alt:Criado|5!torre|espada:|:-----*----:1:2:3:4:5:6|", 2000, QuietMs)
            .isEmpty());
    // A first inf from an unknown nick registers Novo. The answer shows Novo's own record with the
    // password masked.
    EXPECT_EQ(novo.exchange("u/#Novo|np|inf:Novo", 2000, QuietMs),
              QStringList{"u/#inf:0!praça||:----------:0:0:0:0:0:0|******"});
    ::kill(static_cast<pid_t>(server.process.processId()), SIGKILL);
    ASSERT_TRUE(server.process.waitForFinished(10000));

    ASSERT_TRUE(server.start(Program)) << server.output.toStdString();
    // After the restart, the master's inf shows the password in plain text. The altered place,
    // objects and Atrib all survived the kill.
    EXPECT_EQ(chefe.exchange("u/#Chefe|pw|inf:Criado", 2000, QuietMs),
              QStringList{"u/#inf:5!torre|espada:|:-----*----:1:2:3:4:5:6|cp"});
    EXPECT_EQ(chefe.exchange("u/#Chefe|pw|inf:Breve", 2000, QuietMs),
              QStringList{"u/#sys:Este jogador não existe!"});
    EXPECT_EQ(chefe.exchange("u/#Chefe|pw|inf:Novo", 2000, QuietMs),
              QStringList{"u/#inf:0!praça||:----------:0:0:0:0:0:0|np"});

    // A stop writes them into cadastro.txt itself and empties the journal.
    ASSERT_TRUE(server.stop());
    EXPECT_EQ(server.process.exitCode(), 0) << server.process.readAllStandardError().toStdString();
    // A clean stop moves the journalled changes into cadastro.txt. Criado's address field is empty
    // because Criado never logged in.
    const QStringList file = LineFile::read(server.programDir + "cadastro.txt").lines;
    EXPECT_TRUE(rowOf(file, "Criado").startsWith(",Criado,cp,,5,torre,!,espada:,"));
    EXPECT_TRUE(rowOf(file, "Novo").startsWith(",Novo,np,127.0.0.3,0,praça,!,,"));
    EXPECT_EQ(rowOf(file, "Breve"), QString());
    // After the stop the journal is back to a single line.
    EXPECT_EQ(LineFile::read(server.programDir + "cadastro.jnl").lines.size(), 1);
}

TEST(ServerProgramOnAFullDisk, AnswersWhatItCouldNotSaveAndItsStopSaysSo)
{
    ServerProcess server;
    // The game folder, the day logs and the key on a disk of their own: the program itself (copied
    // into its folder) and a little room.
    SmallDisk disk(server.dir.path(), QFileInfo(Program).size() + 4 * 1024 * 1024);
    // The test is skipped when a small disk cannot be made on this system.
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    ASSERT_TRUE(QDir().mkpath(server.programDir) && QDir().mkpath(server.workDir));
    ASSERT_TRUE(GameFolderBuilder(server.programDir)
                    .config()
                    .player({.nick = "Ana", .atrib = RegistryRow::atribWithMask("**********")})
                    .player({.nick = "Bia"})
                    .write());
    // The user's key is there already: the stop's save of config.ini is what meets the full disk.
    SodiumSecretStore(server.dir.path() + "/config/talewyn/senhas.key").protect("x");
    ASSERT_TRUE(ServerProcess::waitForFreePorts({"127.0.0.2", "127.0.0.3", "127.0.0.250"}))
        << "the fixed ports stay taken";
    PlayerSocket ana(QStringLiteral("127.0.0.2"));
    PlayerSocket bia(QStringLiteral("127.0.0.3"));
    ASSERT_TRUE(ana.bound() && bia.bound()) << "the client port on 127.0.0.2/3 is taken";
    ASSERT_TRUE(server.start(Program)) << server.output.toStdString();
    EXPECT_EQ(bia.exchange(QStringLiteral("u/#Bia|pw|png:"), 300), QStringList());

    ASSERT_TRUE(disk.fill());
    // A mail that cannot be written is answered with the write error, and the recipient is not
    // told of it.
    const QStringList mail = ana.exchange(QStringLiteral("u/#Ana|pw|eml:Bia|oi"));
    ASSERT_EQ(mail.size(), 1);
    EXPECT_TRUE(mail[0].startsWith("u/#sys:Não foi possível gravar o e-mail: ")) << mail[0].toStdString();
    const QStringList saved = ana.exchange(QStringLiteral("u/#Ana|pw|nva:sala|uma sala"));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0].startsWith("u/#sys:Não foi possível gravar sala: ")) << saved[0].toStdString();
    EXPECT_EQ(bia.receive(200), QString()) << "the recipient hears of no mail";

    // With room again the same mail is stored.
    disk.free();
    // After free, the same mail is stored. The sender gets no answer and the recipient gets the
    // bip.
    EXPECT_EQ(ana.exchange(QStringLiteral("u/#Ana|pw|eml:Bia|oi"), 500), QStringList());
    EXPECT_EQ(bia.receive(), QStringLiteral("u/#bip:9Você tem um e-mail"));
    EXPECT_EQ(server.readFile(server.programDir + "Bia.eml").size(), 1);

    // A stop on a full disk says what it could not save, and its status is not 0.
    ASSERT_TRUE(disk.fill());
    ASSERT_TRUE(server.stop());
    // A stop that fails to save exits with 1 and names the file on stderr.
    EXPECT_EQ(server.process.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(server.process.readAllStandardError());
    EXPECT_TRUE(errors.contains("Não foi possível gravar " + server.programDir + "config.ini: "))
        << errors.toStdString();

    // Stopped with room, it saves and ends with 0.
    disk.free();
    // The restart and stop with room show the failed save left nothing that keeps the next stop
    // from saving.
    ASSERT_TRUE(server.start(Program)) << server.output.toStdString();
    ASSERT_TRUE(server.stop());
    EXPECT_EQ(server.process.exitCode(), 0) << server.process.readAllStandardError().toStdString();
    EXPECT_EQ(server.readFile(server.programDir + "config.ini").size(), 13);
}

TEST(ServerProgramOnAFullDisk, CrjAnswersTheFailureAndTheCreationIsSavedOnceThereIsRoom)
{
    ServerProcess server;
    SmallDisk disk(server.dir.path(), QFileInfo(Program).size() + 4 * 1024 * 1024);
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    ASSERT_TRUE(QDir().mkpath(server.programDir) && QDir().mkpath(server.workDir));
    ASSERT_TRUE(writeGameWithMaster(server.programDir));
    ASSERT_TRUE(ServerProcess::waitForFreePorts({"127.0.0.2", "127.0.0.250"}))
        << "the fixed ports stay taken";
    PlayerSocket chefe(QStringLiteral("127.0.0.2"));
    ASSERT_TRUE(chefe.bound()) << "the client port on 127.0.0.2 is taken";
    ASSERT_TRUE(server.start(Program)) << server.output.toStdString();
    const QString cadastro = server.programDir + QStringLiteral("cadastro.txt");

    ASSERT_TRUE(disk.fill());
    const QStringList refused = chefe.exchange("u/#Chefe|pw|crj:Novo|np");
    ASSERT_EQ(refused.size(), 1) << refused.join(u'\n').toStdString();
    // The creation is refused with the write error, and nothing of Novo reaches cadastro.txt.
    EXPECT_TRUE(refused[0].startsWith("u/#sys:Não foi possível gravar o cadastro: "))
        << refused[0].toStdString();
    EXPECT_EQ(rowOf(server.readFile(cadastro), "Novo"), QString());

    // With room again, the next save takes the creation kept in memory too.
    disk.free();
    // The failed creation stays in memory, so the next save, made for Outro, writes both rows.
    EXPECT_EQ(chefe.exchange("u/#Chefe|pw|crj:Outro|op"), QStringList{"u/#sys:Jogador foi criado!"});
    EXPECT_TRUE(rowOf(server.readFile(cadastro), "Novo").startsWith(",Novo,np,"));
    EXPECT_TRUE(rowOf(server.readFile(cadastro), "Outro").startsWith(",Outro,op,"));

    // A stop that cannot write cadastro.txt says so, and its status is not 0.
    ASSERT_TRUE(disk.fill());
    ASSERT_TRUE(server.stop());
    EXPECT_EQ(server.process.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(server.process.readAllStandardError());
    // The stop's message names the program folder, and the exit status is 1.
    EXPECT_TRUE(errors.contains("Não foi possível gravar " + server.programDir)) << errors.toStdString();
}
