// Pictures of the window into the build folder, to be looked at: the settings page, the game page
// after the first "ddj", a pressed sprite button and the status line during a download.
#include "ClientWindowFixture.h"

#include "ChatStrip.h"
#include "LineFile.h"
#include "SkinLayout.h"

#include <QDir>
#include <QPainter>

namespace {

class Screenshots : public ClientWindowFixture {
public:
    QString folder = QStringLiteral(TALEWYN_SCREENSHOT_DIR);

    void shoot(const char* name, const QRect& part = QRect(), int scale = 1)
    {
        QCoreApplication::processEvents();
        ASSERT_TRUE(QDir().mkpath(folder));
        QImage shot = window->screenshot();
        if (part.isValid())
            shot = shot.copy(part).scaled(part.size() * scale);
        const QString path = folder + "/client-" + name + ".png";
        ASSERT_TRUE(shot.save(path)) << path.toStdString();
    }
};

}  // namespace

TEST_F(Screenshots, OfThePagesAButtonAndADownload)
{
    LineFile::write(programDir + "jogo.ini",
                    {"visitante", "segredo", "farol.talewyn.test", "", "80", " ", "farol", web.base()});
    LineFile::write(programDir + "jogos.txt", {"farol           visitante,segredo", "zorv            ana,x"});
    open();
    shoot("page0");

    connectable();
    settings().Jogo = "farol";
    enterGame();
    shoot("page1-after-ddj");
    window->showPages(ClientWindow::PlayerPageIndex);
    shoot("page3-empty");
    window->showPages(ClientWindow::GamePageIndex);

    QTest::mousePress(window->chatStrip->Email, Qt::LeftButton, {}, QPoint(5, 5));
    shoot("sprite-pressed", SkinLayout::Email.adjusted(-30, -30, 30, 30), 4);
    QTest::mouseRelease(window->chatStrip->Email, Qt::LeftButton, {}, QPoint(5, 5));

    // The status line while a body arrives: lamp lime, the gauge part-filled, the text.
    web.route("/farol/mar.jpg", {200, QByteArray(4000, 'x'), 1000, 40});
    bool shot = false;
    QObject::connect(&fetcher, &HttpFetcher::documentData, window.get(), [&](qint64 received, qint64) {
        if (!shot && received >= 2000) {
            shot = true;
            shoot("download-status", QRect(460, 405, 310, 43), 3);
        }
    });
    EXPECT_TRUE(core->cache().EnsureGameFile(core->cache().gameFileCache(), "mar.jpg"));
    EXPECT_TRUE(shot);
}

TEST_F(Screenshots, OfWhoIsHereTheOnlineListThePlayerPageAndTheEditor)
{
    open();
    connectable();
    settings().Jogo = "farol";
    settings().Nick = "ana";
    enterGame();
    const QString cache = core->cache().gameFileCache();
    QDir().mkpath(cache);

    // Seven players in the place, six of them on the strip.
    QString who;
    for (int k = 0; k < 7; ++k) {
        QImage photo(40, 50, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv(k * 50, 160, 220));
        QPainter p(&photo);
        p.setBrush(QColor(240, 210, 180));
        p.drawEllipse(10, 8, 20, 24);
        p.drawRect(6, 34, 28, 16);
        p.end();
        photo.save(cache + QStringLiteral("p%1.bmp").arg(k), "BMP");
        who += QStringLiteral("p%1,jogador%1|").arg(k);
    }
    receive("u/#who:" + who + "...");
    QString lst;
    for (int level = 0; level <= 9; ++level)
        lst += QStringLiteral("%1%2nivel%1|").arg(level).arg(level % 3 == 1 ? "-" : "!");
    receive("u/#lst:" + lst + "...");
    shoot("who-and-online-list");

    // The page filled for a level "9" viewer, with a photo.
    QImage picture(201, 272, QImage::Format_RGB32);
    picture.fill(QColor(90, 110, 150));
    picture.save(cache + "ana.jpg", "JPEG", 90);
    core->playerDetails().pickPlayer("ana");
    receive("u/#inf:3-torre|chave:livro:|ana:*-*--**---:12:7:100:3:4:2|segredo");
    receive("u/#ttj:42");
    shoot("page3-filled");

    core->editSession().requestAction("porta");
    receive("u/#txa:5\r\n; a porta da torre\r\n msg A porta range.\r\n:fim\r\n");
    shoot("editor");
}
