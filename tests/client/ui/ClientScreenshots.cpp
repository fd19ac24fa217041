// Pictures of the window into the build folder, to be looked at: the settings page, the game page
// after the first "ddj", a pressed sprite button, the status line during a download, the chat with
// each kind of line in both layouts, the reader with a manual page and both games lists.
#include "ClientWindowFixture.h"

#include "ChatView.h"
#include "EbookReader.h"
#include "GamesLists.h"
#include "IndexOutline.h"
#include "LineFile.h"
#include "SkinLayout.h"
#include "WebView.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPlainTextEdit>

namespace {

// Adds to the window fixture a folder for pictures and shoot, which saves the window as it now
// looks.
class Screenshots : public ClientWindowFixture {
public:
    QString folder = QStringLiteral(TALEWYN_SCREENSHOT_DIR);

    void shoot(const char* name, const QRect& part = QRect(), int scale = 1)
    {
        // Pending events run first, so queued repaints appear in the picture.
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
    // These files are written before open(), so they are already there when the window is created.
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

    // The press is held across the shot so that the sprite shows its pressed face, cut 30 px
    // around Email and enlarged four times.
    QTest::mousePress(sprite("Email"), Qt::LeftButton, {}, QPoint(5, 5));
    shoot("sprite-pressed", SkinLayout::Email.adjusted(-30, -30, 30, 30), 4);
    QTest::mouseRelease(sprite("Email"), Qt::LeftButton, {}, QPoint(5, 5));

    // The status line while a body arrives: lamp lime, the gauge part-filled, the text.
    web.route("/farol/mar.jpg", {200, QByteArray(4000, 'x'), 1000, 40});
    bool shot = false;
    // The status line is shot once, from inside the handler, when 2000 of the 4000 body bytes have
    // arrived; the flag stops later chunks from shooting again.
    QObject::connect(&fetcher, &HttpFetcher::documentData, window.get(), [&](qint64 received, qint64) {
        if (!shot && received >= 2000) {
            shot = true;
            shoot("download-status", QRect(460, 405, 310, 43), 3);
        }
    });
    EXPECT_TRUE(core->cache().EnsureGameFile(core->cache().gameFileCache(), "mar.jpg"));
    // Proves that the progress signal fired before EnsureGameFile returned.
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
    // Seven photos with hues 0, 50, …, 300 are saved as p0.bmp to p6.bmp in the game's cache, and
    // who collects the pairs "p0,jogador0|" and so on.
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
    // The photo is saved in the cache before the player is picked, so the page can find it.
    picture.save(cache + "ana.jpg", "JPEG", 90);
    core->playerDetails().pickPlayer("ana");
    receive("u/#inf:3-torre|chave:livro:|ana:*-*--**---:12:7:100:3:4:2|segredo");
    receive("u/#ttj:42");
    shoot("page3-filled");

    core->editSession().requestAction("porta");
    receive("u/#txa:5\r\n; a porta da torre\r\n msg A porta range.\r\n:fim\r\n");
    shoot("editor");
}

TEST_F(Screenshots, OfTheChatWithEachKindOfLineInBothLayouts)
{
    open();
    connectable();
    enterGame();
    receive("u/#rgs:0\r\nSeja gentil com os outros jogadores.\r\nNada de palavrões no chat.");
    receive(
        "u/#msg:Ana: Olá a todos! Alguém viu a chave do farol? Procurei por toda a praia e não "
        "encontrei nada.");
    receive("u/#msg::> Ana pegou espada.");
    receive("u/#pvt:Mensagem pvt de Bia: te encontro no cais");
    receive("u/#eml:E-mail de Caio (01/02/2024): a reunião é amanhã");
    receive("u/#msg:sem dois pontos, uma linha só");
    receive("u/#msg:Bia: <b>isto</b> &amp; aquilo");
    // Text in the memo shows up in both chat shots as a line not yet sent.
    control<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("Vou até o farol"));
    shoot("chat-scene-layout");
    // The second shot is taken after switching to the chat layout.
    part<ChatView>()->ChatLayout();
    shoot("chat-chat-layout");
}

TEST_F(Screenshots, OfTheReaderWithAManualPageAndOfBothGamesLists)
{
    // The player's manual as the run folder holds it: the index in Windows-1252 with CR LF.
    const QDir manual(QStringLiteral(TALEWYN_CLIENT_MANUAL_DIR));
    // Each manual file is copied into programDir; .txt files pass through LineFile, and the others
    // are copied byte for byte.
    for (const QString& name : manual.entryList(QDir::Files)) {
        QFile source(manual.filePath(name));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        if (name.endsWith(".txt"))
            LineFile::write(programDir + name, LineFile::splitLines(QString::fromUtf8(bytes)));
        else
            LineFile::writeBytes(programDir + name, bytes);
    }
    LineFile::write(programDir + "jogos.txt", {"farol           visitante,segredo", "zorv            ana,x"});
    open();

    QTest::mousePress(sprite("Menu"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(sprite("Menu"), Qt::LeftButton, {}, QPoint(5, 5));
    WebView* web = control<WebView>("Web1");
    // Exactly one item, searched through the whole tree, must carry this text.
    const auto found = control<IndexOutline>("Indice")->findItems("Entrar num jogo:conectar.htm",
                                                                  Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    control<IndexOutline>("Indice")->setCurrentItem(found.first());
    // The click handler is called directly with the item's line.
    core->reader().IndiceClick(IndexOutline::lineOf(found.first()));
    // Waits at most 300 × 10 ms = 3 s for the page to finish loading.
    for (int i = 0; i < 300 && web->loading(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(web->toPlainText().contains("Entrar num jogo"));
    shoot("reader-manual");

    window->showPages(ClientWindow::ConfigPage);
    connectable();
    // Something is sent first so that the server is heard, then the games list arrives and the
    // first game's information is asked for and answered.
    core->transport().SendToServer("png:");
    receive("u/#ldj:farol|zorv|----------|ilha do sal|");
    core->games().askGameInformation(0);
    receive(
        "u/#ifj:O Farol\r\nUma ilha, um farol apagado e um sino que ninguém toca há anos.\r\n"
        "Cinco lugares, três objetos.");
    shoot("settings-games-lists");
}
