/*
 * Tests the editor page. The page lists positions, actions or objects from text files in the
 * program folder, opens the picked file into a memo, and shows a rectangle with a corner handle
 * over the scene when a position's link line is clicked. The fixture sets the nick, opens the
 * window and presses Bc3 to bring the editor up. Its helpers pick a list name with a real mouse
 * click, click at the start of a memo line, and drag a shape with synthetic mouse events. Tests
 * write input files with LineFile, act through the widgets, and check the memo's lines, the files
 * on disk, the status text, and the geometry and colours of the widgets.
 */
#include "WindowTestSupport.h"

#include "EditorCategoryTexts.h"
#include "EditorListBox.h"
#include "EditorMemo.h"
#include "EditorPage.h"
#include "EditorScene.h"
#include "LineFile.h"
#include "PlainTextLines.h"
#include "QtPrinters.h"
#include "SceneShape.h"
#include "UtilsPage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>

namespace {

const QString Positions = QString::fromUtf8("posições.txt");

class EditorPageTest : public WindowFixture {
public:
    EditorPage* page = nullptr;

    // The nick is set before open(), and files the page creates carry it as their '*mestre' line.
    // Statuses are cleared after Bc3, so a test sees only the statuses its own actions caused.
    void openEditor()
    {
        core.settings.Nick = "mestre";
        open();
        page = part<EditorPage>();
        press(button("Bc3"));
        core.sink.statuses.clear();
    }

    // Exactly one exact match is required, so a missing or repeated name fails. Clicking the
    // item's centre goes through the same mouse path an operator uses.
    void pick(const QString& name)
    {
        const QList<QListWidgetItem*> items = Box1()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        QTest::mouseClick(Box1()->viewport(), Qt::LeftButton, {}, Box1()->visualItemRect(items[0]).center());
    }

    // A press in the text at the start of a line (its first row on the screen).
    void clickLine(int line, Qt::MouseButton button = Qt::LeftButton)
    {
        const QTextBlock block = Memo1()->document()->findBlockByNumber(line);
        ASSERT_TRUE(block.isValid()) << line;
        const QRect at = Memo1()->cursorRect(QTextCursor(block));
        QTest::mouseClick(Memo1()->viewport(), button, {}, at.center() + QPoint(2, 0));
    }

    QString line(int number) const { return Memo1()->document()->findBlockByNumber(number).text(); }

    // The mouse as the operator moves it while a shape holds it: every move goes to the shape.
    static void moveOn(QWidget* shape, QPoint local, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        // Moves are sent straight to the shape with the given buttons held, as they arrive at a
        // widget that took the mouse on a press.
        QMouseEvent move(QEvent::MouseMove, local, shape->mapToGlobal(local), Qt::NoButton, buttons, {});
        QApplication::sendEvent(shape, &move);
    }

    // A press on the shape, the pointer taken to each point (given as on the shape where it was
    // pressed, while the shape follows it), and the release.
    static void drag(QWidget* shape, QPoint from, const QList<QPoint>& moves)
    {
        // Targets are relative to where the shape stood at the press, so each move subtracts the
        // shape's current position. Pressed at (220, 0) with the shape now at (221, 0), a target
        // (605, 5) is sent as local (604, 5). The release uses the last target, or the press point
        // if there are no moves.
        const QPoint pressedAt = shape->pos();
        QTest::mousePress(shape, Qt::LeftButton, {}, from);
        for (const QPoint& to : moves)
            moveOn(shape, pressedAt + to - shape->pos());
        QTest::mouseRelease(shape, Qt::LeftButton, {},
                            pressedAt + moves.value(moves.size() - 1, from) - shape->pos());
    }

    QByteArray bytes(const QString& name) const
    {
        QFile f(file(name));
        // A file that cannot be opened reads as empty, so a missing file and an empty file compare
        // the same.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void put(const QString& name, const QStringList& lines) const { LineFile::write(file(name), lines); }

    // A picture file of the size, one colour, the ColourKey in its top-left 3 x 3 pixels.
    void putPicture(const QString& name, QSize size, QColor colour) const
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x)
                picture.setPixel(x, y, qRgb(255, 0, 255));
        }
        // endsWith is case-sensitive, so only names ending in lower-case .bmp are saved as BMP.
        // 'placa.JPG' and any other name are saved as JPEG at quality 100.
        ASSERT_TRUE(picture.save(file(name), name.endsWith(".bmp") ? "BMP" : "JPEG", 100));
    }

    // The page's controls by their names.
    EditorMemo* Memo1() const { return control<EditorMemo>("Memo1"); }
    EditorListBox* Box1() const { return control<EditorListBox>("Box1"); }
    EditorScene* Tela() const { return control<EditorScene>("Tela"); }
    SceneShape* Shp1() const { return control<SceneShape>("Shp1"); }
    SceneShape* Shp2() const { return control<SceneShape>("Shp2"); }
    // Label20 to Label29, beside the text's first lines.
    QLabel* lineLabel(int line) const { return label(QStringLiteral("Label%1").arg(20 + line)); }

    // A hidden widget reports an empty rectangle, so one comparison checks both visibility and
    // place.
    QRect geometry(QWidget* w) const { return w->isVisible() ? w->geometry() : QRect(); }
    // The colour of LbAtual's text is the change mark: gray 128,128,128 while unchanged, dark red
    // 128,0,0 after an edit.
    QColor markColour() const { return label("LbAtual")->palette().color(QPalette::WindowText); }
};

}  // namespace

// 'torre', 'hall', 'Cais' are listed as Cais, hall, torre, so the sort ignores letter case.
TEST_F(EditorPageTest, StartsWithThePositionsListAndTheirTexts)
{
    put(Positions, {"torre", "hall", "Cais"});
    openEditor();
    EXPECT_EQ(notebook("Abook1")->currentWidget(), page);
    EXPECT_EQ(notebook("Abook3")->currentWidget(), page->strip());
    ASSERT_EQ(Box1()->count(), 3);
    EXPECT_EQ(Box1()->item(0)->text(), "Cais");
    EXPECT_EQ(Box1()->item(2)->text(), "torre");
    EXPECT_EQ(Box1()->currentRow(), -1);  // filling the list opens nothing
    EXPECT_TRUE(Memo1()->toPlainText().isEmpty());
    EXPECT_EQ(label("Lb16")->text(), QString::fromUtf8("(posições)"));
    EXPECT_EQ(label("Label19")->text(), QString::fromUtf8("Criar posição:"));
    EXPECT_EQ(lineLabel(0)->text(), "nome da tela 0:");
    EXPECT_EQ(lineLabel(9)->text(), "9:");
    EXPECT_TRUE(button("Bt2")->isVisible());
    EXPECT_FALSE(page->changed());
    EXPECT_EQ(markColour(), QColor(128, 128, 128));
    // With no picture loaded, the scene paints black.
    EXPECT_EQ(Tela()->grab().toImage().pixelColor(250, 100), QColor(Qt::black));
    // Each line label ends with its last pixel at x 139, so right() + 1 is 140 for all ten.
    for (int line = 0; line < EditorCategoryTexts::LineLabelCount; ++line)
        EXPECT_EQ(lineLabel(line)->geometry().right() + 1, 140) << line;
}

TEST_F(EditorPageTest, CategoryButtonsSwitchListTextsAndHideTheRectangle)
{
    put(Positions, {"hall"});
    put("hall.txt", {"hall.jpg", "", "", "*mestre", "000 000 010 010 0 1 a"});
    put(QString::fromUtf8("ações.txt"), {"tocar", "abrir"});
    putPicture("hall.jpg", QSize(502, 237), QColor(0, 200, 0));
    openEditor();
    pick("hall");
    clickLine(4);
    ASSERT_TRUE(Shp1()->isVisible());

    press(button("Be2"));
    EXPECT_FALSE(Shp1()->isVisible());
    EXPECT_FALSE(Shp2()->isVisible());
    EXPECT_TRUE(label("Label6")->text().isEmpty());
    EXPECT_TRUE(Memo1()->toPlainText().isEmpty());
    EXPECT_EQ(edit("Edit1")->text(), "hall");  // the name stays, and so does the scene's picture
    EXPECT_EQ(Tela()->picture().pixelColor(250, 100), QColor(0, 200, 0));
    EXPECT_EQ(label("Lb16")->text(), QString::fromUtf8("(ações)"));
    EXPECT_EQ(label("Label19")->text(), QString::fromUtf8("Criar ação:"));
    EXPECT_EQ(lineLabel(0)->text(), "autor 0:");
    EXPECT_EQ(lineLabel(4)->text(), "4:");
    EXPECT_FALSE(button("Bt2")->isVisible());
    ASSERT_EQ(Box1()->count(), 2);
    EXPECT_EQ(Box1()->item(0)->text(), "abrir");
    EXPECT_TRUE(core.sink.statuses.isEmpty());

    // The objects list is read from objetos.txt; none exists here, so the list stays empty and the
    // status says so.
    press(button("Be3"));  // no list of objects
    EXPECT_EQ(statusText(), "Não achei lista de objetos!");
    EXPECT_EQ(Box1()->count(), 0);
    EXPECT_EQ(label("Lb16")->text(), "(objetos)");
    EXPECT_EQ(lineLabel(9)->text(), "nome do obj 9:");
}

// Bt3 takes the name from Edit1 and writes jardim.txt with the five-line template. It then inserts
// jardim into the positions file in sorted order and loads the template with the mark clear.
TEST_F(EditorPageTest, CreatingAPositionWritesItsTemplateAndItsPlaceInTheList)
{
    put(Positions, {"hall", "torre"});
    openEditor();
    type(edit("Edit1"), "jardim");
    press(button("Bt3"));
    const QStringList made = {"[tela]", "[objetos]", QString::fromUtf8("[ação inicial]"), "*mestre",
                              "000 000 010 010 0 1 ir-para"};
    EXPECT_EQ(core.fileLines(file("jardim.txt")), made);
    EXPECT_EQ(core.fileLines(file(Positions)), (QStringList{"hall", "jardim", "torre"}));
    EXPECT_EQ(PlainTextLines::lines(*Memo1()), made);
    ASSERT_EQ(Box1()->count(), 3);
    EXPECT_EQ(Box1()->item(1)->text(), "jardim");
    EXPECT_FALSE(page->changed());
    EXPECT_EQ(markColour(), QColor(128, 128, 128));

    // Its first link: the rectangle from (0, 0), 10 x 10, the handle inside its corner.
    clickLine(4);
    EXPECT_EQ(geometry(Shp1()), QRect(0, 0, 10, 10));
    // The 7 x 7 handle at (3, 3) ends at (9, 9), the same last pixel as the 10 x 10 rectangle.
    EXPECT_EQ(geometry(Shp2()), QRect(3, 3, 7, 7));
    EXPECT_EQ(page->EditedLinkLine, 4);
    EXPECT_EQ(label("Label6")->text(), QString::fromUtf8("Tipo de link: ação"));
    EXPECT_FALSE(label("Tfig")->isVisible());

    // "Criar link:" adds a link to a position as the last line.
    press(button("Bt2"));
    EXPECT_EQ(line(5), "000 000 010 010 0 2 ir-para");
    EXPECT_EQ(Memo1()->document()->blockCount(), 6);
    EXPECT_TRUE(page->changed());
    EXPECT_EQ(markColour(), QColor(128, 0, 0));
    EXPECT_TRUE(Shp1()->isVisible());
}

// Names are compared without letter case, so HALL clashes with hall.txt. No refusal touches the
// memo, the folder, the positions file or the list.
TEST_F(EditorPageTest, CreatingRefusesTakenAndServerNamesAndChangesNoFile)
{
    put(Positions, {"hall"});
    put("hall.txt", {"hall.jpg"});
    put("abrir.txt", {"*mestre"});
    core.game().registry().write();
    openEditor();
    pick("hall");
    const QStringList open = PlainTextLines::lines(*Memo1());
    // A listing taken before the attempts proves afterwards that no refused name created a file.
    const QStringList files = QDir(core.programDir).entryList(QDir::Files, QDir::Name);
    const QList<std::pair<QString, QString>> cases = {
        {"abrir", QString::fromUtf8("Já existe um arquivo com esse nome!")},
        {"HALL", QString::fromUtf8("Já existe um arquivo com esse nome!")},
        {"cadastro", "Esse nome pertence a um arquivo do servidor!"},
        {"", "Digite o nome do arquivo"},
    };
    for (const auto& [name, status] : cases) {
        type(edit("Edit1"), name);
        press(button("Bt3"));
        EXPECT_EQ(statusText(), status) << name.toStdString();
        EXPECT_EQ(PlainTextLines::lines(*Memo1()), open) << name.toStdString();
    }
    EXPECT_EQ(QDir(core.programDir).entryList(QDir::Files, QDir::Name), files);
    EXPECT_EQ(core.fileLines(file(Positions)), QStringList{"hall"});
    EXPECT_EQ(Box1()->count(), 1);
}

TEST_F(EditorPageTest, APickOpensTheElementByMouseOrKeys)
{
    put(Positions, {"cais", "hall"});
    put("hall.txt", {"hall.jpg", "", "", "*mestre"});
    openEditor();
    pick("cais");
    // Even when its file is missing, the picked name still fills Edit1.
    EXPECT_EQ(statusText(), "Não achei arquivo: cais.txt");
    EXPECT_EQ(edit("Edit1")->text(), "cais");
    EXPECT_TRUE(Memo1()->toPlainText().isEmpty());

    Box1()->setFocus();
    QTest::keyClick(Box1(), Qt::Key_Down);
    EXPECT_EQ(edit("Edit1")->text(), "hall");
    EXPECT_EQ(Memo1()->toPlainText(), "hall.jpg\n\n\n*mestre");
    EXPECT_TRUE(Tela()->picture().isNull());  // its picture is missing: no preview, no text

    QTest::keyClicks(Memo1(), "x");
    EXPECT_TRUE(page->changed());
    pick("hall");  // a click on the current name opens it again
    // Picking the current name reloads it from disk, which drops the typed x and clears the mark.
    EXPECT_FALSE(page->changed());
    EXPECT_EQ(Memo1()->toPlainText(), "hall.jpg\n\n\n*mestre");

    // Pressed on a name and let go outside the list: that name was picked.
    QTest::mousePress(Box1()->viewport(), Qt::LeftButton, {},
                      Box1()->visualItemRect(Box1()->item(0)).center());
    // The name is unchanged after the press alone, so the pick waits for the release.
    EXPECT_EQ(edit("Edit1")->text(), "hall");
    QTest::mouseRelease(Box1()->viewport(), Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(edit("Edit1")->text(), "cais");
}

// The list takes the focus when its page replaces the one that had it, and the focus makes its
// first name current: that is no pick.
TEST_F(EditorPageTest, ThePageComingUpOpensNothingUntilANameIsPicked)
{
    put(Positions, {"hall", "sala"});
    put("hall.txt", {"hall.jpg", "", "", "*mestre"});
    put("sala.txt", {"sala.jpg", "", "", "*mestre"});
    core.settings.Nick = "mestre";
    open();
    page = part<EditorPage>();
    // The window must be active for focus to follow the page change. Clicking Memo2 first gives
    // the focus to the utilities page, so Bc3 moves the focus over.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    press(button("Bc4"));
    QTest::mouseClick(control<QPlainTextEdit>("Memo2")->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    press(button("Bc3"));
    ASSERT_EQ(notebook("Abook1")->currentWidget(), page);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Box1()));
    EXPECT_EQ(Box1()->currentRow(), -1);
    EXPECT_TRUE(edit("Edit1")->text().isEmpty());
    EXPECT_TRUE(Memo1()->toPlainText().isEmpty());
    EXPECT_TRUE(core.sink.statuses.isEmpty());

    QTest::keyClick(Box1(), Qt::Key_Down);  // from no name to the first
    EXPECT_EQ(edit("Edit1")->text(), "hall");
    EXPECT_EQ(Memo1()->toPlainText(), "hall.jpg\n\n\n*mestre");
    QTest::keyClick(Box1(), Qt::Key_Down);
    EXPECT_EQ(edit("Edit1")->text(), "sala");
    EXPECT_EQ(Memo1()->toPlainText(), "sala.jpg\n\n\n*mestre");
    QTest::keyClick(Box1(), Qt::Key_Down);  // past the last name: nothing moves, nothing opens
    EXPECT_EQ(edit("Edit1")->text(), "sala");

    // Away and back, the focus going along again: what is open stays.
    QTest::keyClicks(Memo1(), "x");
    press(button("Bc4"));
    QTest::mouseClick(control<QPlainTextEdit>("Memo2")->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    press(button("Bc3"));
    EXPECT_EQ(edit("Edit1")->text(), "sala");
    EXPECT_EQ(Memo1()->toPlainText(), "xsala.jpg\n\n\n*mestre");
    EXPECT_TRUE(page->changed());
    pick("hall");
    EXPECT_EQ(edit("Edit1")->text(), "hall");
    EXPECT_EQ(Memo1()->toPlainText(), "hall.jpg\n\n\n*mestre");
}

// The file uses CRLF line ends, ends with an empty line, and holds raw bytes above 0x7F. Saving
// must write back every byte unchanged.
TEST_F(EditorPageTest, OpeningAndSavingKeepsTheFileByteForByte)
{
    const QByteArray stored(
        "hall.jpg\r\n\r\n\xa0"
        "in\xed"
        "cio\r\n*mestre\r\n\r\n");
    LineFile::writeBytes(file("Hall.txt"), stored);
    put(Positions, {"hall"});
    openEditor();
    pick("hall");
    press(button("Bt1"));
    EXPECT_EQ(bytes("Hall.txt"), stored);
    // The name hall matched Hall.txt without regard to case, and the save overwrote that file
    // instead of creating a second one.
    EXPECT_FALSE(QFile::exists(file("hall.txt")));  // the file found is the one replaced
    EXPECT_FALSE(page->changed());

    QTest::keyClick(Memo1(), Qt::Key_Right);  // any key, arrows too
    EXPECT_TRUE(page->changed());
    type(edit("Edit1"), "copia");
    press(button("Bt1"));
    // Saving under a new name writes the same bytes there.
    EXPECT_EQ(bytes("copia.txt"), stored);
    EXPECT_EQ(core.fileLines(file(Positions)), QStringList{"hall"});  // saving adds no list entry
}

TEST_F(EditorPageTest, ASaveThatFailsIsToldAndTheMarkStays)
{
    openEditor();
    // A folder named sala.txt makes the write fail.
    ASSERT_TRUE(QDir(core.programDir).mkdir("sala.txt"));
    QTest::keyClicks(Memo1(), "texto");
    type(edit("Edit1"), "sala");
    press(button("Bt1"));
    EXPECT_EQ(statusText(), QString::fromUtf8("Não consegui gravar o arquivo: sala.txt"));
    EXPECT_TRUE(page->changed());

    type(edit("Edit1"), "Objetos");
    press(button("Bt1"));
    EXPECT_EQ(statusText(), "Esse nome pertence a um arquivo do servidor!");
    EXPECT_FALSE(QFile::exists(file("Objetos.txt")));

    // Too long for one reply: written, and the operator warned.
    PlainTextLines::show(*Memo1(), {QString(2100, u'a')});
    type(edit("Edit1"), "longo");
    press(button("Bt1"));
    // 2100 characters plus the two-byte CRLF line end give 2102 bytes. That is over the 2041-byte
    // limit, so the operator is warned, but the save still clears the mark.
    EXPECT_EQ(bytes("longo.txt").size(), 2102);
    EXPECT_EQ(statusText(),
              QString::fromUtf8("Atenção: o texto passa de 2041 bytes e não chega aos jogadores!"));
    EXPECT_FALSE(page->changed());
}

// Edits made by code rather than keys, such as insertPlainText and undo, still set the change
// mark.
TEST_F(EditorPageTest, ChangesWithoutAKeySetTheMarkAndHideTheRectangle)
{
    put(Positions, {"hall"});
    put("hall.txt", {"hall.jpg", "", "", "*mestre", "000 000 010 010 0 1 a"});
    openEditor();
    pick("hall");
    clickLine(4);
    ASSERT_TRUE(Shp1()->isVisible());
    EXPECT_FALSE(page->changed());

    // A paste moves the link line down: the rectangle goes, so that no drag rewrites line 4.
    Memo1()->moveCursor(QTextCursor::Start);
    Memo1()->insertPlainText("nova\n");
    EXPECT_TRUE(page->changed());
    EXPECT_FALSE(Shp1()->isVisible());
    EXPECT_FALSE(Shp2()->isVisible());

    // Undoing it is a change too.
    press(button("Bt1"));
    EXPECT_FALSE(page->changed());
    Memo1()->undo();
    EXPECT_TRUE(page->changed());
}

TEST_F(EditorPageTest, DraggingTheRectangleRewritesOnlyItsLine)
{
    QStringList hall = {"hall.jpg", "", "", "*mestre"};
    for (int i = 0; i < 12; ++i)
        hall.append(QString("%1 000 %2 010 3 1 a%3 * dica")
                        .arg(LinkLine::coordinateText(20 * i), LinkLine::coordinateText(20 * i + 10))
                        .arg(i));
    put(Positions, {"hall"});
    put("hall.txt", hall);
    openEditor();
    pick("hall");
    // Scrolled down to the last link, the caret in its hint.
    QScrollBar* bar = Memo1()->verticalScrollBar();
    // The memo is scrolled to the bottom and the caret parked at the end of the line, so the test
    // can prove the rewrite moves neither.
    bar->setValue(bar->maximum());
    const int scrolled = bar->value();
    ASSERT_GT(scrolled, 0);
    clickLine(15);
    QTextCursor caret = Memo1()->textCursor();
    caret.movePosition(QTextCursor::EndOfBlock);
    Memo1()->setTextCursor(caret);
    const int caretAt = caret.position();
    const QPoint windowAt = window->pos();
    ASSERT_EQ(geometry(Shp1()), QRect(220, 0, 10, 10));

    // The final target has the press point's y and lies 600 pixels to its right. The move stops at
    // x 491, so the 10-wide rectangle ends at 501.
    drag(Shp1(), QPoint(5, 5), {QPoint(6, 8), QPoint(605, 5)});
    EXPECT_EQ(line(15), "491 000 501 010 3 1 a11 * dica");
    EXPECT_EQ(geometry(Shp1()), QRect(491, 0, 10, 10));
    EXPECT_EQ(geometry(Shp2()), QRect(494, 3, 7, 7));
    for (int i = 0; i < hall.size(); ++i) {
        if (i != 15) {
            EXPECT_EQ(line(i), hall[i]) << i;
        }
    }
    EXPECT_EQ(Memo1()->textCursor().position(), caretAt);
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_TRUE(page->changed());
    EXPECT_TRUE(Shp1()->isVisible());  // the rectangle's own rewrites keep it
    // No window drag is left active after the release.
    EXPECT_EQ(window->drag().state().active, 0);

    // The handle: pulled 40 pixels right and 20 down from its press point.
    drag(Shp2(), QPoint(3, 3), {QPoint(43, 23)});
    EXPECT_EQ(line(15), "491 000 501 030 3 1 a11 * dica");  // the right edge stays at 501
    // The target (-2, 3) is 5 pixels left of the press at (3, 3) with no vertical change. The
    // right edge goes from 501 to 496, a width of 5, and the height stays 30.
    drag(Shp2(), QPoint(3, 3), {QPoint(-2, 3)});
    EXPECT_EQ(line(15), "491 000 496 030 3 1 a11 * dica");
    EXPECT_EQ(geometry(Shp1()), QRect(491, 0, 5, 30));

    // Moves without a press do nothing but show the link's cursor; the window never moved.
    moveOn(Shp1(), QPoint(2, 2), Qt::NoButton);
    EXPECT_EQ(line(15), "491 000 496 030 3 1 a11 * dica");
    EXPECT_EQ(Shp1()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(window->pos(), windowAt);
}

// Each case rewrites hall.txt and picks hall again, which reloads it. The cursor depends on the
// link having text from its 21st character and on its fifth field: 3 gives a pointing hand, 6
// forbidden, 9 an arrow.
TEST_F(EditorPageTest, TheCursorOverTheRectangleIsTheLinksFromItsTwentyFirstCharacter)
{
    put(Positions, {"hall"});
    const QList<std::pair<QString, Qt::CursorShape>> cases = {
        {"000 000 010 010 3 1", Qt::ArrowCursor},           // 19 characters
        {"000 000 010 010 3 1 ", Qt::ArrowCursor},          // 20
        {"000 000 010 010 3 1 a", Qt::PointingHandCursor},  // 21
        {"000 000 010 010 6 1 abc", Qt::ForbiddenCursor},  {"000 000 010 010 9 1 abc", Qt::ArrowCursor},
    };
    openEditor();
    for (const auto& [link, shape] : cases) {
        put("hall.txt", {"", "", "", "*mestre", link});
        pick("hall");
        clickLine(4);
        moveOn(Shp1(), QPoint(3, 3), Qt::NoButton);
        EXPECT_EQ(Shp1()->cursor().shape(), shape) << link.toStdString();
    }
}

TEST_F(EditorPageTest, ALinkPictureIsShownAtTheRectangleBitmapsSeeThrough)
{
    put(Positions, {"hall"});
    putPicture("porta.bmp", QSize(30, 20), QColor(0, 0, 200));
    putPicture("placa.JPG", QSize(16, 12), QColor(200, 0, 0));
    // The eighth field names the link's picture. '*' means none; sem.bmp does not exist; hall.txt
    // is not a picture.
    put("hall.txt", {"", "", "", "*mestre", "050 060 150 160 3 2 a * dica",
                     "050 060 150 160 3 2 a porta.bmp dica", "040 030 150 160 3 2 a placa.jpg",
                     "050 060 150 160 3 2 a sem.bmp", "050 060 150 160 3 2 a hall.txt"});
    openEditor();
    pick("hall");
    clickLine(4);
    EXPECT_FALSE(label("Tfig")->isVisible());
    EXPECT_EQ(label("Label6")->text(), QString::fromUtf8("Tipo de link: mudança de posição"));

    clickLine(5);
    ASSERT_TRUE(label("Tfig")->isVisible());
    // The picture sits at the link's top-left (50, 60) at its own 30 x 20 size.
    EXPECT_EQ(label("Tfig")->geometry(), QRect(50, 60, 30, 20));
    const QImage scene = Tela()->grab().toImage();
    EXPECT_EQ(scene.pixelColor(50 + 5, 60 + 5), QColor(0, 0, 200));
    EXPECT_EQ(scene.pixelColor(51, 61), QColor(Qt::black));  // the ColourKey pixel shows the scene

    clickLine(6);
    ASSERT_TRUE(label("Tfig")->isVisible());  // found whatever its letter case, shown opaque
    EXPECT_EQ(label("Tfig")->geometry(), QRect(40, 30, 16, 12));
    EXPECT_GT(Tela()->grab().toImage().pixelColor(41, 31).red(), 150);

    for (const int missing : {7, 8}) {
        clickLine(missing);
        EXPECT_FALSE(label("Tfig")->isVisible()) << missing;
        EXPECT_TRUE(Shp1()->isVisible()) << missing;
    }
}

// The outline inverts each channel of the scene colour (255 minus each value), drawn as dots with
// the inside left as it was.
TEST_F(EditorPageTest, TheRectangleIsADottedOutlineThatInvertsTheScene)
{
    put(Positions, {"hall"});
    putPicture("hall.bmp", QSize(502, 237), QColor(10, 100, 200));
    put("hall.txt", {"hall.bmp", "", "", "*mestre", "100 50 110 060 0 1 a", "100 050 110 060 0 1 a"});
    openEditor();
    pick("hall");
    EXPECT_EQ(Tela()->picture().pixelColor(300, 100), QColor(10, 100, 200));
    clickLine(4);  // coordinates that are not numbers: nothing
    EXPECT_FALSE(Shp1()->isVisible());
    EXPECT_TRUE(label("Label6")->text().isEmpty());

    clickLine(5);
    const QImage scene = Tela()->grab().toImage();
    const QColor under(10, 100, 200);
    const QColor inverted(245, 155, 55);
    // On the outline, a pixel is inverted when its offsets from the corner (100, 50) add up to an
    // even number: (0, 0) and (2, 0) are, (1, 0) and (0, 1) are not.
    EXPECT_EQ(scene.pixelColor(100, 50), inverted);
    EXPECT_EQ(scene.pixelColor(101, 50), under);
    EXPECT_EQ(scene.pixelColor(102, 50), inverted);
    EXPECT_EQ(scene.pixelColor(100, 51), under);
    EXPECT_EQ(scene.pixelColor(100, 52), inverted);
    EXPECT_EQ(scene.pixelColor(101, 51), under);  // nothing filled
    EXPECT_EQ(scene.pixelColor(102, 52), under);
    EXPECT_EQ(scene.pixelColor(99, 50), under);
    // The handle covers the bottom-right corner: a gray border round yellow.
    EXPECT_EQ(scene.pixelColor(103, 53), QColor(128, 128, 128));
    EXPECT_EQ(scene.pixelColor(106, 56), QColor(255, 255, 0));
    EXPECT_EQ(scene.pixelColor(109, 59), QColor(128, 128, 128));
    // (110, 60) lies just past the rectangle, which covers x 100 to 109 and y 50 to 59.
    EXPECT_EQ(scene.pixelColor(110, 60), under);
    EXPECT_EQ(scene.pixelColor(102, 59), under);  // (2 + 9) is odd
    EXPECT_EQ(scene.pixelColor(101, 59), inverted);
}

TEST_F(EditorPageTest, LineZeroShowsThePictureAndLinesAreTextLinesNotScreenRows)
{
    put(Positions, {"hall"});
    putPicture("hall.jpg", QSize(100, 50), QColor(0, 200, 0));
    const QString longName = QString(150, u'x') + ".jpg";
    put("hall.txt", {longName, "", "", "*mestre", "010 020 030 040 0 2 cais"});
    openEditor();
    pick("hall");
    EXPECT_TRUE(Tela()->picture().isNull());
    clickLine(0);  // a first line that wraps on the screen
    EXPECT_EQ(statusText(), QString::fromUtf8("Não encontrei esse arquivo"));
    EXPECT_GT(Memo1()->document()->firstBlock().layout()->lineCount(), 1);
    // The labels stand by the text's lines, wrapped or not.
    const QRect row4 = Memo1()->cursorRect(QTextCursor(Memo1()->document()->findBlockByNumber(4)));
    EXPECT_NEAR(lineLabel(4)->geometry().center().y(), Memo1()->viewport()->mapTo(page, row4.center()).y(),
                2);

    clickLine(4);
    EXPECT_EQ(page->EditedLinkLine, 4);
    // The fields are left, top, right, bottom: (10, 20) to (30, 40) makes a 20 x 20 rectangle.
    EXPECT_EQ(geometry(Shp1()), QRect(10, 20, 20, 20));
    EXPECT_EQ(label("Label6")->text(), QString::fromUtf8("Tipo de link: mudança de posição"));

    // Any button reads the line under it.
    clickLine(2, Qt::RightButton);
    EXPECT_FALSE(Shp1()->isVisible());
    clickLine(4, Qt::MiddleButton);
    EXPECT_TRUE(Shp1()->isVisible());

    QTextCursor first(Memo1()->document()->firstBlock());
    first.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    first.insertText("hall.jpg");
    clickLine(0);
    EXPECT_EQ(Tela()->picture().size(), QSize(100, 50));  // stretched over the scene
    // (400, 200) lies outside the 100 x 50 picture's own size, so green there shows the stretch.
    EXPECT_GT(Tela()->grab().toImage().pixelColor(400, 200).green(), 150);
}

TEST_F(EditorPageTest, AnObjectShowsItsPictureUnstretched)
{
    put("objetos.txt", {"lanterna"});
    putPicture("lanterna.bmp", QSize(60, 60), QColor(200, 200, 0));
    put("lanterna.txt", {"lanterna.bmp", "Uma lanterna", "ver", "0", "[ação]", "[objetos]", "[]", "[]",
                         "*mestre", "lanterna"});
    openEditor();
    press(button("Be3"));
    pick("lanterna");
    // The 60 x 60 bitmap is shown without scaling in the 40 x 40 Image2, so only its top-left 40 x
    // 40 shows, key pixels included.
    EXPECT_EQ(label("Image2")->size(), QSize(40, 40));
    const QImage shown = label("Image2")->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(40, 40));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(255, 0, 255));  // opaque
    EXPECT_EQ(shown.pixelColor(39, 39), QColor(200, 200, 0));
    clickLine(4);  // no hot areas outside the positions
    EXPECT_FALSE(Shp1()->isVisible());
    EXPECT_TRUE(label("Label6")->text().isEmpty());
}

TEST_F(EditorPageTest, TheUtilitiesTextLeavesTheEditorAlone)
{
    put(Positions, {"hall"});
    put("hall.txt", {"", "", "", "*mestre", "000 000 010 010 0 1 a"});
    LineFile::write(file("regras.inf"), {"0", "Seja gentil."});
    openEditor();
    pick("hall");
    clickLine(4);
    ASSERT_TRUE(Shp1()->isVisible());
    const QString kind = label("Label6")->text();

    // Bc4 and Bu2 lead to the utilities text Memo2. Typing and clicking there must not count as
    // editor changes or clear the selected link.
    press(button("Bc4"));
    press(button("Bu2"));
    QTest::keyClicks(control<QPlainTextEdit>("Memo2"), "abc");
    QTest::mouseClick(control<QPlainTextEdit>("Memo2")->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    press(button("Bc3"));
    EXPECT_FALSE(page->changed());
    EXPECT_TRUE(Shp1()->isVisible());
    EXPECT_EQ(label("Label6")->text(), kind);
}
