// The run folder as the run command lays it out from this build, into a folder of the test's own:
// the visitor of the client's settings has its row in the registry, with its password and photo,
// and the built server takes it so.
#include "LineFile.h"
#include "PlayerSocket.h"
#include "ServerProcess.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString Visitor = QStringLiteral("127.0.0.2");
const QString Art = QStringLiteral(TALEWYN_DEMO_RUN_DIR "/");

// tools/lay-out.sh from this build into run; its output, with the exit code, in output.
bool layOut(const QString& run, QString* output)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("bash"), {QStringLiteral(TALEWYN_SOURCE_DIR "/tools/lay-out.sh"),
                                          QStringLiteral(TALEWYN_BUILD_DIR), run});
    const bool finished = script.waitForFinished(60000);
    *output = QString::fromLocal8Bit(script.readAll());
    return finished && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

QStringList visitorRows(const QString& run)
{
    return LineFile::read(run + QStringLiteral("/cadastro.txt"))
        .lines.filter(QRegularExpression("^,visitante,"));
}

}  // namespace

TEST(RunLayout, TheVisitorHasItsRowWithThePasswordOfItsSettingsAndItsPhoto)
{
    ASSERT_TRUE(ServerProcess::waitForFreePorts({Visitor, "127.0.0.250"})) << "the fixed ports stay taken";
    ServerProcess server;
    const QString run = QDir(server.programDir).absolutePath();
    // The build draws the demo's pictures into its run folder, where the layout finds them.
    for (const QString& name : QDir(Art).entryList({"*.jpg", "*.bmp", "*.wav"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(Art + name, run + "/" + name)) << name.toStdString();

    // 1. The first layout: the settings' new password is the registry's, with the photo.
    QString output;
    ASSERT_TRUE(layOut(run, &output)) << output.toStdString();
    const QString settings = run + "/cliente/jogo.ini";
    const QStringList ini = LineFile::read(settings).lines;
    ASSERT_EQ(ini.size(), 8) << output.toStdString();
    EXPECT_EQ(ini[0], "visitante");
    const QString password = ini[1];
    EXPECT_EQ(password.size(), 10);
    const QStringList rows = visitorRows(run);
    EXPECT_EQ(rows, QStringList{",visitante," + password +
                                ",,0,hall,!,,visitante:----------:0:0:0:0:0:0,31/12/2099,"});
    EXPECT_EQ(QFileInfo(run + "/cadastro.txt").permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    // The photo it names lies where the demo's web host serves the game's files: the strip's
    // bitmap and the player page's picture.
    EXPECT_EQ(QImage(Art + "web/farol/visitante.bmp", "BMP").size(), QSize(40, 50));
    EXPECT_EQ(QImage(Art + "web/farol/visitante.jpg", "JPEG").size(), QSize(201, 272));

    // 2. A later layout keeps the settings and the row; a visitor whom the server registered at its
    //    first message (a folder laid out before the visitor had a row) gets its photo.
    QStringList registry = LineFile::read(run + "/cadastro.txt").lines;
    registry.replaceInStrings(",visitante:----------:", ",:----------:");
    ASSERT_TRUE(LineFile::write(run + "/cadastro.txt", registry).ok);
    ASSERT_TRUE(layOut(run, &output)) << output.toStdString();
    EXPECT_FALSE(output.contains("password")) << output.toStdString();
    EXPECT_EQ(LineFile::read(settings).lines, ini);
    EXPECT_EQ(visitorRows(run), rows);

    // 3. The built server takes the visitor's first message with that password, and everyone in
    //    the place learns its photo.
    ASSERT_TRUE(server.start(QStringLiteral(TALEWYNHOST_PATH))) << server.output.toStdString();
    PlayerSocket visitante(Visitor);
    ASSERT_TRUE(visitante.bound());
    const QStringList answers = visitante.exchange("u/#visitante|" + password + "|slc:");
    EXPECT_TRUE(answers.contains("u/#who:visitante,visitante|...")) << answers.join(" / ").toStdString();
    EXPECT_TRUE(answers.value(0).startsWith("u/#ddj:0!hall||visitante:"))
        << answers.join(" / ").toStdString();
}
