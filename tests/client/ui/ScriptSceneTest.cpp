// The scripts in the window offscreen, as the server's messages bring them: pictures and text on
// Tela, lines in the chat view, the layouts, the pause, the registers; and a picture of the game
// page after a demo action, to be looked at.
#include "ClientWindowFixture.h"

#include "GamePage.h"
#include "SceneCanvas.h"
#include "SceneFont.h"
#include "ScenePictureChecks.h"
#include "ScenePictures.h"
#include "ScriptScene.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextEdit>

namespace {

class ScriptWindow : public InGameWindowFixture {
public:
    void run(const QStringList& lines)
    {
        QString text = "*mestre\r\n";
        for (const QString& line : lines)
            text += line + "\r\n";
        receive("u/#aco:" + text);
    }

    const QImage& tela() const { return control<SceneCanvas>("Tela")->canvas(); }
};

}  // namespace

TEST_F(ScriptWindow, ShapeDrawsABitmapWithItsKeySeeThrough)
{
    QImage porta(10, 10, QImage::Format_RGB32);
    porta.fill(QColor(0, 128, 0));
    porta.setPixel(0, 0, ScenePictures::ColourKey);
    ASSERT_TRUE(porta.save(cache + "porta.bmp", "BMP"));
    run({" fig porta.bmp 10 20", " fig porta.BMP 40 40"});
    EXPECT_EQ(tela().pixel(10, 20), 0xFFFFFFFFu);  // the key: Tela's white shows
    EXPECT_EQ(tela().pixel(11, 21), 0xFF008000u);
    EXPECT_EQ(tela().pixel(45, 45), 0xFFFFFFFFu);  // capitals: nothing drawn
}

TEST_F(ScriptWindow, TxtWritesInTheSceneFontWithoutABackground)
{
    run({" cor $0000FF", " size 14 negrito", " txt 5 5 \"Perigo\""});
    int red = 0;
    int other = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            const QColor c = tela().pixelColor(x, y);
            if (c == Qt::white)
                continue;
            (c.red() > 150 && c.green() < 120 && c.blue() < 120 ? red : other)++;
        }
    }
    EXPECT_GT(red, 40);
    // Only red and the anti-aliased edges between red and white: no background box.
    EXPECT_LT(other, red);
    EXPECT_EQ(tela().pixel(2, 2), 0xFFFFFFFFu);
    const QFont font = ScriptScene::qtFont({QStringLiteral("Arial"), 12, true, true, 0});
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(ScriptScene::qtColour(0xFF8000), QColor(0, 0x80, 0xFF));
}

TEST_F(ScriptWindow, DrawingsAtTheExtremesOfTheirNumbersClipOrDrawNothing)
{
    // A 4 x 4 green square with one red pixel at (1, 1); white pictures to start each case from.
    QImage square(4, 4, QImage::Format_RGB32);
    square.fill(QColor(0, 192, 0));
    square.setPixel(1, 1, 0xFFFF0000u);
    ASSERT_TRUE(square.save(cache + "p.bmp", "BMP"));
    ASSERT_TRUE(square.save(cache + "p.jpg", "JPG"));
    QImage white(SceneCanvas::Size, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(cache + "branco.bmp", "BMP"));
    ASSERT_TRUE(white.save(cache + "branco.jpg", "JPG"));

    struct Case {
        QStringList script;  // run after the scene is white again, in the default font size
        QString link;        // or else: the link line of a position over the white background
        QRect where;         // every pixel that changes lies here, and one at least; empty: none
        QPoint red{-1, -1};  // where the square's red pixel lands, when it shows
    };
    const QString wide = QStringLiteral("\"") + QString(12, u'W') + u'"';
    const QList<Case> cases{
        // Text keeps its 32-bit coordinates: only a text near the scene shows.
        {{" txt 0 2147483647 \"W\""}, {}, {}},
        {{" txt 2147483647 0 \"W\""}, {}, {}},
        {{" txt 2147483647 2147483647 \"W\""}, {}, {}},
        {{" txt -2147483648 -2147483648 \"W\""}, {}, {}},
        {{" txt 0 -2147483648 \"W\""}, {}, {}},
        {{" txt 65535 65535 \"W\""}, {}, {}},
        {{" txt -1 -1 \"WWW\""}, {}, {0, 0, 60, 20}},
        {{" txt -40 5 " + wide}, {}, {0, 0, 160, 30}},  // only its end shows
        {{" size 2147483647", " txt -1 -1 \"W\""}, {}, {0, 0, 260, 237}},
        {{" size -2147483648", " txt -2147483648 2147483647 \"W\""}, {}, {}},
        // Bitmaps are placed by the low 16 bits of their coordinates.
        {{" fig p.bmp -2147483648 -2147483648"}, {}, {0, 0, 4, 4}, {1, 1}},
        {{" fig p.bmp 2147483647 2147483647"}, {}, {0, 0, 3, 3}, {0, 0}},
        {{" fig p.bmp 65535 65535"}, {}, {0, 0, 3, 3}, {0, 0}},
        {{" fig p.bmp -1 -1"}, {}, {0, 0, 3, 3}, {0, 0}},
        {{" fig p.bmp 32767 -32768"}, {}, {}},
        // JPEG pictures keep the whole 32 bits.
        {{" fig p.jpg 2147483647 2147483647"}, {}, {}},
        {{" fig p.jpg -2147483648 -2147483648"}, {}, {}},
        {{" fig p.jpg 65535 65535"}, {}, {}},
        {{" fig p.jpg -1 -1"}, {}, {0, 0, 3, 3}},
        {{" fig p.jpg 500 235"}, {}, {500, 235, 2, 2}},
        // The link pictures of a position, as the server sends them.
        {{}, "2147483647 2147483647 100 100 0 0 x p.bmp", {0, 0, 3, 3}, {0, 0}},
        {{}, "-2147483648 065535 100 100 0 0 x p.bmp", {0, 0, 4, 3}, {1, 0}},
        {{}, "2147483647 -2147483648 100 100 0 0 x p.jpg", {}},
        {{}, "065535 -1 100 100 0 0 x p.jpg", {}},
        {{}, "-1 -1 100 100 0 0 x p.jpg", {0, 0, 3, 3}},
    };
    for (const Case& c : cases) {
        const QString name = c.link.isEmpty() ? c.script.join(u'|') : c.link;
        if (c.link.isEmpty())
            run({" fig branco.bmp", " size 8"});
        else
            receive("u/#pos:branco.jpg\r\n\r\n\r\n5\r\n");
        const QImage before = tela().copy();
        if (c.link.isEmpty())
            run(c.script);
        else
            receive("u/#pos:branco.jpg\r\n\r\n\r\n5\r\n" + c.link + "\r\n");
        QRect changed;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                if (tela().pixel(x, y) != before.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_EQ(changed.isEmpty(), c.where.isEmpty()) << name.toStdString();
        EXPECT_TRUE(c.where.contains(changed) || changed.isEmpty())
            << name.toStdString() << " changed " << changed.x() << "," << changed.y() << " "
            << changed.width() << "x" << changed.height();
        if (c.red.x() >= 0) {
            EXPECT_EQ(tela().pixel(c.red), 0xFFFF0000u) << name.toStdString();
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(ScriptWindow, MsgWritesABlackChatLineAndLeavesTheFocus)
{
    control<QPlainTextEdit>("Memo1")->setFocus();
    run({" msg \"Guia: bem-vindo ao farol\"", " msg \"Silêncio\""});
    QTextEdit* memo = control<QTextEdit>("Memo2");
    EXPECT_TRUE(memo->toPlainText().contains("Guia:\nbem-vindo ao farol\n\nSilêncio"))
        << memo->toPlainText().toStdString();
    EXPECT_TRUE(memo->toHtml().contains("font-weight:700; text-decoration: underline;"));
    EXPECT_TRUE(control<QPlainTextEdit>("Memo1")->hasFocus());
}

TEST_F(ScriptWindow, LayoutsShowBothNotebooksOnTheGamePageAndReportPresence)
{
    window->showPages(ClientWindow::PlayerPageIndex);
    const qsizetype before = sentMessages().size();
    run({" chat"});
    EXPECT_EQ(control<QTextEdit>("Memo2")->geometry(), GamePage::ChatLayout);
    EXPECT_EQ(notebook("Abook")->currentIndex(), 1);
    EXPECT_EQ(notebook("Abook1")->currentIndex(), 1);
    run({" visor"});
    EXPECT_EQ(control<QTextEdit>("Memo2")->geometry(), GamePage::SceneLayout);
    EXPECT_EQ(sentMessages().mid(before), (QStringList{"fc+", "fc+"}));
}

TEST_F(ScriptWindow, APauseSleepsTheClient)
{
    QElapsedTimer clock;
    clock.start();
    run({" pausa 120"});
    EXPECT_GE(clock.elapsed(), 120);
}

TEST_F(ScriptWindow, RegistersFollowRgtAtrAndTheScriptsOwnReg)
{
    receive("u/#rgt:5,-3," + QString("0,").repeated(48));
    receive("u/#atr:3,70000");
    EXPECT_EQ(core->registers().value(1), 5);
    EXPECT_EQ(core->registers().value(2), -3);
    EXPECT_EQ(core->registers().value(3), 4464);
    const qsizetype before = sentMessages().size();
    receive("u/#ins: reg 1 mais 2");
    EXPECT_EQ(sentMessages().mid(before), QStringList{"atr:1,7"});
    // A script's move leaves through the scene's one way out.
    run({" vapara jardim"});
    EXPECT_EQ(sentMessages().last(), "mov:jardim");
}

TEST_F(ScriptWindow, PictureOfTheGamePageAfterADemoActionShowsTheSceneAndItsPictures)
{
    const QString demo = QStringLiteral(TALEWYN_DEMO_RUN_DIR) + "/";
    for (const char* name : {"hall.jpg", "luz.bmp"})
        ASSERT_TRUE(QFile::copy(demo + name, cache + name)) << name;
    run({" fig hall.jpg", " fig luz.bmp 200 60", " fonte Arial", " cor $0000C0", " size 16 negrito itálico",
         " txt 20 20 \"A luz do farol\"", " cor $800000", " size 10", " txt 20 190 \"O vento sopra do mar.\"",
         " msg \"Guia: a lanterna acende sozinha.\"", " msg \"O sino toca ao longe.\""});
    QCoreApplication::processEvents();
    const QImage luz = ScenePictures::loadBitmap(cache + "luz.bmp");
    EXPECT_TRUE(canvasShowsPictureAt(tela(), luz, {200, 60}));
    EXPECT_TRUE(screenshotShowsScene(window->screenshot(), *window, *control<SceneCanvas>("Tela"), tela()));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(core->status().text(), "Conectado ao jogo farol");  // no error took its place
}
