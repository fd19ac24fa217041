// The who-is-here strip, the online list, the player page and the code editor in the window,
// driven as a player would, offscreen.
#include "ClientWindowFixture.h"

#include "PlayerPage.h"
#include "WhoStrip.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextEdit>

namespace {

class PlayerWindow : public ClientWindowFixture {
public:
    QString cache;

    // The settings are set before enterGame, so the game is entered as "ana" in "farol", with
    // files served from the test web server.
    PlayerWindow()
    {
        open();
        connectable();
        settings().Jogo = "farol";
        settings().Url = web.base();
        settings().Nick = "ana";
        enterGame();
        cache = core->cache().gameFileCache();
        // The folder is created here because the photos are written into it before the client has
        // stored anything.
        QDir().mkpath(cache);
        // Traffic and sounds from entering are cleared, so each test sees only its own.
        udp.clear();
        sounds.calls.clear();
    }

    // A photo of one colour in the cache folder.
    void photo(const QString& name, QColor colour, QSize size = {40, 50})
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        // Quality 100 keeps the JPEG colours close to the fill. ASSERT_TRUE inside this void
        // helper ends only the helper.
        ASSERT_TRUE(image.save(cache + name, name.endsWith(".bmp") ? "BMP" : "JPEG", 100));
    }

    // ARGB32 keeps the alpha channel, so the tests can check where the strip is see-through.
    QImage strip() const { return label("Imgf")->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }
    QLabel* label10() const { return label("Label10"); }
    PlayerPage* page() const { return part<PlayerPage>(); }
};

// Seven distinct colours, one per photo slot, so each sampled slot shows which photo it holds.
const QColor Rainbow[] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::yellow, Qt::darkGreen, Qt::gray};

}  // namespace

TEST_F(PlayerWindow, TheStripShowsSixOfSevenPhotosAndAClickOpensThePlayersPage)
{
    QString payload;
    for (int k = 0; k < 7; ++k) {
        photo(QStringLiteral("f%1.bmp").arg(k), Rainbow[k]);
        payload += QStringLiteral("f%1,p%1|").arg(k);
    }
    receive("u/#who:" + payload + "...");
    // Seven 40-pixel photos make a 280-pixel bitmap, while the label shows only 240 pixels of it,
    // six photos.
    EXPECT_EQ(part<WhoStrip>()->whoBitmap().width(), 280);
    const QImage shown = strip();
    ASSERT_EQ(shown.size(), QSize(240, 50));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(QColor(shown.pixel(40 * k + 20, 25)), Rainbow[k]) << k;

    QLabel* imgf = label("Imgf");
    // x 239 lies in slot 5, because 239 / 40 is 5 in integer division. So the press picks the
    // sixth pair, and the second name of the pair, "p5", is the one shown.
    QTest::mouseMove(imgf, QPoint(239, 10));
    EXPECT_EQ(imgf->cursor().shape(), Qt::DragMoveCursor);
    QTest::mousePress(imgf, Qt::LeftButton, {}, QPoint(239, 10));
    EXPECT_EQ(label10()->text(), "p5");
    // Opening the player's page sends "fc-" first, then asks for the player.
    EXPECT_EQ(sentMessages(), QStringList({"fc-", "inf:p5"}));
    EXPECT_EQ(notebook("Abook")->currentIndex(), ClientWindow::PlayerPageIndex);
    EXPECT_EQ(notebook("Abook1")->currentIndex(), ClientWindow::PlayerPageIndex);
    EXPECT_EQ(edit("Edit3")->text(), "p5");
    EXPECT_TRUE(control<QPlainTextEdit>("Memo1")->hasFocus());
    EXPECT_EQ(sounds.calls.first(), "play 8");
}

TEST_F(PlayerWindow, RightOfTheLastPlayerAndWherePhotosFailTheStripIsSeeThrough)
{
    photo("ana.bmp", Qt::red);
    QFile bad(cache + "ruim.bmp");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("não é bitmap");
    bad.close();
    // Slot 0 names the unreadable file, slot 1 the red photo, and slot 2 an empty photo name. Both
    // failures leave their slot transparent.
    receive("u/#who:ruim,bia|ana,ana|,caio|...");
    const QImage shown = strip();
    EXPECT_EQ(qAlpha(shown.pixel(20, 25)), 0);
    EXPECT_EQ(QColor(shown.pixel(60, 25)), QColor(Qt::red));
    EXPECT_EQ(qAlpha(shown.pixel(100, 25)), 0);

    QLabel* imgf = label("Imgf");
    // x 150 is in slot 3, past the third and last player, so there the cursor stays an arrow and a
    // press does nothing.
    QTest::mouseMove(imgf, QPoint(150, 10));
    EXPECT_EQ(imgf->cursor().shape(), Qt::ArrowCursor);
    QTest::mousePress(imgf, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_TRUE(sentMessages().isEmpty());
    EXPECT_EQ(label10()->text(), "Jogador");

    // A disconnection empties the strip.
    core->connection().connectOrDisconnect();
    EXPECT_EQ(qAlpha(strip().pixel(60, 25)), 0);
}

TEST_F(PlayerWindow, TheOnlineListColoursItsNicksAndAClickBelowThemOpensAnEmptyPage)
{
    QString payload;
    for (int level = 0; level <= 9; ++level)
        payload += QStringLiteral("%1%2n%1|").arg(level).arg(level == 3 ? "-" : level == 4 ? "?" : "!");
    receive("u/#lst:" + payload + "...");
    QTextEdit* lista = control<QTextEdit>("Lista");
    ASSERT_EQ(lista->document()->blockCount(), 10);
    const QColor colours[] = {{192, 192, 192}, {0, 255, 255}, {0, 255, 0},   {255, 255, 0}, {255, 0, 0},
                              {255, 0, 255},   {0, 128, 128}, {128, 0, 128}, {128, 0, 0},   {0, 0, 0}};
    QTextBlock block = lista->document()->begin();
    for (int level = 0; level <= 9; ++level, block = block.next()) {
        // The digit and marker are not shown. The level picks the colour, and only the "-" and "?"
        // markers make the nick italic.
        EXPECT_EQ(block.text(), QStringLiteral("n%1").arg(level));
        const QTextCharFormat format = block.begin().fragment().charFormat();
        EXPECT_EQ(format.foreground().color(), colours[level]) << level;
        EXPECT_EQ(format.fontWeight(), QFont::Bold);
        EXPECT_EQ(format.fontItalic(), level == 3 || level == 4) << level;
    }

    // The game page is shown first so the list is visible and can be clicked.
    window->showPages(ClientWindow::GamePageIndex);
    // A cursor rect at the start of block 1 gives a point inside the second line, n1.
    const QRect second = lista->cursorRect(QTextCursor(lista->document()->findBlockByNumber(1)));
    QTest::mousePress(lista->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(label10()->text(), "n1");
    EXPECT_EQ(sentMessages(), QStringList({"fc-", "inf:n1"}));

    udp.clear();
    window->showPages(ClientWindow::GamePageIndex);
    receive("u/#lst:9!mestre|...");
    // y 200 lies below the only entry. The page still opens, with an empty name, and only "fc-" is
    // sent.
    QTest::mousePress(lista->viewport(), Qt::LeftButton, {}, QPoint(20, 200));
    EXPECT_EQ(label10()->text(), "");
    EXPECT_EQ(sentMessages(), QStringList{"fc-"});
    EXPECT_EQ(notebook("Abook")->currentIndex(), ClientWindow::PlayerPageIndex);

    receive("u/#off:");
    EXPECT_TRUE(lista->toPlainText().isEmpty());
}

TEST_F(PlayerWindow, ThePageShowsAnInfWithItsMarksAndPhotoAndTheEditsAreItsFields)
{
    photo("ana.jpg", Qt::blue, {80, 100});
    press(button("Bt3"));
    EXPECT_EQ(notebook("Abook")->currentIndex(), ClientWindow::PlayerPageIndex);
    EXPECT_FALSE(label("Img4")->isVisible());
    // The 3- before "torre" is not part of the Edit7 field. The photo stays hidden until this inf
    // arrives.
    receive("u/#inf:3-torre|chave:|ana:-*---*----:5:0:0:0:0:1|segredo");
    EXPECT_EQ(edit("Edit4")->text(), "segredo");
    EXPECT_EQ(edit("Edit7")->text(), "torre");
    EXPECT_EQ(edit("Edit10")->text(), "5");
    EXPECT_EQ(edit("Edit15")->text(), "1");
    EXPECT_TRUE(label("Img4")->isVisible());
    const QColor shownPhoto = label("Img4")->pixmap().toImage().pixelColor(10, 10);
    // A JPEG does not keep the blue exact, so the check allows a small margin.
    EXPECT_GT(shownPhoto.blue(), 240);
    EXPECT_LT(shownPhoto.red() + shownPhoto.green(), 16);

    // The marks: the mark's pixels in cells 2 and 6, the background elsewhere.
    const QImage marks = label("Img10")->pixmap().toImage();
    // Cell p starts at x 9p - 8. The reference mark at x 90 lies past the cells.
    auto cell = [&](int p) { return marks.copy(9 * p - 8, 1, 7, 7); };
    const QImage mark = marks.copy(90, 1, 7, 7);
    // The '*' characters at positions 2 and 6 of "-*---*----" are the cells that show the mark.
    EXPECT_EQ(cell(2), mark);
    EXPECT_EQ(cell(6), mark);
    EXPECT_NE(cell(1), mark);
    // A cell without the mark shows the same colour as pixel (1, 1), the background.
    EXPECT_EQ(cell(1).pixelColor(3, 3), marks.pixelColor(1, 1));

    // The main master toggles a mark by a click on its label: the left button pressed and released
    // over it. A right click, or a press that leaves the label before its release, changes nothing.
    struct Click {
        const char* what;
        Qt::MouseButton button;
        QPoint release;
        const char* mask;
    };
    const Click clicks[] = {
        {"left click", Qt::LeftButton, {5, 5}, "**---*----"},
        {"right click", Qt::RightButton, {5, 5}, "**---*----"},
        {"released beside the label", Qt::LeftButton, {-20, 5}, "**---*----"},
        {"left click again", Qt::LeftButton, {5, 5}, "-*---*----"},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.what);
        QTest::mousePress(label("Prm0"), c.button, {}, QPoint(5, 5));
        QTest::mouseRelease(label("Prm0"), c.button, {}, c.release);
        // Only the first left click and the one after it toggle the first character of the mask.
        // The right click and the release outside leave it alone.
        EXPECT_EQ(core->playerDetails().ViewedMask(), QString::fromLatin1(c.mask));
    }
    // Cell 1 starts at x 1, so this copy is the first mark's cell, now cleared.
    EXPECT_NE(label("Img10")->pixmap().toImage().copy(1, 1, 7, 7), mark);
    press(label("Prm0"));
    EXPECT_EQ(label("Img10")->pixmap().toImage().copy(1, 1, 7, 7), mark);
    EXPECT_EQ(core->playerDetails().ViewedMask(), "**---*----");

    // What the player types is the field: over the typing limit nothing more is taken.
    type(edit("Edit3"), "um nick longo demais para caber");
    // The same 16-character limit as the settings nick applies here.
    EXPECT_EQ(core->playerDetails().fields().nick, "um nick longo de");
    udp.clear();
    press(button("Bx6"));
    // Bx6 asks for the player named in the field, with the cut text.
    EXPECT_EQ(sentMessages(), QStringList{"inf:um nick longo de"});

    // The portrait is the own level's: "9".
    EXPECT_EQ(label("Mago")->pixmap().toImage(), label("Mago3")->pixmap().toImage());

    // A pick in the personal list asks for that player and hides the photo.
    control<QListWidget>("Jogadores")->addItem("bia");
    udp.clear();
    QListWidgetItem* item =
        control<QListWidget>("Jogadores")->item(control<QListWidget>("Jogadores")->count() - 1);
    QTest::mouseClick(control<QListWidget>("Jogadores")->viewport(), Qt::LeftButton, {},
                      control<QListWidget>("Jogadores")->visualItemRect(item).center());
    EXPECT_EQ(sentMessages(), QStringList{"inf:bia"});
    // Asking for another player hides the photo until the answer comes.
    EXPECT_FALSE(label("Img4")->isVisible());
    EXPECT_EQ(label10()->text(), "bia");

    receive("u/#ttj:42");
    EXPECT_EQ(label("TotalJog")->text(), "42");

    // "Total de jogadores:" and its count stand whole between the list, which ends at x 200, and
    // the button column at x 292.
    const QRect between(201, 244, 90, 86);
    QLabel* caption = nullptr;
    for (QLabel* label : page()->findChildren<QLabel*>())
        if (label->text() == "Total de jogadores:")
            caption = label;
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(between.contains(caption->geometry()))
        << caption->geometry().x() << "," << caption->geometry().width();
    // The caption is tall enough for its wrapped text at its width, so no line is cut off.
    EXPECT_LE(caption->heightForWidth(caption->width()), caption->height());
    EXPECT_TRUE(between.contains(label("TotalJog")->geometry()));
    // The caption and the count must not overlap.
    EXPECT_FALSE(caption->geometry().intersects(label("TotalJog")->geometry()));
}

TEST_F(PlayerWindow, TheEditorOpensOnATxaAndSavesWithCrLf)
{
    core->editSession().requestAction("porta");
    receive("u/#txa:5\r\n abrir\r\n");
    EXPECT_EQ(notebook("Abook1")->currentIndex(), ClientWindow::ExtraPageIndex);
    QPlainTextEdit* memo3 = control<QPlainTextEdit>("Memo3");
    // CR LF arrives as plain line breaks in the editor.
    EXPECT_EQ(memo3->toPlainText(), "5\n abrir\n");
    EXPECT_EQ(label("Label40")->text(), "Alterar ação");

    memo3->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo3, " fechar");
    memo3->insertPlainText(QString::fromUtf8("\u00a0já"));
    udp.clear();
    press(button("Bx7"));
    // Saving turns line breaks back into CR LF, and the non-breaking space reaches the message
    // unchanged.
    EXPECT_EQ(sentMessages(), QStringList{QString::fromUtf8("nva:porta|5\r\n abrir\r\n fechar\u00a0já")});
    // After saving, the side notebook returns to the game page.
    EXPECT_EQ(notebook("Abook1")->currentIndex(), ClientWindow::GamePageIndex);
}
