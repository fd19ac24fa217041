// Pictures of the window into the build folder, to be looked at: the settings page, the game page
// after the first "ddj", a pressed sprite button and the status line during a download.
#include "ClientWindowFixture.h"

#include "ChatStrip.h"
#include "LineFile.h"
#include "SkinLayout.h"

#include <QDir>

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
