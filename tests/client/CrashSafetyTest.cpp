// Crash safety of the client's files: a child that saves jogo.ini, jogos.txt and jogadores.txt and
// fetches the game's files into its cache, round after round, is killed (SIGKILL) at moments drawn
// from a fixed seed. After every kill each data file is a whole file of one round, and every game
// file that lies in the cache under its own name is the whole file: the next start, which takes
// every cached copy as fresh, never uses half a download. The next start also clears what the
// killed saves and downloads left behind.
#include "ClientSettings.h"
#include "CrashRounds.h"
#include "FakeSecretStore.h"
#include "JogoIni.h"
#include "JogosFile.h"
#include "LineFile.h"
#include "QtPrinters.h"
#include "TestHttpServer.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <random>

namespace {

void serveFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QStringList linesOf(const QString& path)
{
    return LineFile::read(path).lines;
}

// The files a kill may leave beside the targets: the saves' temporary files.
QStringList temporaries(const QString& folder)
{
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (LineFile::isTemporaryName(name))
            names << name;
    }
    return names;
}

class CrashSafety : public testing::Test {
protected:
    TestHttpServer web;
    QTemporaryDir dir;
    QString programDir = dir.path() + u'/';
    QString cacheDir = programDir + QStringLiteral("farol/");
    FakeSecretStore secrets;

    CrashSafety()
    {
        // Slow enough that a kill often lands in the middle of a body.
        for (const CrashRounds::GameFile& file : CrashRounds::gameFiles())
            web.route("/farol/" + file.name.toLatin1(), {200, file.bytes, 4096, 2});
    }

    // Runs the child and keeps serving until it ends or, when killAfter is given, kills it then.
    void runChild(const QStringList& extra, int killAfter)
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(TALEWYN_SAVE_LOOP), QStringList{programDir, web.base()} + extra);
        ASSERT_TRUE(child.waitForStarted());
        if (killAfter >= 0) {
            serveFor(killAfter);
            ASSERT_EQ(child.state(), QProcess::Running) << "the save loop ended by itself";
            ::kill(pid_t(child.processId()), SIGKILL);
        }
        while (child.state() != QProcess::NotRunning)
            serveFor(5);
        if (killAfter < 0) {
            ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
            ASSERT_EQ(child.exitCode(), 0);
        }
    }

    void expectWholeDataFiles()
    {
        if (QFile::exists(programDir + JogoIni::FileName)) {
            EXPECT_EQ(linesOf(programDir + JogoIni::FileName).size(), ClientSettings::LineCount);
            ClientSettings settings;
            EXPECT_EQ(JogoIni::read(programDir + JogoIni::FileName, settings, secrets), LineFile::ReadStatus::Ok);
            const int round = settings.Nick.section(u'-', 1).toInt();
            EXPECT_EQ(settings.Nick, CrashRounds::nick(round));
            EXPECT_EQ(settings.Senha, CrashRounds::password(round));
            EXPECT_EQ(settings.Server, CrashRounds::server(round));
            EXPECT_EQ(settings.Jogo, "farol");
        }
        const QStringList jogadores = linesOf(programDir + QStringLiteral("jogadores.txt"));
        if (!jogadores.isEmpty()) {
            EXPECT_GE(CrashRounds::roundOf(jogadores, CrashRounds::jogadores), 0) << "jogadores.txt is not whole";
        }
        QStringList jogos;
        for (const QString& line : linesOf(programDir + JogosFile::FileName))
            jogos << JogosFile::unprotectLine(line, secrets);
        if (!jogos.isEmpty()) {
            EXPECT_GE(CrashRounds::roundOf(jogos, CrashRounds::jogos), 0) << "jogos.txt is not whole";
        }
    }

    // What the next start would take as the game's files. Returns how many were missing.
    int expectWholeGameFiles()
    {
        int missing = 0;
        for (const CrashRounds::GameFile& file : CrashRounds::gameFiles()) {
            QFile copy(cacheDir + file.name);
            if (!copy.open(QIODevice::ReadOnly)) {
                ++missing;
                continue;
            }
            EXPECT_TRUE(copy.readAll() == file.bytes) << file.name.toStdString() << " is not whole";
        }
        return missing;
    }
};

}  // namespace

TEST_F(CrashSafety, AKillAtAnyMomentLeavesEveryFileWholeAndNoHalfDownloadForTheNextStart)
{
    std::mt19937 dice(1911);
    std::uniform_int_distribution<int> moment(5, 600);
    int cutDownloads = 0;
    int cutSaves = 0;
    for (int kill = 0; kill < 14; ++kill) {
        SCOPED_TRACE(kill);
        runChild({}, moment(dice));
        expectWholeDataFiles();
        // A kill inside a download leaves its temporary file beside the copy it was to replace.
        if (expectWholeGameFiles() > 0 || !temporaries(cacheDir).isEmpty())
            ++cutDownloads;
        cutSaves += int(temporaries(programDir).size());

        runChild({QStringLiteral("start")}, -1);
        EXPECT_EQ(temporaries(programDir), QStringList{});
        EXPECT_EQ(QDir(cacheDir).entryList(QDir::Files | QDir::Hidden).size(),
                  3 - expectWholeGameFiles());  // nothing but whole game files in the cache
    }
    // The seed makes some kills fall inside a download: the file it was replacing is the whole old
    // copy (or none), never half the new one.
    EXPECT_GT(cutDownloads, 0);
    std::printf("kills inside a download: %d, inside a save: %d\n", cutDownloads, cutSaves);
}
