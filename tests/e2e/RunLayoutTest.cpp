// The run folder as the run command lays it out from this build, into a folder of the test's own:
// the visitor of the client's settings has its row in the registry, with its password and photo,
// and the built server takes it so; a second player gets a folder, an address and a row of its own.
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

// tools/lay-out.sh from this build into run, with the switches given; its output, with the exit
// code, in output.
bool layOut(const QString& run, QString* output, const QStringList& switches = {})
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("bash"), QStringList{QStringLiteral(TALEWYN_SOURCE_DIR "/tools/lay-out.sh"),
                                                     QStringLiteral(TALEWYN_BUILD_DIR), run} +
                                             switches);
    const bool finished = script.waitForFinished(60000);
    *output = QString::fromLocal8Bit(script.readAll());
    return finished && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

QStringList rowsOf(const QString& run, const QString& nick)
{
    return LineFile::read(run + QStringLiteral("/cadastro.txt"))
        .lines.filter(QRegularExpression("^," + nick + ","));
}

QStringList visitorRows(const QString& run)
{
    return rowsOf(run, QStringLiteral("visitante"));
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

TEST(RunLayout, ASecondPlayerHasAFolderAnAddressAndARowOfItsOwn)
{
    const QString traveller = QStringLiteral("127.0.0.2");
    ASSERT_TRUE(ServerProcess::waitForFreePorts({traveller, "127.0.0.250"})) << "the fixed ports stay taken";
    ServerProcess server;
    const QString run = QDir(server.programDir).absolutePath();
    for (const QString& name : QDir(Art).entryList({"*.jpg", "*.bmp", "*.wav"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(Art + name, run + "/" + name)) << name.toStdString();

    // Both clients, each on an address of its own; the traveller's settings and row.
    QString output;
    ASSERT_TRUE(layOut(run, &output, {"--second-player"})) << output.toStdString();
    EXPECT_EQ(LineFile::read(run + "/cliente/rede.ini").lines, QStringList{"127.0.0.1"});
    EXPECT_EQ(LineFile::read(run + "/cliente2/rede.ini").lines, QStringList{traveller});
    const QStringList ini = LineFile::read(run + "/cliente2/jogo.ini").lines;
    ASSERT_EQ(ini.size(), 8) << output.toStdString();
    EXPECT_EQ(ini[0], "viajante");
    const QString password = ini[1];
    EXPECT_EQ(password.size(), 10);
    EXPECT_EQ(ini.mid(2), LineFile::read(run + "/cliente/jogo.ini").lines.mid(2));  // the same game
    EXPECT_EQ(
        rowsOf(run, "viajante"),
        QStringList{",viajante," + password + ",,0,hall,!,,viajante:----------:0:0:0:0:0:0,31/12/2099,"});
    EXPECT_EQ(visitorRows(run).size(), 1);
    EXPECT_TRUE(QFile::exists(run + "/cliente2/talewyn"));
    EXPECT_TRUE(QFile::exists(run + "/cliente2/farol/chave.bmp"));
    EXPECT_EQ(QImage(Art + "web/farol/viajante.bmp", "BMP").size(), QSize(40, 50));
    EXPECT_EQ(QImage(Art + "web/farol/viajante.jpg", "JPEG").size(), QSize(201, 272));

    // The built server takes the traveller's first message with that password.
    ASSERT_TRUE(server.start(QStringLiteral(TALEWYNHOST_PATH))) << server.output.toStdString();
    PlayerSocket viajante(traveller);
    ASSERT_TRUE(viajante.bound());
    const QStringList answers = viajante.exchange("u/#viajante|" + password + "|slc:");
    EXPECT_TRUE(answers.value(0).startsWith("u/#ddj:0!hall||viajante:")) << answers.join(" / ").toStdString();
    ASSERT_TRUE(server.stop());

    // Laid out again for one player, the visitor's client binds every address again; the
    // traveller keeps its folder and row.
    ASSERT_TRUE(layOut(run, &output)) << output.toStdString();
    EXPECT_FALSE(QFile::exists(run + "/cliente/rede.ini"));
    EXPECT_EQ(LineFile::read(run + "/cliente2/jogo.ini").lines, ini);
    EXPECT_EQ(rowsOf(run, "viajante").size(), 1);
}
