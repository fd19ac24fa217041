// The built programs stopped while a host name they look up goes unanswered: each is started in a
// mount namespace of its own whose resolver never answers, on the remote-framebuffer platform so
// that the test clicks its window, and must end at once, its files written, whatever the
// resolver does.
#include "Frames.h"
#include "GameFolderBuilder.h"
#include "LineFile.h"
#include "MessageCode.h"
#include "Ports.h"
#include "RemotePointer.h"
#include "ServerProcess.h"
#include "SilentResolver.h"
#include "TextCodec.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

// However slow the resolver, a stop ends the program within this. Under the address sanitizer
// the leak check at the end of the process adds a second or so (GCC says so by a macro of its own,
// clang by a feature test).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif
#else
constexpr bool AddressSanitizer = false;
#endif
constexpr int StopLimitMs = AddressSanitizer ? 3500 : 2000;
// The programs give up waiting for a name after this (and then show the failure).
constexpr int LookupWaitMs = 3000;

const QString Unanswered = QStringLiteral("diretorio.exemplo.test");

QString framebuffer(QSize screen, quint16 port)
{
    return QStringLiteral("vnc:size=%1x%2:port=%3").arg(screen.width()).arg(screen.height()).arg(port);
}

// Empty when the programs can run here, in the resolver's namespace on the remote-framebuffer
// platform, else why they cannot.
std::string unavailable(const SilentResolver& resolver)
{
    if (const QString missing = resolver.unavailable(); !missing.isEmpty())
        return missing.toStdString();
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqvnc.so";
    return QFile::exists(plugin) ? std::string()
                                 : "no remote-framebuffer platform for the programs: " + plugin.toStdString();
}

// A program stopped while a name went unanswered: it ended within the limit, normally and with
// status 0.
void expectEndedAtOnce(QProcess& process, qint64 tookMs)
{
    EXPECT_LT(tookMs, StopLimitMs);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

}  // namespace

TEST(StopDuringLookup, TheServerEndsAtOnceAndSavesWhileTheDirectoryNameGoesUnanswered)
{
    enum class Stop { Signal, ExitButton };
    struct Case {
        const char* what;
        Stop stop;
        int signal;
        bool afterTheWait;  // the toggle's own wait has given up; the name is still unanswered
    };
    const Case cases[] = {
        {"SIGTERM while the toggle waits for the name", Stop::Signal, SIGTERM, false},
        {"the exit button while the toggle waits for the name", Stop::ExitButton, 0, false},
        {"SIGHUP once the toggle has given the name up", Stop::Signal, SIGHUP, true},
    };
    quint16 port = 5931;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SilentResolver resolver;
        if (const std::string missing = unavailable(resolver); !missing.empty())
            GTEST_SKIP() << missing;
        ASSERT_TRUE(ServerProcess::waitForFreePorts({"127.0.0.250"})) << "the fixed ports stay taken";
        ServerProcess server;
        ASSERT_TRUE(GameFolderBuilder(server.programDir)
                        .configLines({"Dono", "clara", "Jogo", "", Unanswered})
                        .write());
        server.environment.insert("QT_QPA_PLATFORM", framebuffer({796, 578}, port));
        server.childSetup = resolver.childSetup();
        ASSERT_TRUE(server.start(QStringLiteral(TALEWYNHOST_PATH))) << server.output.toStdString();
        RemotePointer pointer;
        ASSERT_TRUE(pointer.connectTo(port++));

        // The internet toggle: "atv:" is to go to the directory, whose name is looked up first.
        ASSERT_TRUE(pointer.click({429, 31}));
        ASSERT_TRUE(resolver.waitForQuestion(10000)) << "the toggle looked no name up";
        if (c.afterTheWait)
            QThread::msleep(LookupWaitMs + 500);

        QElapsedTimer clock;
        clock.start();
        if (c.stop == Stop::Signal) {
            ASSERT_TRUE(server.stop(c.signal)) << "still running after " << clock.elapsed() << " ms";
        } else {
            ASSERT_TRUE(pointer.click({763, 48}));  // the exit button
            ASSERT_TRUE(server.process.waitForFinished(20000))
                << "still running after " << clock.elapsed() << " ms";
        }
        expectEndedAtOnce(server.process, clock.elapsed());
        // The withdrawal at the exit waited for the lookup of the same name still running.
        EXPECT_FALSE(resolver.waitForQuestion(0));

        const QStringList config = server.readFile(server.programDir + "config.ini");
        ASSERT_EQ(config.size(), 13);
        EXPECT_EQ(config[0], "Dono");
        EXPECT_TRUE(config[1].startsWith("@prot1:")) << config[1].toStdString();  // written anew
        EXPECT_EQ(config[4], Unanswered);
    }
}

namespace {

// The built client, in the silent resolver's namespace, its first activation run.
struct ClientUnderTest {
    QTemporaryDir dir;
    QString programDir;
    QProcess process;
    RemotePointer pointer;

    // Empty when it runs, else why not.
    std::string start(const SilentResolver& resolver, const QStringList& ini, quint16 screenPort)
    {
        if (!ServerProcess::waitForFreePorts({}))
            return "the fixed ports stay taken";
        programDir = dir.path() + "/programa/";
        QDir().mkpath(programDir);
        if (!QFile::copy(QStringLiteral(TALEWYN_PATH), programDir + "talewyn"))
            return "the client cannot be copied";
        LineFile::write(programDir + "jogo.ini", ini);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", dir.path() + "/config");
        environment.insert("QT_QPA_PLATFORM", framebuffer({780, 448}, screenPort));
        process.setProcessEnvironment(environment);
        process.setChildProcessModifier(resolver.childSetup());
        process.setWorkingDirectory(dir.path());
        process.start(programDir + "talewyn");
        if (!process.waitForStarted(10000))
            return "the client does not start";
        if (!pointer.connectTo(screenPort))
            return "no framebuffer to click";
        // The first activation has run once the client holds its game port.
        for (int tries = 0; tries < 100; ++tries) {
            QUdpSocket probe;
            if (!probe.bind(QHostAddress::AnyIPv4, Ports::ClientPort))
                return {};
            QThread::msleep(100);
        }
        return "the client holds no game port: " + process.readAllStandardError().toStdString();
    }

    // Sends SIGTERM, once the client is running still, and expects it to end at once.
    void terminateAtOnce()
    {
        // A process that has ended has no id: kill(0) would stop the test's own process group.
        ASSERT_GT(process.processId(), 0) << "the client has ended by itself";
        QElapsedTimer clock;
        clock.start();
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        ASSERT_TRUE(process.waitForFinished(20000)) << "still running";
        expectEndedAtOnce(process, clock.elapsed());
    }

    QStringList ini() const { return LineFile::read(programDir + "jogo.ini").lines; }
};

}  // namespace

TEST(StopDuringLookup, TheClientEndsAtOnceAndSavesWhileTheServerNameGoesUnanswered)
{
    SilentResolver resolver;
    if (const std::string missing = unavailable(resolver); !missing.empty())
        GTEST_SKIP() << missing;
    ClientUnderTest client;
    ASSERT_EQ(
        client.start(
            resolver,
            {"visitante", "segredo", "servidor.exemplo.test", "", "80", " ", "farol", "127.0.0.1:1/"}, 5941),
        "");

    // The connect button: "slc:" is to go to the server, whose name is looked up first.
    ASSERT_TRUE(client.pointer.click({486, 428}));
    ASSERT_TRUE(resolver.waitForQuestion(10000)) << "the connect button looked no name up";

    ASSERT_NO_FATAL_FAILURE(client.terminateAtOnce());

    const QStringList ini = client.ini();
    ASSERT_EQ(ini.size(), 8);
    EXPECT_TRUE(ini[1].startsWith("@prot1:")) << ini[1].toStdString();  // written anew
    EXPECT_EQ(ini[2], "servidor.exemplo.test");
}

TEST(StopDuringLookup, TheClientEndsAtOnceWhileADownloadWaitsForItsHostName)
{
    SilentResolver resolver;
    if (const std::string missing = unavailable(resolver); !missing.empty())
        GTEST_SKIP() << missing;
    ClientUnderTest client;
    ASSERT_EQ(
        client.start(resolver,
                     {"visitante", "segredo", "127.0.0.1", "", "80", " ", "farol", "arquivos.exemplo.test/"},
                     5942),
        "");
    // The game server is this test, at an address; the game files lie under a name.
    QUdpSocket gameServer;
    ASSERT_TRUE(gameServer.bind(QHostAddress::LocalHost, Ports::ServerPort));

    // The connect button sends to the server; its answer asks for a sound, a game file that is
    // downloaded first.
    ASSERT_TRUE(client.pointer.click({486, 428}));
    ASSERT_TRUE(gameServer.waitForReadyRead(10000)) << "the client sent nothing";
    QHostAddress from;
    quint16 fromPort = 0;
    QByteArray datagram(gameServer.pendingDatagramSize(), '\0');
    gameServer.readDatagram(datagram.data(), datagram.size(), &from, &fromPort);
    EXPECT_FALSE(resolver.waitForQuestion(0)) << "a name was looked up before the download";
    gameServer.writeDatagram(TextCodec::encode(Frames::buildServerFrame(MessageCode::Wav, "sino")), from,
                             fromPort);
    ASSERT_TRUE(resolver.waitForQuestion(10000)) << "the download looked no name up";

    ASSERT_NO_FATAL_FAILURE(client.terminateAtOnce());
    // The file was not had: nothing of it is left.
    EXPECT_FALSE(QFile::exists(client.programDir + "farol/sino.wav"));
    EXPECT_EQ(client.ini().value(7), "arquivos.exemplo.test/");
}
