// The demo game's positions on the scene of a window against the built server: the hall on entry,
// the garden with the key lying there, and the hall edited in the game with a link picture.
#include "ClientFakes.h"

#include "ClientCore.h"
#include "ClientWindow.h"
#include "CodePage.h"
#include "ConnectionStrip.h"
#include "FakeSecretStore.h"
#include "GamePage.h"
#include "LineFile.h"
#include "PictureButton.h"
#include "Ports.h"
#include "QtHttpFetcher.h"
#include "QtUdpEndpoint.h"
#include "SceneCanvas.h"
#include "ScenePictures.h"
#include "ServerProcess.h"
#include "SpriteButton.h"
#include "TestHttpServer.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString Demo = QStringLiteral(TALEWYN_DEMO_DIR "/");
const QString Art = QStringLiteral(TALEWYN_DEMO_RUN_DIR "/");

// A demo file as the repository keeps it (UTF-8, LF), by line.
QStringList demoLines(const QString& name)
{
    QFile file(Demo + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

struct DemoClient {
    QTemporaryDir dir;
    QString programDir = dir.path() + QStringLiteral("/");
    QtUdpEndpoint udp;
    QtHttpFetcher fetcher;
    FakeSecretStore secrets;
    FakeSoundBank sounds;
    FakeWavPlayer wav;
    ClientCore core;
    ClientWindow window{core};

    DemoClient()
        : core(programDir, Deployment{"127.0.0.1:1", ".talewyn.test", "diretorio.talewyn.test", "localhost"},
               ClientPlatform{udp,
                              [this](QString* error) {
                                  return udp.bind(Ports::ClientPort, error, QHostAddress("127.0.0.2"));
                              },
                              fetcher, secrets, sounds, wav})
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        window.FormActivate();
    }

    void press(QWidget* button)
    {
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
    }
    const QImage& tela() const { return window.gamePage->Tela->canvas(); }
};

// What Tela must show: the background, then each picture see-through at its point.
QImage expected(const QString& background, const QList<std::pair<QString, QPoint>>& pictures)
{
    QImage canvas(SceneCanvas::Size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    ScenePictures::drawOpaque(canvas, 0, 0, ScenePictures::loadJpeg(Art + background));
    for (const auto& [name, at] : pictures)
        ScenePictures::DrawTransparent(canvas, qint16(at.x()), qint16(at.y()), ScenePictures::loadBitmap(Art + name));
    return canvas;
}

}  // namespace

TEST(DemoScene, PositionsOfTheDemoShowWithTheirObjectsAndAnEditedLinkPicture)
{
    ASSERT_TRUE(ServerProcess::waitForFreePorts({"127.0.0.2", "127.0.0.250"})) << "the fixed ports stay taken";
    ServerProcess server;
    for (const QString& name : QDir(Demo).entryList(QDir::Files))
        server.writeFile(name, demoLines(name));
    QStringList registry = demoLines("cadastro.txt");
    registry[1].replace(",mestre,,", ",mestre,pw,");
    server.writeFile("cadastro.txt", registry);
    QStringList config = demoLines("config.ini");
    config[1] = "pw";
    server.writeFile("config.ini", config);
    ASSERT_TRUE(server.start(QStringLiteral(TALEWYNHOST_PATH))) << server.output.toStdString();

    TestHttpServer web;
    for (const QString& name : QDir(Art).entryList({"*.jpg", "*.bmp"}, QDir::Files)) {
        QFile file(Art + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        web.route("/farol/" + name.toUtf8(), {200, file.readAll()});
    }

    DemoClient mestre;
    // Object pictures are never fetched: they lie in the game's cache folder as the game's files
    // were installed with the client.
    const QString cache = mestre.programDir + "farol/";
    ASSERT_TRUE(QDir().mkpath(cache));
    for (const QString& name : demoLines(QStringLiteral("objetos.txt")))
        ASSERT_TRUE(QFile::copy(Art + name + ".bmp", cache + name + ".bmp")) << name.toStdString();
    ClientSettings& settings = mestre.core.settings();
    settings.Url = web.base();
    settings.Server = "127.0.0.1";
    settings.Nick = "mestre";
    settings.Senha = "pw";
    settings.Jogo = "farol";
    mestre.press(mestre.window.connectionStrip->Bs2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mestre.core.player().connected; }, 5000));
    const QImage hall = expected("hall.jpg", {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return mestre.tela() == hall; }, 5000));
    EXPECT_EQ(mestre.core.scene().ShownPosition(), "hall");
    const QString folder = QStringLiteral(TALEWYN_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(mestre.window.screenshot().save(folder + "/client-demo-hall.png"));

    // Out to the garden, where the key lies.
    SceneCanvas* tela = mestre.window.gamePage->Tela;
    QTest::mouseMove(tela, QPoint(250, 100));
    QTest::mouseClick(tela, Qt::LeftButton, {}, QPoint(250, 100));
    const QImage garden = expected("jardim.jpg", {{"chave.bmp", {3, 196}}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return mestre.tela() == garden; }, 5000));
    EXPECT_EQ(mestre.core.scene().ShownPosition(), "jardim");
    EXPECT_EQ(mestre.core.strips().PlaceObjectTable().record(1).name(), "chave");
    EXPECT_TRUE(mestre.window.screenshot().save(folder + "/client-demo-jardim.png"));

    // Back in the hall, the master gives the bell a picture: Ctrl+click on a position link opens
    // the hall in the code editor, and its save shows the picture at once and reaches the file.
    QTest::mouseMove(tela, QPoint(50, 150));
    QTest::mouseClick(tela, Qt::LeftButton, {}, QPoint(50, 150));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mestre.tela() == hall; }, 5000));
    QTest::mouseMove(tela, QPoint(100, 150));
    QTest::mouseClick(tela, Qt::LeftButton, Qt::ControlModifier, QPoint(100, 150));
    CodePage* editor = mestre.window.codePage;
    ASSERT_EQ(mestre.window.Abook1->currentIndex(), 4);
    QString text = editor->Memo3->toPlainText();
    text.replace("462 010 496 072 3 1 sino *", "462 010 496 072 3 1 sino luz.bmp");
    editor->Memo3->setPlainText(text);
    mestre.press(editor->Bx7);
    const QImage lit = expected("hall.jpg", {{"luz.bmp", {462, 10}}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return mestre.tela() == lit; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return server.readFile(server.programDir + "hall.txt").value(7).contains("luz.bmp"); }, 5000));
    EXPECT_TRUE(mestre.window.screenshot().save(folder + "/client-demo-hall-edited.png"));
}
