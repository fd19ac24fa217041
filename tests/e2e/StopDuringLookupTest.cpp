// The built programs stopped while a host name they look up goes unanswered: each is started in a
// mount namespace of its own whose resolver never answers, on the remote-framebuffer platform so
// that the test clicks its window, and must end at once, its files written, whatever the
// resolver does.
#include "LineFile.h"
#include "Ports.h"
#include "RemotePointer.h"
#include "ServerProcess.h"
#include "SilentResolver.h"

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

namespace {

// However slow the resolver, a stop ends the program within this. Under the address sanitizer
// the leak check at the end of the process adds a second or so.
#ifdef __SANITIZE_ADDRESS__
constexpr int StopLimitMs = 3500;
#else
constexpr int StopLimitMs = 2000;
#endif
// The programs give up waiting for a name after this (and then show the failure).
constexpr int LookupWaitMs = 3000;

const QString Unanswered = QStringLiteral("diretorio.exemplo.test");

QString framebuffer(QSize screen, quint16 port)
{
    return QStringLiteral("vnc:size=%1x%2:port=%3").arg(screen.width()).arg(screen.height()).arg(port);
}

// Empty when the programs can run on the remote-framebuffer platform, else why they cannot.
QString framebufferUnavailable()
{
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqvnc.so";
    return QFile::exists(plugin) ? QString() : "no remote-framebuffer platform for the programs: " + plugin;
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
        for (const QString& missing : {resolver.unavailable(), framebufferUnavailable()}) {
            if (!missing.isEmpty())
                GTEST_SKIP() << missing.toStdString();
        }
        ASSERT_TRUE(ServerProcess::waitForFreePorts({"127.0.0.250"})) << "the fixed ports stay taken";
        ServerProcess server;
        server.writeFile("config.ini", {"Dono", "clara", "Jogo", "", Unanswered});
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
        EXPECT_LT(clock.elapsed(), StopLimitMs);
        // The withdrawal at the exit waited for the lookup of the same name still running.
        EXPECT_FALSE(resolver.waitForQuestion(0));
        EXPECT_EQ(server.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(server.process.exitCode(), 0) << server.process.readAllStandardError().toStdString();

        const QStringList config = server.readFile(server.programDir + "config.ini");
        ASSERT_EQ(config.size(), 13);
        EXPECT_EQ(config[0], "Dono");
        EXPECT_TRUE(config[1].startsWith("@prot1:")) << config[1].toStdString();  // written anew
        EXPECT_EQ(config[4], Unanswered);
    }
}

TEST(StopDuringLookup, TheClientEndsAtOnceAndSavesWhileTheServerNameGoesUnanswered)
{
    SilentResolver resolver;
    for (const QString& missing : {resolver.unavailable(), framebufferUnavailable()}) {
        if (!missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
    }
    ASSERT_TRUE(ServerProcess::waitForFreePorts({})) << "the fixed ports stay taken";
    QTemporaryDir dir;
    const QString programDir = dir.path() + "/programa/";
    QDir().mkpath(programDir);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALEWYN_PATH), programDir + "talewyn"));
    LineFile::write(programDir + "jogo.ini", {"visitante", "segredo", "servidor.exemplo.test", "", "80", " ",
                                              "farol", "127.0.0.1:1/"});

    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", dir.path() + "/config");
    environment.insert("QT_QPA_PLATFORM", framebuffer({780, 448}, 5941));
    client.setProcessEnvironment(environment);
    client.setChildProcessModifier(resolver.childSetup());
    client.setWorkingDirectory(dir.path());
    client.start(programDir + "talewyn");
    ASSERT_TRUE(client.waitForStarted(10000));
    RemotePointer pointer;
    ASSERT_TRUE(pointer.connectTo(5941));
    // The first activation has run once the client holds its game port.
    bool holding = false;
    for (int tries = 0; tries < 100 && !holding; ++tries) {
        QUdpSocket probe;
        holding = !probe.bind(QHostAddress::AnyIPv4, Ports::ClientPort);
        if (!holding)
            QThread::msleep(100);
    }
    ASSERT_TRUE(holding) << client.readAllStandardError().toStdString();

    // The connect button: "slc:" is to go to the server, whose name is looked up first.
    ASSERT_TRUE(pointer.click({486, 428}));
    ASSERT_TRUE(resolver.waitForQuestion(10000)) << "the connect button looked no name up";

    ASSERT_GT(client.processId(), 0) << "the client has ended by itself";
    QElapsedTimer clock;
    clock.start();
    ::kill(static_cast<pid_t>(client.processId()), SIGTERM);
    ASSERT_TRUE(client.waitForFinished(20000)) << "still running after " << clock.elapsed() << " ms";
    EXPECT_LT(clock.elapsed(), StopLimitMs);
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();

    const QStringList ini = LineFile::read(programDir + "jogo.ini").lines;
    ASSERT_EQ(ini.size(), 8);
    EXPECT_TRUE(ini[1].startsWith("@prot1:")) << ini[1].toStdString();  // written anew
    EXPECT_EQ(ini[2], "servidor.exemplo.test");
}
