// Pictures of the window into the build folder, to be looked at: the settings page, the game page
// after the first "ddj", a pressed sprite button, the status line during a download, and the chat
// with each kind of line in both layouts.
#include "ClientWindowFixture.h"

#include "ChatStrip.h"
#include "ChatView.h"
#include "LineFile.h"
#include "SkinLayout.h"

#include <QDir>
#include <QPlainTextEdit>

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

TEST_F(Screenshots, OfTheChatWithEachKindOfLineInBothLayouts)
{
    open();
    connectable();
    enterGame();
    receive("u/#rgs:0\r\nSeja gentil com os outros jogadores.\r\nNada de palavrões no chat.");
    receive("u/#msg:Ana: Olá a todos! Alguém viu a chave do farol? Procurei por toda a praia e não "
            "encontrei nada.");
    receive("u/#msg::> Ana pegou espada.");
    receive("u/#pvt:Mensagem pvt de Bia: te encontro no cais");
    receive("u/#eml:E-mail de Caio (01/02/2024): a reunião é amanhã");
    receive("u/#msg:sem dois pontos, uma linha só");
    receive("u/#msg:Bia: <b>isto</b> &amp; aquilo");
    window->chatStrip->Memo1->setPlainText(QStringLiteral("Vou até o farol"));
    shoot("chat-scene-layout");
    window->chatView->ChatLayout();
    shoot("chat-chat-layout");
}
