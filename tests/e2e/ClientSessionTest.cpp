// The client over real UDP on loopback: its window against the built server program (the demo
// game's positions on its scene among them), and the built client program stopped by a signal.
#include "ClientOnLoopback.h"
#include "DemoServer.h"
#include "DemoWeb.h"

#include "ClientCore.h"
#include "ClientWindow.h"
#include "FakeSecretStore.h"
#include "GameFolderBuilder.h"
#include "LineFile.h"
#include "PictureButton.h"
#include "PlayerDetails.h"
#include "PlayerSocket.h"
#include "Ports.h"
#include "QtHttpFetcher.h"
#include "QtUdpEndpoint.h"
#include "RegistryRow.h"
#include "SceneCanvas.h"
#include "ScenePictures.h"
#include "ServerProcess.h"
#include "SmallDisk.h"
#include "SpriteButton.h"
#include "TestHttpServer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Whether some socket of this network holds the UDP port (on the IPv4 address given, else on
// any), read from the kernel's socket table. A probe that binds the port to find out would hold it
// itself for that moment, and a client binding it then would find it taken.
bool udpPortHeld(quint16 port, const QString& address = QString())
{
    QFile table(QStringLiteral("/proc/net/udp"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    QByteArray ending = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    if (!address.isEmpty()) {
        // The table writes the address's bytes in the machine's order: 127.0.0.3 is 0300007F.
        QByteArray bytes;
        for (const QString& group : address.split(u'.'))
            bytes.prepend(char(group.toInt()));
        ending = bytes.toHex().toUpper() + ending;
    }
    const QList<QByteArray> rows = table.readAll().split('\n');
    // Each row after the heading: slot, then the local address as hex address:port.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QList<QByteArray> fields = rows[i].simplified().split(' ');
        if (fields.size() > 1 && fields[1].endsWith(ending))
            return true;
    }
    return false;
}

}  // namespace

TEST(ClientSession, TheWindowConnectsToTheBuiltServerAndDisconnects)
{
    ASSERT_TRUE(ServerProcess::waitForFreePorts({"127.0.0.2", "127.0.0.3", "127.0.0.250"}))
        << "the fixed ports stay taken";
    ServerProcess server;
    ASSERT_TRUE(GameFolderBuilder(server.programDir)
                    .config()
                    .registry()
                    .rules({"0", "Seja gentil."})
                    .element("hall", {"hall.jpg", "", "", "5"})
                    .write());
    ASSERT_TRUE(server.start(QStringLiteral(TALEWYNHOST_PATH))) << server.output.toStdString();
    PlayerSocket bia(QStringLiteral("127.0.0.3"));
    ASSERT_TRUE(bia.bound());
    bia.exchange("u/#Bia|pw|slc:");

    // The web host of the game's pictures: the entry shows the hall's background.
    TestHttpServer web;
    QImage hall(502, 237, QImage::Format_RGB32);
    hall.fill(QColor(0, 0, 200));
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    ASSERT_TRUE(hall.save(&jpeg, "JPG"));
    web.route("/farol/hall.jpg", {200, jpeg.data()});

    ClientOnLoopback ana(QStringLiteral("127.0.0.2"));
    ana.core.settings().Url = web.base();
    ana.core.settings().Server = "127.0.0.1";
    ana.core.settings().Nick = "João";  // Windows-1252 on the wire: the server lists the same nick
    ana.core.settings().Senha = "pw";
    ana.core.settings().Jogo = "farol";
    // Every send empties the status line, and the window's activation may send "fc+:" at any
    // moment: the texts shown are kept as they come.
    QStringList shown;
    QObject::connect(&ana.core.status(), &ClientStatus::textChanged,
                     [&](const QString& text) { shown << text; });
    ana.press(ana.sprite("Bs2"));
    EXPECT_TRUE(ana.lampShows(ana.label("L1")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ana.core.player().connected; }, 5000));
    EXPECT_TRUE(ana.lampShows(ana.label("L2")));
    EXPECT_EQ(ana.notebook("Abook")->currentIndex(), 1);
    EXPECT_EQ(ana.core.player().place, "hall");
    const SceneCanvas& tela = *ana.control<SceneCanvas>("Tela");
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela.canvas().pixelColor(250, 100).red() < 50; }, 5000));
    EXPECT_EQ(ana.core.scene().ShownPosition(), "hall");
    // The download of the background follows the entry's text on the status line.
    EXPECT_TRUE(shown.contains("Conectado ao jogo farol")) << shown.join(" / ").toStdString();
    EXPECT_EQ(bia.drain().filter("lst").last(), "u/#lst:0!Bia|0!João|...");

    ana.press(ana.sprite("Bs2"));
    EXPECT_TRUE(ana.lampShows(ana.label("L0")));
    EXPECT_FALSE(ana.core.player().connected);
    // The server let João go: Bia sees him leave.
    EXPECT_EQ(bia.drain().filter("lst").value(0), "u/#lst:0!Bia|...");
}

TEST(ClientSession, AMastersAlterationAndAnEditedActionReachTheServersFiles)
{
    ASSERT_TRUE(ServerProcess::waitForFreePorts({"127.0.0.2", "127.0.0.250"}))
        << "the fixed ports stay taken";
    ServerProcess server;
    const RegistryRow master{.nick = "Chefe", .level = "9", .atrib = QString(Atrib::MainMasterAtrib)};
    ASSERT_TRUE(GameFolderBuilder(server.programDir)
                    .config()
                    .players({master, {.nick = "Ana", .password = "segredo"}})
                    .rules({"0", "Seja gentil."})
                    .position("hall", {"hall.jpg", "", "", "5"})
                    .position("torre", {"torre.jpg", "", "", "5"})
                    .action("porta", {"5", " msg A porta range."})
                    .write());
    ASSERT_TRUE(server.start(QStringLiteral(TALEWYNHOST_PATH))) << server.output.toStdString();

    ClientOnLoopback chefe(QStringLiteral("127.0.0.2"));
    chefe.core.settings().Server = "127.0.0.1";
    chefe.core.settings().Nick = "Chefe";
    chefe.core.settings().Senha = "pw";
    chefe.press(chefe.sprite("Bs2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return chefe.core.player().connected; }, 5000));

    // The master opens Ana's page, moves her to the tower and sends the alteration.
    chefe.core.playerDetails().pickPlayer("Ana");
    ASSERT_TRUE(QTest::qWaitFor([&] { return chefe.edit("Edit4")->text() == "segredo"; }, 5000));
    QLineEdit* edit7 = chefe.edit("Edit7");
    edit7->setFocus();
    QTest::keyClick(edit7, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit7, "torre");
    chefe.press(chefe.button("Bx4"));
    const auto anaRow = [&] {
        return server.readFile(server.programDir + "cadastro.txt").filter(",Ana,").value(0);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return anaRow().contains(",torre,"); }, 5000))
        << anaRow().toStdString();
    const RegistryRow moved{.nick = "Ana", .password = "segredo", .place = "torre"};
    EXPECT_EQ(anaRow(), moved.line());

    // The action asked for, edited and saved: only its file changes.
    chefe.core.editSession().requestAction("porta");
    auto* memo3 = chefe.control<QPlainTextEdit>("Memo3");
    ASSERT_TRUE(QTest::qWaitFor([&] { return chefe.notebook("Abook1")->currentIndex() == 4; }, 5000));
    memo3->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo3, " msg Fechou.");
    chefe.press(chefe.button("Bx7"));
    const QStringList edited{"5", " msg A porta range.", " msg Fechou."};
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return server.readFile(server.programDir + "porta.txt") == edited; }, 5000));
    EXPECT_EQ(server.readFile(server.programDir + "hall.txt"), QStringList({"hall.jpg", "", "", "5"}));
    EXPECT_EQ(server.readFile(server.programDir + "torre.txt"), QStringList({"torre.jpg", "", "", "5"}));
}

TEST(ClientSession, PositionsOfTheDemoShowWithTheirObjectsAndAnEditedLinkPicture)
{
    ASSERT_TRUE(ServerProcess::waitForFreePorts({"127.0.0.2", "127.0.0.250"})) << "the fixed ports stay taken";
    ServerProcess server;
    DemoServer::layOut(server, {{"mestre", "pw"}});
    ASSERT_TRUE(server.start(QStringLiteral(TALEWYNHOST_PATH))) << server.output.toStdString();

    DemoWeb web;
    ClientOnLoopback mestre(QStringLiteral("127.0.0.2"));
    ASSERT_TRUE(web.serve(mestre, "mestre", "pw"));
    mestre.press(mestre.sprite("Bs2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mestre.core.player().connected; }, 5000));
    const SceneCanvas* const tela = mestre.control<SceneCanvas>("Tela");
    const QImage hall = DemoWeb::scene("hall.jpg", {DemoWeb::Chart});
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela->canvas() == hall; }, 5000));
    EXPECT_EQ(mestre.core.scene().ShownPosition(), "hall");
    const QString folder = QStringLiteral(TALEWYN_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(mestre.window.screenshot().save(folder + "/client-demo-hall.png"));

    // Out to the garden, where the key lies.
    QTest::mouseMove(mestre.control<SceneCanvas>("Tela"), QPoint(250, 100));
    QTest::mouseClick(mestre.control<SceneCanvas>("Tela"), Qt::LeftButton, {}, QPoint(250, 100));
    const QImage garden = DemoWeb::scene("jardim.jpg", {{"chave.bmp", {3, 196}}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela->canvas() == garden; }, 5000));
    EXPECT_EQ(mestre.core.scene().ShownPosition(), "jardim");
    EXPECT_EQ(mestre.core.strips().PlaceObjectTable().record(1).name(), "chave");
    EXPECT_TRUE(mestre.window.screenshot().save(folder + "/client-demo-jardim.png"));

    // Back in the hall, the master gives the bell a picture: Ctrl+click on a position link opens
    // the hall in the code editor, and its save shows the picture at once and reaches the file.
    QTest::mouseMove(mestre.control<SceneCanvas>("Tela"), QPoint(50, 150));
    QTest::mouseClick(mestre.control<SceneCanvas>("Tela"), Qt::LeftButton, {}, QPoint(50, 150));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela->canvas() == hall; }, 5000));
    QTest::mouseMove(mestre.control<SceneCanvas>("Tela"), QPoint(100, 150));
    QTest::mouseClick(mestre.control<SceneCanvas>("Tela"), Qt::LeftButton, Qt::ControlModifier,
                      QPoint(100, 150));
    auto* memo3 = mestre.control<QPlainTextEdit>("Memo3");
    ASSERT_EQ(mestre.notebook("Abook1")->currentIndex(), 4);
    QString text = memo3->toPlainText();
    text.replace("462 010 496 072 3 1 sino *", "462 010 496 072 3 1 sino luz.bmp");
    memo3->setPlainText(text);
    mestre.press(mestre.button("Bx7"));
    const QImage lit = DemoWeb::scene("hall.jpg", {DemoWeb::Chart, {"luz.bmp", {462, 10}}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return tela->canvas() == lit; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return server.readFile(server.programDir + "hall.txt").value(7).contains("luz.bmp"); }, 5000));
    EXPECT_TRUE(mestre.window.screenshot().save(folder + "/client-demo-hall-edited.png"));
}

// The player page of the own player follows what the player carries: each "ddj" of a take or a
// drop renews its objects field and the player strip. Another player's page keeps the last "inf".
TEST(ClientSession, TheOwnPageFollowsEveryTakeAndDropAndAnotherPlayersPageKeepsItsData)
{
    ASSERT_TRUE(ServerProcess::waitForFreePorts({"127.0.0.2", "127.0.0.250"}))
        << "the fixed ports stay taken";
    ServerProcess server;
    DemoServer::layOut(server, {{"mestre", "farol"}}, {{"mestre", "jardim"}});
    ASSERT_TRUE(server.start(QStringLiteral(TALEWYNHOST_PATH))) << server.output.toStdString();
    DemoWeb web;
    CoreOnLoopback mestre(QStringLiteral("127.0.0.2"));
    ASSERT_TRUE(web.serve(mestre, "mestre", "farol"));
    ClientCore& core = mestre.core;
    PlayerDetails& page = core.playerDetails();
    page.setPageShown([] { return true; });
    core.connection().connectOrDisconnect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return core.player().connected; }, 5000));
    const auto carried = [&](const QString& objects, const QString& strip) {
        return QTest::qWaitFor(
            [&] {
                return core.player().objects == objects && page.fields().objects == objects &&
                       core.strips().PlayerObjectTable().record(1).name() == strip;
            },
            5000);
    };

    // Her own page, then the key of the garden taken and left again.
    page.pickPlayer("mestre");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.fields().place == "jardim"; }, 5000));
    core.transport().SendToServer("peg:chave");
    EXPECT_TRUE(carried("chave:", "chave"));
    core.transport().SendToServer("slt:chave");
    EXPECT_TRUE(carried("", ""));
    EXPECT_TRUE(page.fields().objects.isEmpty());

    // Another player's page: her own take leaves that page as its "inf" filled it.
    page.pickPlayer("marinheira");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.fields().place == "cais"; }, 5000));
    core.transport().SendToServer("peg:chave");
    ASSERT_TRUE(QTest::qWaitFor([&] { return core.player().objects == "chave:"; }, 5000));
    // An "obj" asked for at that "ddj" would be answered before a request sent after it.
    core.transport().SendToServer("obp:livro");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return core.strips().PlaceObjectTable().record(1).name() == "livro"; }, 5000));
    EXPECT_EQ(page.fields().objects, "");
    EXPECT_EQ(page.fields().nick, "marinheira");
    EXPECT_EQ(core.strips().PlayerObjectTable().record(1).name(), "");
}

TEST(ClientProgram, StoppedByASignalItWritesItsFiles)
{
    ASSERT_TRUE(ServerProcess::waitForFreePorts({})) << "the fixed ports stay taken";
    QTemporaryDir dir;
    const QString programDir = dir.path() + "/programa/";
    QDir().mkpath(programDir);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALEWYN_PATH), programDir + "talewyn"));
    LineFile::write(programDir + "jogo.ini",
                    {"visitante", "segredo", "localhost", "", "80", " ", "farol", "127.0.0.1:1/"});
    LineFile::write(programDir + "jogos.txt", {"farol           visitante,segredo"});

    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", dir.path() + "/config");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    client.setProcessEnvironment(environment);
    client.setWorkingDirectory(dir.path());
    client.start(programDir + "talewyn");
    ASSERT_TRUE(client.waitForStarted(10000));
    // The first activation has run once the client holds its game port.
    const bool holding = QTest::qWaitFor([] { return udpPortHeld(Ports::ClientPort); }, 10000);
    ASSERT_TRUE(holding) << client.readAllStandardError().toStdString();

    // A process that has ended has no id: kill(0) would stop the test's own process group.
    ASSERT_GT(client.processId(), 0) << "the client has ended by itself";
    ::kill(static_cast<pid_t>(client.processId()), SIGTERM);
    ASSERT_TRUE(client.waitForFinished(20000));
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();

    const QStringList ini = LineFile::read(programDir + "jogo.ini").lines;
    ASSERT_EQ(ini.size(), 8);
    EXPECT_EQ(ini[0], "visitante");
    EXPECT_TRUE(ini[1].startsWith("@prot1:")) << ini[1].toStdString();
    EXPECT_EQ(ini.mid(2), (QStringList{"localhost", "", "80", " ", "farol", "127.0.0.1:1/"}));
    EXPECT_TRUE(LineFile::read(programDir + "jogos.txt")
                    .lines.value(0)
                    .startsWith("farol           visitante,@prot1:"));
    EXPECT_TRUE(QFile::exists(programDir + "jogadores.txt"));
    EXPECT_EQ(QFileInfo(programDir + "jogo.ini").permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST(ClientProgram, StoppedOnAFullDiskItSaysWhatItCouldNotWriteAndEndsWithAStatusNot0)
{
    ASSERT_TRUE(ServerProcess::waitForFreePorts({})) << "the fixed ports stay taken";
    QTemporaryDir dir;
    const QString programDir = dir.path() + "/programa/";
    QDir().mkpath(programDir);
    // The client's folder on a disk of its own: the program (copied into it) and a little room.
    SmallDisk disk(programDir, QFileInfo(QStringLiteral(TALEWYN_PATH)).size() + 2 * 1024 * 1024);
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALEWYN_PATH), programDir + "talewyn"));
    const QStringList ini{"visitante", "segredo", "localhost", "", "80", " ", "farol", "127.0.0.1:1/"};
    LineFile::write(programDir + "jogo.ini", ini);

    const auto run = [&](bool full) {
        QProcess client;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", dir.path() + "/config");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        client.setProcessEnvironment(environment);
        client.setWorkingDirectory(dir.path());
        client.start(programDir + "talewyn");
        EXPECT_TRUE(client.waitForStarted(10000));
        EXPECT_TRUE(QTest::qWaitFor([] { return udpPortHeld(Ports::ClientPort); }, 10000))
            << client.readAllStandardError().toStdString();
        if (full) {
            EXPECT_TRUE(disk.fill());
        }
        // A process that has ended has no id: kill(0) would stop the test's own process group.
        EXPECT_GT(client.processId(), 0) << "the client has ended by itself";
        if (client.processId() > 0)
            ::kill(static_cast<pid_t>(client.processId()), SIGTERM);
        EXPECT_TRUE(client.waitForFinished(20000));
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
        disk.free();
        return std::pair{client.exitCode(), QString::fromLocal8Bit(client.readAllStandardError())};
    };

    const auto [fullCode, fullErrors] = run(true);
    EXPECT_EQ(fullCode, 1);
    EXPECT_TRUE(fullErrors.contains("Não foi possível gravar " + programDir + "jogo.ini: "))
        << fullErrors.toStdString();
    EXPECT_EQ(LineFile::read(programDir + "jogo.ini").lines, ini) << "the old file is whole";

    const auto [code, errors] = run(false);
    EXPECT_EQ(code, 0) << errors.toStdString();
    EXPECT_TRUE(LineFile::read(programDir + "jogo.ini").lines.value(1).startsWith("@prot1:"));
}

// The built client binds its game socket on the address that its folder's rede.ini names, so that a
// second player's client on the same machine takes another.
TEST(ClientProgram, ItsGameSocketTakesTheAddressItsFolderNames)
{
    ASSERT_TRUE(ServerProcess::waitForFreePorts({"127.0.0.3"})) << "the fixed ports stay taken";
    QTemporaryDir dir;
    const QString programDir = dir.path() + "/programa/";
    QDir().mkpath(programDir);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALEWYN_PATH), programDir + "talewyn"));
    LineFile::write(programDir + "jogo.ini",
                    {"viajante", "segredo", "localhost", "", "80", " ", "farol", "127.0.0.1:1/"});
    LineFile::write(programDir + "rede.ini", {"127.0.0.3"});

    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", dir.path() + "/config");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    client.setProcessEnvironment(environment);
    client.start(programDir + "talewyn");
    ASSERT_TRUE(client.waitForStarted(10000));
    const bool holding = QTest::qWaitFor([] { return udpPortHeld(Ports::ClientPort, "127.0.0.3"); }, 10000);
    EXPECT_TRUE(holding) << client.readAllStandardError().toStdString();
    EXPECT_FALSE(udpPortHeld(Ports::ClientPort, "0.0.0.0"));  // not every address

    ASSERT_GT(client.processId(), 0) << "the client has ended by itself";
    ::kill(static_cast<pid_t>(client.processId()), SIGTERM);
    ASSERT_TRUE(client.waitForFinished(20000));
    EXPECT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
}
