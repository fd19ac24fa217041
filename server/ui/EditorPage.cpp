/*
 * Builds the content editor page and connects its widgets to handlers that pass the work to
 * ElementEditing and HotAreaRectangle and then show the results. A pick in Box1 opens an element's
 * lines into Memo1. For a position, a press on a link line loads that line into the rectangle and
 * its handle, and dragging either one rewrites the same line through rewriteEditedLinkLine.
 * ProgramChange sets programChange_ around every text change the page makes itself, so
 * onTextChanged can tell those apart from the operator's edits, which mark the page changed and
 * hide the rectangle.
 */
#include "EditorPage.h"

#include "CursorCodeTable.h"
#include "EditorListBox.h"
#include "EditorMemo.h"
#include "EditorPicture.h"
#include "EditorScene.h"
#include "ElementTemplate.h"
#include "Fonts.h"
#include "LinkLine.h"
#include "PictureButton.h"
#include "PlainTextLines.h"
#include "PositionFile.h"
#include "SceneShape.h"
#include "UiStyle.h"
#include "WindowDrag.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

const QColor Gray(128, 128, 128);
const QColor Maroon(128, 0, 0);
const QColor Navy(0, 0, 128);
const QColor Silver(192, 192, 192);

// The line labels stand right-aligned to this column, left of the text.
constexpr int LineLabelRight = 140;

// A one-pixel well around a picture, outside its own pixels.
void sunkenFrame(QWidget* parent, const QRect& inner)
{
    // The frame is one pixel larger on each side than the inner rectangle: QRect(732, 152, 40, 40)
    // gives a frame at (731, 151) of 42 x 42, so its line falls just outside the picture.
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    frame->setGeometry(inner.adjusted(-1, -1, 1, 1));
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// While the program itself changes the text, that change is not the operator's.
class ProgramChange {
public:
    // The earlier value is saved and restored rather than cleared, so when one guard is nested
    // inside another the flag stays set until the outer guard ends.
    explicit ProgramChange(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~ProgramChange() { flag_ = before_; }

private:
    bool& flag_;
    bool before_;
};

}  // namespace

EditorPage::EditorPage(const QString& programDir, const ServerSettings& settings, const ButtonFaces& faces,
                       WindowDrag& drag, StatusSink status, QWidget* parent)
    : QWidget(parent), editing_(programDir, settings, status), drag_(drag), status_(std::move(status))
{
    setObjectName(QStringLiteral("Elementos"));
    buildPage(faces);
    buildStrip(faces);
    // showCategory and setChanged use the labels and buttons built above, so they must come after
    // buildPage; setChanged(false) also gives LbAtual its gray colour from the start.
    showCategory();
    setChanged(false);
}

void EditorPage::buildPage(const ButtonFaces& faces)
{
    // These wells surround the scene created at (8, 8) and the object picture Image2 placed at
    // (732, 152).
    sunkenFrame(this, QRect(8, 8, HotAreaRectangle::SceneWidth, HotAreaRectangle::SceneHeight));
    sunkenFrame(this, QRect(732, 152, 40, 40));
    buildScene();
    buildList();
    buildButtons(faces);
    buildText();
}

void EditorPage::buildScene()
{
    // The scene, and over it (in this order, each above the one before) the link picture, the
    // rectangle and its handle. The rectangle and the handle drag with the window's drag state.
    Tela = new EditorScene(this, 8, 8);
    Tfig = new QLabel(Tela);
    Tfig->setObjectName(QStringLiteral("Tfig"));
    Tfig->hide();
    Shp1 = new SceneShape(Tela, QStringLiteral("Shp1"), SceneShape::Look::HotArea);
    Shp2 = new SceneShape(Tela, QStringLiteral("Shp2"), SceneShape::Look::Handle);
    // The window's drag handles the presses and releases on both shapes; the moves come to the
    // handlers below, which act only while that drag's state is active.
    drag_.bindPressRelease(Shp1);
    drag_.bindPressRelease(Shp2);
    connect(Shp1, &SceneShape::mouseMoved, this, &EditorPage::Shp1MouseMove);
    connect(Shp2, &SceneShape::mouseMoved, this, &EditorPage::Shp2MouseMove);
}

void EditorPage::buildList()
{
    // The category, the element list, the element's name and the object's picture.
    const QFont form = Fonts::formFont();
    UiStyle::caption(this, QStringLiteral("Categoria:"), 520, 8, form);
    Lb16 = UiStyle::caption(this, QString(), 578, 8, Fonts::font(QStringLiteral("MS Sans Serif"), 11, true),
                            Navy);
    Lb16->setObjectName(QStringLiteral("Lb16"));
    Lb16->setFixedWidth(120);

    Box1 = new EditorListBox(this);
    Box1->setObjectName(QStringLiteral("Box1"));
    Box1->setGeometry(520, 26, 252, 120);
    Box1->setFont(form);
    Box1->setSelectionMode(QAbstractItemView::SingleSelection);
    // picked comes only from the operator's pick, so filling the list or taking the focus does not
    // open an element.
    connect(Box1, &EditorListBox::picked, this, &EditorPage::Box1Click);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(520, 152, 204, 21);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(732, 152, 40, 40);
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void EditorPage::buildButtons(const ButtonFaces& faces)
{
    // Save, create and add a link, each beside its caption; and the link's kind below them.
    const QFont form = Fonts::formFont();
    // All three buttons share one handler pair, and Bt1MouseDown tells them apart by sender.
    auto button = [&](PictureButton*& member, const char* name, int x, int y) {
        member = new PictureButton(this, QString::fromLatin1(name), x, y, faces);
        connect(member, &PictureButton::mouseDown, this, &EditorPage::Bt1MouseDown);
        connect(member, &PictureButton::mouseUp, this, &EditorPage::Bt1MouseUp);
    };
    LbAtual = UiStyle::caption(this, QStringLiteral("Atualizar no servidor:"), 520, 182, form);
    LbAtual->setObjectName(QStringLiteral("LbAtual"));
    button(Bt1, "Bt1", 700, 181);
    Label19 = UiStyle::caption(this, QString(), 520, 200, form);
    Label19->setObjectName(QStringLiteral("Label19"));
    Label19->setFixedWidth(170);
    button(Bt3, "Bt3", 700, 199);
    LbCriarLink = UiStyle::caption(this, QStringLiteral("Criar link:"), 520, 218, form);
    LbCriarLink->setObjectName(QStringLiteral("LbCriarLink"));
    button(Bt2, "Bt2", 700, 217);
    Label6 = UiStyle::caption(this, QString(), 520, 236, form, Navy);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setFixedWidth(252);
}

void EditorPage::buildText()
{
    // The element's text, and the labels beside its first lines.
    Memo1 = new EditorMemo(this);
    Memo1->setGeometry(144, 253, 628, 164);
    Memo1->setFont(Fonts::font(QStringLiteral("Courier New"), 12));
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, Silver);
    palette.setColor(QPalette::Text, Navy);
    Memo1->setPalette(palette);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(Memo1, &EditorMemo::mouseDown, this, &EditorPage::Memo1MouseDown);
    connect(Memo1, &EditorMemo::keyDown, this, &EditorPage::Memo1KeyDown);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &EditorPage::onTextChanged);

    const QFont form = Fonts::formFont();
    // The labels are created at (0, 0) and empty; showCategory sets their texts and sizes, and
    // placeLineLabels then positions them. The names run from Label20 upward.
    for (int i = 0; i < EditorCategoryTexts::LineLabelCount; ++i) {
        QLabel* label = UiStyle::caption(this, QString(), 0, 0, form);
        label->setObjectName(QStringLiteral("Label%1").arg(20 + i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lineLabels[i] = label;
    }
}

void EditorPage::buildStrip(const ButtonFaces& faces)
{
    // The strip has no parent and is not a child of the page; it is reached through strip().
    strip_ = new QWidget;
    strip_->setObjectName(QStringLiteral("Default"));
    auto button = [&](PictureButton*& member, const char* name, const QString& label, int x) {
        member = PictureButton::withCaption(strip_, QString::fromLatin1(name), x, 22, faces, label, 22);
        connect(member, &PictureButton::mouseDown, this, &EditorPage::Be1MouseDown);
        connect(member, &PictureButton::mouseUp, this, &EditorPage::Be1MouseUp);
    };
    // The three category buttons stand at x 20, 120 and 220 and all go to Be1MouseDown, which
    // picks the category from the sender.
    button(Be1, "Be1", QStringLiteral("Posições"), 20);
    button(Be2, "Be2", QStringLiteral("Ações"), 120);
    button(Be3, "Be3", QStringLiteral("Objetos"), 220);
}

void EditorPage::FirstActivation()
{
    // The list is loaded before showList copies editing_.names() into Box1, and showCategory then
    // shows the captions of the category the editor now has.
    editing_.loadStartList();
    showList();
    showCategory();
}

void EditorPage::showCategory()
{
    // Bt2 and its caption appear only in categories whose texts show links. adjustSize is needed
    // because placeLineLabels right-aligns each label using its width.
    const EditorCategoryTexts texts = EditorCategoryTexts::of(editing_.EditorCategory);
    Lb16->setText(texts.Lb16);
    Label19->setText(texts.Label19);
    LbCriarLink->setVisible(texts.showsLinks);
    Bt2->setVisible(texts.showsLinks);
    for (int i = 0; i < EditorCategoryTexts::LineLabelCount; ++i) {
        lineLabels[i]->setText(texts.lineLabels[i]);
        lineLabels[i]->adjustSize();
    }
    placeLineLabels();
}

void EditorPage::showList(const QString& current)
{
    // Filling the list opens nothing.
    const QSignalBlocker blocker(Box1);
    Box1->clear();
    Box1->addItems(editing_.names());
    // A name that is not in the list gives indexOf -1, which leaves the list with no current row.
    if (!current.isEmpty())
        Box1->setCurrentRow(int(editing_.names().indexOf(current)));
}

void EditorPage::showText(const QStringList& lines)
{
    // Under the guard, onTextChanged neither marks the page changed nor hides the shapes.
    const ProgramChange own(programChange_);
    PlainTextLines::show(*Memo1, lines);
}

void EditorPage::emptyText()
{
    const ProgramChange own(programChange_);
    Memo1->clear();
}

void EditorPage::hideShapes()
{
    Shp1->hide();
    Shp2->hide();
    Tfig->hide();
}

void EditorPage::placeShapes()
{
    // Shp1 covers the rectangle exactly, and Shp2 is moved to the handle point that
    // HotAreaRectangle computes.
    Shp1->setGeometry(rectangle_.left(), rectangle_.top(), rectangle_.width(), rectangle_.height());
    Shp2->move(rectangle_.handle());
}

void EditorPage::setChanged(bool changed)
{
    changed_ = changed;
    setTextColour(LbAtual, changed ? Maroon : Gray);
}

void EditorPage::onTextChanged()
{
    // This runs on every change, including the program's own, because new or rewrapped lines move
    // the line tops.
    placeLineLabels();
    if (programChange_)
        return;
    // A change by the operator (typed, pasted, dropped, undone) may move the link line to another
    // number: the rectangle goes, so that no drag rewrites a line it does not show.
    setChanged(true);
    hideShapes();
}

void EditorPage::placeLineLabels()
{
    // Each label stands at the row where its line begins in the unscrolled text.
    const int rowHeight = Memo1->fontMetrics().lineSpacing();
    const int viewTop = Memo1->y() + Memo1->frameWidth();
    const int viewBottom = viewTop + Memo1->viewport()->height();
    const QList<int> tops = Memo1->lineTops(EditorCategoryTexts::LineLabelCount);
    for (int i = 0; i < EditorCategoryTexts::LineLabelCount; ++i) {
        QLabel* label = lineLabels[i];
        const int top = viewTop + tops[i];
        label->move(LineLabelRight - label->width(), top + (rowHeight - label->height()) / 2);
        label->setVisible(top + rowHeight <= viewBottom);
    }
}

void EditorPage::Be1MouseDown(PictureButton* sender)
{
    // Any sender other than Be1 or Be2 counts as Object. The category switches before showList so
    // the list holds the new category's names; the old element's text and shapes are cleared.
    Label6->clear();
    const ElementKind kind = sender == Be1   ? ElementKind::Position
                             : sender == Be2 ? ElementKind::Action
                                             : ElementKind::Object;
    editing_.switchCategory(kind);
    showList();
    emptyText();
    hideShapes();
    showCategory();
}

void EditorPage::Be1MouseUp(PictureButton*)
{
    // The release only shows the released face again.
}

void EditorPage::Box1Click()
{
    // The text and shapes are cleared and the mark set to gray before opening, so a failed open
    // leaves an empty text with Edit1 showing the name. A text shorter than PictureLine gives an
    // empty name, and load returns a null picture for it. An action shows no picture.
    QListWidgetItem* item = Box1->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    emptyText();
    hideShapes();
    Edit1->setText(name);
    setChanged(false);
    const std::optional<QStringList> lines = editing_.open(name);
    if (!lines)
        return;
    showText(*lines);
    // A picture that is missing or does not load leaves the preview as it was.
    const QImage picture = EditorPicture::load(editing_.picturePath(lines->value(PositionFile::PictureLine)));
    if (picture.isNull())
        return;
    if (editing_.EditorCategory == ElementKind::Position)
        Tela->showPicture(picture);
    else if (editing_.EditorCategory == ElementKind::Object)
        Image2->setPixmap(QPixmap::fromImage(picture));
}

void EditorPage::Memo1MouseDown()
{
    // EditorMemo reports the press after the caret has moved to the pressed point, and each block
    // is one line, so blockNumber is the pressed line. Every press clears Label6 and hides the
    // shapes; only positions go further.
    Label6->clear();
    hideShapes();
    if (editing_.EditorCategory != ElementKind::Position)
        return;
    const int line = Memo1->textCursor().blockNumber();
    const QString text = Memo1->line(line);
    if (line == PositionFile::PictureLine) {
        const QImage picture = EditorPicture::load(editing_.picturePath(text));
        if (picture.isNull())
            status_(QStringLiteral("Não encontrei esse arquivo"));
        else
            Tela->showPicture(picture);
        return;
    }
    if (line < PositionFile::FirstLinkLine)
        return;
    // Lines before FirstLinkLine, and link lines that do not read as a rectangle, leave the shapes
    // hidden. EditedLinkLine keeps the line so that drags rewrite that same line.
    const std::optional<HotAreaRectangle> shown = HotAreaRectangle::fromLinkLine(text);
    if (!shown)
        return;
    rectangle_ = *shown;
    EditedLinkLine = line;
    placeShapes();
    Shp1->show();
    Shp2->show();
    const LinkLine::EditorReading reading = LinkLine::readEditor(text);
    Label6->setText(ElementEditing::linkTypeText(reading));
    // The picture is skipped when the line names none or names NoPicture.
    if (!reading.picture.isEmpty() && reading.picture != LinkLine::NoPicture)
        showLinkPicture(reading.picture);
}

void EditorPage::showLinkPicture(const QString& name)
{
    const QString path = editing_.picturePath(name);
    QImage picture = EditorPicture::load(path);
    if (picture.isNull())
        return;
    // For bitmaps, the ColourKey pixels become transparent. Tfig is placed at the rectangle's
    // top-left at the picture's own size, not the rectangle's.
    if (EditorPicture::isBitmap(path))
        picture = EditorPicture::withColourKeyClear(picture);
    Tfig->setPixmap(QPixmap::fromImage(picture));
    Tfig->setGeometry(rectangle_.left(), rectangle_.top(), picture.width(), picture.height());
    Tfig->show();
}

void EditorPage::Memo1KeyDown()
{
    // Any key that reaches the memo, even one that only moves the caret, marks the page changed
    // before the key is handled.
    setChanged(true);
}

void EditorPage::Shp1MouseMove(int x, int y)
{
    // The cursor comes from the edited line's cursor code on every move, even when no drag is
    // active.
    Shp1->setCursor(
        CursorCodeTable::shapeOrArrow(LinkLine::readEditor(Memo1->line(EditedLinkLine)).cursorCode));
    const DragState& drag = drag_.state();
    if (drag.active != 1)
        return;
    // Example: with x 50, y 30 and drag.x0 10, drag.y0 5, move receives (40, 25).
    rectangle_.move(x - drag.x0, y - drag.y0);
    placeShapes();
    rewriteEditedLinkLine();
}

void EditorPage::Shp2MouseMove(int x, int y)
{
    const DragState& drag = drag_.state();
    if (drag.active != 1)
        return;
    // The same offset arithmetic as Shp1MouseMove, passed to resize instead of move.
    rectangle_.resize(x - drag.x0, y - drag.y0);
    placeShapes();
    rewriteEditedLinkLine();
}

void EditorPage::rewriteEditedLinkLine()
{
    // The page is marked changed by hand here, because the guard keeps onTextChanged from doing it
    // and also from hiding the shapes being dragged. replaceLine keeps the caret and the scroll,
    // and it does nothing when the rewritten line is unchanged.
    setChanged(true);
    const ProgramChange own(programChange_);
    Memo1->replaceLine(EditedLinkLine, rectangle_.rewrite(Memo1->line(EditedLinkLine)));
}

void EditorPage::Bt1MouseDown(PictureButton* sender)
{
    // A sender that is none of the three buttons does nothing.
    if (sender == Bt1)
        saveElement();
    else if (sender == Bt2)
        addLink();
    else if (sender == Bt3)
        createElement();
}

void EditorPage::Bt1MouseUp(PictureButton*)
{
    // The release only shows the released face again.
}

void EditorPage::saveElement()
{
    // If the save fails, the mark stays maroon.
    if (editing_.save(Edit1->text(), PlainTextLines::lines(*Memo1)))
        setChanged(false);
}

void EditorPage::addLink()
{
    {
        // The guard keeps the appended line from hiding a rectangle that is showing; the inner
        // braces end it before the mark is set.
        const ProgramChange own(programChange_);
        Memo1->appendLine(QString(ElementTemplate::AddedLink));
    }
    setChanged(true);
}

void EditorPage::createElement()
{
    // The new element's lines are shown and marked changed before they are written. If writing
    // fails, they stay on screen with the mark maroon; on success the list is refilled with the
    // new name current and the mark turns gray.
    const QString name = Edit1->text();
    const std::optional<QStringList> lines = editing_.newElement(name);
    if (!lines)
        return;
    setChanged(true);
    hideShapes();
    showText(*lines);
    if (!editing_.writeNewElement(name, *lines))
        return;
    showList(name);
    setChanged(false);
}

#include "moc_EditorPage.cpp"
