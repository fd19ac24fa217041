// The scene and the object strips in the window offscreen: the see-through drawing, the mouse over
// Tela, a drag from each strip, a double click, and pictures of demo positions into the build
// folder, to be looked at.
#include "ClientWindowFixture.h"

#include "EditSession.h"
#include "GamePage.h"
#include "ObjectStrip.h"
#include "SceneCanvas.h"
#include "ScenePictureChecks.h"
#include "ScenePictures.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextEdit>

namespace {

// An RGB32 picture of one colour. fromRgb drops the alpha bits, so every pixel is opaque.
QImage filled(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(colour));
    return picture;
}

// Ends every line with CRLF, the last one too: {"a", "b"} gives "a\r\nb\r\n".
QString lines(const QStringList& text)
{
    QString joined;
    for (const QString& line : text)
        joined += line + "\r\n";
    return joined;
}

class SceneWindow : public InGameWindowFixture {
public:
    // A bitmap of 40 x 40 in the cache: a frame of the key around a square of the colour.
    void object(const QString& name, QRgb colour)
    {
        QImage picture = filled(40, 40, ScenePictures::ColourKey);
        // The square covers 8 to 31 on both axes. The point (20, 20) the tests use is the colour,
        // and the outer 8 pixels are the key.
        for (int y = 8; y < 32; ++y)
            for (int x = 8; x < 32; ++x)
                picture.setPixel(x, y, colour);
        ASSERT_TRUE(picture.save(cache + name, "BMP"));
    }

    // Ten CRLF lines. The second is the description a double click writes to Memo2, and the third
    // is the action sent as "exa:".
    static QString record(const QString& name, const QString& action = QStringLiteral("ver"))
    {
        return lines({name + ".bmp", "Uma " + name, action, "0", "", "", "", "", "*ana", name});
    }

    // Only the messages sent after an earlier count of sentMessages().
    QStringList sentSince(qsizetype count) const { return sentMessages().mid(count); }
};

}  // namespace

TEST(DrawTransparent, LeavesKeyPixelsAndReplacesTheRestClipped)
{
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.setPixel(0, 0, 0xFFFF00FF);  // the key
    picture.setPixel(1, 0, 0xFFFE00FF);  // next to it: drawn
    picture.setPixel(0, 1, 0x00FF00FF);  // the key whatever its alpha
    picture.setPixel(1, 1, 0x20123456);  // drawn opaque, unblended
    struct Case {
        qint16 x;
        qint16 y;
        std::vector<std::pair<QPoint, QRgb>> pixels;
    };
    // White canvases. At (1, 1) the two key pixels leave white and the other two are drawn. At
    // (-1, -1) only the picture's (1, 1) lands, on (0, 0). At (3, 3) only the key pixel (0, 0)
    // lands, so the canvas stays white. At x = -32768 the canvas stays white.
    const QList<Case> cases{
        {1, 1, {{{1, 1}, 0xFFFFFFFF}, {{2, 1}, 0xFFFE00FF}, {{1, 2}, 0xFFFFFFFF}, {{2, 2}, 0xFF123456}}},
        {-1, -1, {{{0, 0}, 0xFF123456}, {{1, 0}, 0xFFFFFFFF}}},
        {3, 3, {{{3, 3}, 0xFFFFFFFF}}},
        {-32768, 3, {{{0, 3}, 0xFFFFFFFF}}},
    };
    for (const Case& c : cases) {
        QImage canvas = filled(4, 4, 0xFFFFFF);
        ScenePictures::DrawTransparent(canvas, c.x, c.y, picture);
        for (const auto& [at, colour] : c.pixels)
            EXPECT_EQ(canvas.pixel(at), colour) << c.x << " " << at.x() << "," << at.y();
    }
}

TEST(ScenePictures, ReadBitmapsAsBitmapsOnlyAndJpegsByTheDecoder)
{
    QTemporaryDir dir;
    const QImage red = filled(3, 2, 0xFF0000);
    ASSERT_TRUE(red.save(dir.filePath("a.bmp"), "BMP"));
    ASSERT_TRUE(red.save(dir.filePath("a.jpg"), "JPG"));
    // PNG data in a file named ".bmp" is not read as a bitmap.
    ASSERT_TRUE(red.save(dir.filePath("png.bmp"), "PNG"));
    EXPECT_EQ(ScenePictures::loadBitmap(dir.filePath("a.bmp")).size(), QSize(3, 2));
    EXPECT_EQ(ScenePictures::loadBitmap(dir.filePath("a.bmp")).pixel(0, 0), 0xFFFF0000);
    EXPECT_TRUE(ScenePictures::loadBitmap(dir.filePath("png.bmp")).isNull());  // no sniffing
    EXPECT_TRUE(ScenePictures::loadBitmap(dir.filePath("a.jpg")).isNull());
    EXPECT_EQ(ScenePictures::loadJpeg(dir.filePath("a.jpg")).size(), QSize(3, 2));
    EXPECT_TRUE(ScenePictures::loadJpeg(dir.filePath("a.bmp")).isNull());
}

TEST_F(SceneWindow, TelaShowsThePositionAndItsHotAreasFollowTheMouse)
{
    ASSERT_TRUE(filled(502, 237, 0x0000C0).save(cache + "hall.jpg", "JPG"));
    object("porta.bmp", 0x00FF00);
    // The link's picture is placed at its first two numbers, (10, 10). Canvas (30, 30) is the
    // picture's (20, 20), the colour. Canvas (12, 12) is its (2, 2), the key, so the background
    // shows there.
    receive("u/#pos:" + lines({"hall.jpg", "", "", "5", "010 010 100 100 3 2 jardim porta.bmp Para o jardim"}));
    SceneCanvas& tela = *control<SceneCanvas>("Tela");
    EXPECT_GT(tela.canvas().pixelColor(200, 200).blue(), 150);  // the background
    EXPECT_EQ(tela.canvas().pixel(30, 30), 0xFF00FF00u);          // the link's picture
    EXPECT_GT(tela.canvas().pixelColor(12, 12).blue(), 150);      // its key: the background shows

    // (50, 50) lies on the link and (300, 50) off it. Cursor and tool tip change with each move.
    QTest::mouseMove(&tela, QPoint(50, 50));
    EXPECT_EQ(tela.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(tela.toolTip(), "Para o jardim ");
    QTest::mouseMove(&tela, QPoint(300, 50));
    EXPECT_EQ(tela.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(tela.toolTip(), "");

    QTest::mouseMove(&tela, QPoint(50, 50));
    const qsizetype before = sentMessages().size();
    // A right click on the link sends "mov:" with the link's target and puts Abook1 on page 1.
    QTest::mouseClick(&tela, Qt::RightButton, {}, QPoint(50, 50));
    EXPECT_EQ(sentSince(before), QStringList{"mov:jardim"});
    EXPECT_EQ(notebook("Abook1")->currentIndex(), 1);
}

TEST_F(SceneWindow, Bt2TogglesTheLayoutOnTheGamePageAndReturnsToItFromOthers)
{
    QTextEdit* memo = control<QTextEdit>("Memo2");
    // On the game page each press swaps Memo2 between the two layouts. From the player page a
    // press shows page 1 on both notebooks and sends "fc+".
    press(button("Bt2"));
    EXPECT_EQ(memo->geometry(), GamePage::ChatLayout);
    press(button("Bt2"));
    EXPECT_EQ(memo->geometry(), GamePage::SceneLayout);
    window->showPages(ClientWindow::PlayerPageIndex);
    const qsizetype before = sentMessages().size();
    press(button("Bt2"));
    EXPECT_EQ(notebook("Abook")->currentIndex(), 1);
    EXPECT_EQ(notebook("Abook1")->currentIndex(), 1);
    EXPECT_EQ(sentSince(before), QStringList{"fc+"});
}

TEST_F(SceneWindow, AnObjectDraggedFromEachStripIsDroppedOrTaken)
{
    object("espada.bmp", 0xC00000);
    object("chave.bmp", 0x00C0C0);
    window->core().strips().showPlayerObjects("");
    receive("u/#obj:" + record("espada"));
    receive("u/#obp:" + record("chave"));
    ObjectStrip& strips = *part<ObjectStrip>();
    // The first object's centre is drawn at (20, 20) of the player strip's picture.
    EXPECT_EQ(strips.objsPicture().pixel(20, 20), 0xFFC00000u);
    // The place strip is drawn on Tela from (3, 196), so the object's centre lands at (23, 216).
    // ObjPos is 40 pixels wide, one object.
    EXPECT_EQ(control<SceneCanvas>("Tela")->canvas().pixel(3 + 20, 196 + 20), 0xFF00C0C0u);
    EXPECT_EQ(control<QWidget>("ObjPos")->width(), 40);

    // From the player strip to the scene: dropped into the place.
    QLabel* objs = label("Objs");
    QTest::mouseMove(objs, QPoint(20, 20));
    EXPECT_EQ(objs->cursor().shape(), Qt::DragMoveCursor);
    qsizetype before = sentMessages().size();
    QTest::mousePress(objs, Qt::LeftButton, {}, QPoint(20, 20));
    // The press shows the drag icon Panel1 at a fixed spot, and it moves with the pointer.
    EXPECT_EQ(control<QWidget>("Panel1")->pos(), QPoint(14 + 10, 324 + 10));
    // The halved icon's (10, 10) is the bitmap's (20, 20), the colour.
    EXPECT_EQ(label("Image3")->pixmap().toImage().pixel(10, 10), 0xFFC00000u);  // halved
    QTest::mouseMove(objs, QPoint(150, -150));
    EXPECT_EQ(control<QWidget>("Panel1")->pos(), QPoint(14 + 140, 324 - 160));
    QTest::mouseRelease(objs, Qt::LeftButton, {}, QPoint(150, -150));
    // Dropped over the scene, the object is sent as "slt:" with its name.
    EXPECT_EQ(sentSince(before), QStringList{"slt:espada"});
    // After the release the icon is moved far down, out of sight.
    EXPECT_GE(control<QWidget>("Panel1")->y(), 1000);

    // From the place strip to the who-is-here strip: taken.
    QWidget* objPos = control<QWidget>("ObjPos");
    QTest::mouseMove(objPos, QPoint(20, 20));
    before = sentMessages().size();
    QTest::mousePress(objPos, Qt::LeftButton, {}, QPoint(20, 20));
    // The centre of Imgf's geometry, less ObjPos's offset in the window, gives a point relative to
    // ObjPos, which is what QTest's move and release take.
    const QPoint toWho = label("Imgf")->geometry().center() - objPos->mapTo(window.get(), QPoint());
    QTest::mouseMove(objPos, toWho);
    QTest::mouseRelease(objPos, Qt::LeftButton, {}, toWho);
    EXPECT_EQ(sentSince(before), QStringList{"peg:chave"});

    // A press without a move drops inside the strip: nothing.
    before = sentMessages().size();
    QTest::mouseClick(objs, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(sentSince(before), QStringList{});
}

TEST_F(SceneWindow, ADoubleClickWritesTheDescriptionAndAsksForTheAction)
{
    object("espada.bmp", 0xC00000);
    receive("u/#obj:" + record("espada", "brandir"));
    QLabel* objs = label("Objs");
    QTest::mouseMove(objs, QPoint(20, 20));
    const qsizetype before = sentMessages().size();
    sounds.calls.clear();
    QTest::mouseDClick(objs, Qt::LeftButton, {}, QPoint(20, 20));
    // The double click sends "exa:" with the record's action, plays sound 8, and appends the
    // description to Memo2 as a line of its own.
    EXPECT_EQ(sentSince(before), QStringList{"exa:brandir"});
    EXPECT_TRUE(sounds.calls.contains("play 8"));
    EXPECT_TRUE(control<QTextEdit>("Memo2")->toPlainText().endsWith("\nUma espada"));
    EXPECT_TRUE(control<QTextEdit>("Memo2")->toHtml().contains("Uma espada"));
}

TEST_F(SceneWindow, ACtrlClickedObjectOpensInTheCodeEditorAndItsSaveFreesItsSlot)
{
    object("espada.bmp", 0xC00000);
    receive("u/#obj:" + lines({"espada.bmp", "Uma espada", "", "0", "", "", "", "", "5", "espada"}));
    QLabel* objs = label("Objs");
    QTest::mouseMove(objs, QPoint(20, 20));
    // A Ctrl-click opens the object on page 4 of Abook1 in place of a drag. Memo3 shows the lines
    // joined by LF, the last one too.
    QTest::mouseClick(objs, Qt::LeftButton, Qt::ControlModifier, QPoint(20, 20));
    EXPECT_EQ(notebook("Abook1")->currentIndex(), 4);
    EXPECT_EQ(label("Label40")->text(), "Alterar objeto");
    EXPECT_EQ(control<QPlainTextEdit>("Memo3")->toPlainText(),
              "espada.bmp\nUma espada\n\n0\n\n\n\n\n5\nespada\n");
    EXPECT_EQ(window->drag().state().active, 0);  // no drag

    const qsizetype before = sentMessages().size();
    press(button("Bx7"));
    // Bx7 sends the text back with CRLF line ends as "nva:", then "obj:". The object's slot 1 in
    // the player table empties and Abook1 returns to page 1.
    EXPECT_EQ(sentSince(before), (QStringList{"nva:espada|espada.bmp\r\nUma espada\r\n\r\n0\r\n\r\n\r\n\r\n\r\n5\r\nespada\r\n",
                                              "obj:espada"}));
    EXPECT_FALSE(core->strips().PlayerObjectTable().filled(1));
    EXPECT_EQ(notebook("Abook1")->currentIndex(), 1);
}

TEST_F(SceneWindow, AnUnchangedTextSavedFromTheEditorComesBackByteForByte)
{
    ASSERT_TRUE(filled(502, 237, 0x0000C0).save(cache + "a.jpg", "JPG"));
    object("espada.bmp", 0xC00000);
    const QString torre = "a.jpg\r\n\r\n\r\n*ana\r\n100 050 400 200 3 2 torre * Ir";
    const QString porta = "*ana\r\n:volta\r\n msg \"Olá\"\r\n goto volta";
    const QString espada = "espada.bmp\r\nUma espada\r\n\r\n0\r\n\r\n\r\n\r\n\r\n5\r\nespada";
    struct Case {
        int kind;
        QString text;  // the element's text as the server sends it
    };
    // Each text is sent with one CRLF at its end, with none, or with two. Saving it unchanged must
    // send it back exactly as received.
    const QList<Case> cases{
        {EditSession::Position, torre + "\r\n"},
        {EditSession::Position, torre},
        {EditSession::Position, torre + "\r\n\r\n"},  // an empty last line
        {EditSession::Action, porta + "\r\n"},
        {EditSession::Action, porta},
        {EditSession::Action, porta + "\r\n\r\n"},
        {EditSession::Object, espada + "\r\n"},
        {EditSession::Object, espada},
    };
    SceneCanvas* tela = control<SceneCanvas>("Tela");
    QLabel* objs = label("Objs");
    for (const Case& c : cases) {
        const std::string name = c.text.toStdString();
        QString element;
        if (c.kind == EditSession::Object) {
            // An object case opens its editor by Ctrl-clicking the strip's first slot.
            receive("u/#obj:" + c.text);
            QTest::mouseMove(objs, QPoint(20, 20));
            QTest::mouseClick(objs, Qt::LeftButton, Qt::ControlModifier, QPoint(20, 20));
            element = "espada";
        } else {
            // A place of the own player (a "ddj" came), with a link to an action beside the text's.
            receive("u/#pos:" + (c.kind == EditSession::Position
                                     ? c.text
                                     : lines({"a.jpg", "", "", "5", "010 010 090 090 3 1 porta * Porta"})));
            // (200, 100) lies in the area of the torre link, 100 050 400 200, and (50, 50) in the
            // porta link's, 010 010 090 090.
            const QPoint link = c.kind == EditSession::Position ? QPoint(200, 100) : QPoint(50, 50);
            QTest::mouseMove(tela, link);
            QTest::mouseClick(tela, Qt::LeftButton, Qt::ControlModifier, link);
            if (c.kind == EditSession::Action)
                receive("u/#txa:" + c.text);
            element = c.kind == EditSession::Position ? "hall" : "porta";
        }
        ASSERT_EQ(notebook("Abook1")->currentIndex(), 4) << name;
        const qsizetype before = sentMessages().size();
        press(button("Bx7"));
        // The element name and the sent text come after "nva:", joined by "|".
        EXPECT_EQ(sentSince(before).value(0), "nva:" + element + "|" + c.text) << name;
        // A position saved and shown at once opens again with the same text.
        if (c.kind == EditSession::Position) {
            QTest::mouseMove(tela, QPoint(200, 100));
            QTest::mouseClick(tela, Qt::LeftButton, Qt::ControlModifier, QPoint(200, 100));
            const qsizetype again = sentMessages().size();
            press(button("Bx7"));
            EXPECT_EQ(sentSince(again).value(0), "nva:hall|" + c.text) << name;
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
}

TEST_F(SceneWindow, PicturesOfDemoPositionsShowTheSceneItsLinkPictureAndTheDraggedObject)
{
    // The demo files come from TALEWYN_DEMO_RUN_DIR, a path fixed when the tests are built.
    const QString demo = QStringLiteral(TALEWYN_DEMO_RUN_DIR) + "/";
    for (const char* name : {"hall.jpg", "jardim.jpg", "luz.bmp", "chave.bmp", "lanterna.bmp", "livro.bmp"})
        ASSERT_TRUE(QFile::copy(demo + name, cache + name)) << name;
    const SceneCanvas* tela = control<SceneCanvas>("Tela");
    // Handles pending events, painting among them, before each screenshot, so the picture shows
    // the latest canvas.
    const auto shot = [&] {
        QCoreApplication::processEvents();
        return window->screenshot();
    };

    window->core().strips().showPlayerObjects("");
    receive("u/#pos:" + lines({"hall.jpg", "chave:lanterna:", "", "*mestre",
                               "060 080 140 215 3 2 biblioteca * Biblioteca",
                               "462 010 496 072 3 1 sino luz.bmp Tocar o sino"}));
    receive("u/#obp:" + lines({"chave.bmp", "Uma chave", "", "0", "", "", "", "", "*mestre", "chave"}));
    receive("u/#obp:" + lines({"lanterna.bmp", "Uma lanterna", "", "0", "", "", "", "", "*mestre", "lanterna"}));
    receive("u/#obj:" + lines({"livro.bmp", "Um livro", "", "0", "", "", "", "", "*mestre", "livro"}));
    // The "sino" link places luz.bmp at (462, 10), the first two numbers of its link line.
    EXPECT_TRUE(
        canvasShowsPictureAt(tela->canvas(), ScenePictures::loadBitmap(cache + "luz.bmp"), {462, 10}));
    EXPECT_TRUE(screenshotShowsScene(shot(), *window, *tela, tela->canvas()));

    // Mid-drag the object's icon lies under the pointer, over the scene, and the picture shows it.
    QLabel* objs = label("Objs");
    QTest::mouseMove(objs, QPoint(20, 20));
    QTest::mousePress(objs, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(objs, QPoint(300, -120));
    QWidget* icon = control<QWidget>("Panel1");
    // The pointer in window coordinates. The icon must cover it, and the screenshot's pixel there
    // must be the icon's own, so the icon is drawn over the scene.
    const QPoint pointer = objs->mapTo(window.get(), QPoint(300, -120));
    EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(icon->geometry().contains(pointer));
    EXPECT_EQ(shot().pixel(pointer) & 0xFFFFFF,
              icon->grab().toImage().pixel(icon->mapFrom(window.get(), pointer)) & 0xFFFFFF);
    QTest::mouseRelease(objs, Qt::LeftButton, {}, QPoint(300, -120));

    // A new position replaces the whole scene. Canvas (250, 100) then matches jardim.jpg's pixel
    // there.
    receive("u/#pos:" + lines({"jardim.jpg", "", "", "*mestre", "010 070 100 228 3 2 hall * Voltar para a casa"}));
    EXPECT_EQ(tela->canvas().pixel(250, 100), ScenePictures::loadJpeg(cache + "jardim.jpg").pixel(250, 100));
    EXPECT_TRUE(screenshotShowsScene(shot(), *window, *tela, tela->canvas()));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
}
