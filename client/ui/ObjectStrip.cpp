/*
 * Draws both object strips and drags objects from them. The player's picture ObjsPicture and the
 * place's hidden picture PosTmp are opaque images filled with ColourKey, and Objs shows its
 * picture see-through. Mouse events on Objs and ObjPos reach the handlers through one event
 * filter, which is installed only in bind, so the handlers never run before the parts are set. A
 * press that starts a drag fills Panel1 with the slot's picture; moves carry the icon, and the
 * release parks it and drops on the target under it.
 */
#include "ObjectStrip.h"

#include "ChatLog.h"
#include "CursorCodeTable.h"
#include "DragState.h"
#include "EventGuard.h"
#include "NotebookPage.h"
#include "ObjectStrips.h"
#include "PlayerDetails.h"
#include "PlayerPage.h"
#include "SceneCanvas.h"
#include "ScenePictures.h"
#include "SkinLayout.h"
#include "WhoStrip.h"

#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QWidget>

namespace {

// The icon is hidden by moving it below the window.
constexpr int ParkedTop = 1000;
// The icon's top-left lies this far left of and above the pointer.
constexpr int IconOffset = 10;
// A slot's square picture is scaled down to this side for the drag icon.
constexpr int IconSide = 20;

QImage keyFilled(int width)
{
    // The picture is one slot tall, because the slots are square and lie side by side.
    QImage picture(width, ObjectTable::SlotWidth, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(ScenePictures::ColourKey));
    return picture;
}

int slotLeft(int slot)
{
    // Slots count from 1: slot 1 starts at x 0, and slot 3 at twice SlotWidth, 80 with 40-pixel
    // slots.
    return ObjectTable::SlotWidth * (slot - 1);
}

}  // namespace

ObjectStrip::ObjectStrip(QWidget* form, QWidget* gamePage) : QObject(form), form_(form)
{
    const int stripWidth = ObjectTable::Slots * ObjectTable::SlotWidth;
    ObjsPicture = keyFilled(stripWidth);
    PosTmp = keyFilled(stripWidth);

    Objs = new QLabel(form);
    Objs->setObjectName(QStringLiteral("Objs"));
    Objs->setGeometry(SkinLayout::Objs);
    Objs->setAttribute(Qt::WA_TranslucentBackground);
    Objs->setPixmap(ScenePictures::seeThrough(ObjsPicture));

    // Only catches the mouse over the place's objects: 40 pixels wide per object lying here.
    ObjPos = new QWidget(gamePage);
    ObjPos->setObjectName(QStringLiteral("ObjPos"));
    // ObjPos starts zero wide, so it catches no mouse until setObjPosWidth widens it to the
    // place's objects.
    ObjPos->setGeometry(QRect(ObjectStrips::PlaceStripAt, QSize(0, ObjectTable::SlotWidth)));

    Panel1 = new QWidget(form);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(610, 455, IconSide, IconSide);
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, Qt::black);
    Panel1->setPalette(palette);
    // The black fill shows through the see-through pixels of the icon's picture.
    Panel1->setAutoFillBackground(true);
    Image3 = new QLabel(Panel1);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(0, 0, IconSide, IconSide);
}

ObjectStrip::~ObjectStrip()
{
    // The strips are handed a null view, so they stop holding this one.
    if (strips_)
        strips_->attach(nullptr);
}

void ObjectStrip::bind(Parts parts)
{
    parts_.emplace(parts);
    // The strips are kept outside parts_ too, as the destructor's one way to detach them.
    strips_ = &parts.strips;
    for (QWidget* strip : {static_cast<QWidget*>(Objs), ObjPos}) {
        // Mouse tracking lets moves without a held button reach the filter, for the hover cursor.
        strip->setMouseTracking(true);
        strip->installEventFilter(this);
    }
    // Raised again, above whatever the form gained since the icon was made.
    Panel1->raise();
    connect(&parts.playerPage, &PlayerPage::objectsAsked, this, [this] {
        parts_->guard.run([&] { strips_->showPlayerObjects(parts_->player.fields().objects); });
    });
    // Attached last, once the filters and parts are in place, so anything the strips draw from
    // here on finds the view ready.
    strips_->attach(this);
}

bool ObjectStrip::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = static_cast<QWidget*>(watched);
    // Only Objs and ObjPos are watched, so any widget other than Objs is the place strip.
    const Strip strip = watched == Objs ? Strip::Player : Strip::Place;
    switch (event->type()) {
        case QEvent::MouseMove:
            ObjsMouseMove(strip, control, static_cast<QMouseEvent*>(event)->position().toPoint());
            // Each mouse event is consumed here and never reaches the strip itself.
            return true;
        case QEvent::MouseButtonPress:
            ObjsMouseDown(strip, control, *static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonDblClick:
            // The second press of a double click: the double click, then a press like any other.
            ObjsDblClick(strip);
            ObjsMouseDown(strip, control, *static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            ObjsMouseUp(strip);
            return true;
        default:
            return false;
    }
}

void ObjectStrip::ObjsMouseMove(Strip strip, QWidget* control, QPoint at)
{
    DragState& drag = parts_->drag;
    // During a drag the icon moves by the pointer's step since the last event. From 50,10 to 53,12
    // it moves 3 right and 2 down, and 53,12 becomes the new base.
    if (drag.active == 1) {
        // The strip keeps the mouse during the press, so the point stays relative to it.
        Panel1->move(Panel1->pos() + QPoint(at.x() - drag.x0, at.y() - drag.y0));
        drag.x0 = at.x();
        drag.y0 = at.y();
        return;
    }
    // The hand-like cursor code '2' shows only over a slot that holds an object, as the strips
    // report.
    if (strips_->hoverSlot(strip, at.x()))
        control->setCursor(CursorCodeTable::shapeOrArrow(u'2'));
    else
        control->unsetCursor();
}

void ObjectStrip::ObjsDblClick(Strip strip)
{
    parts_->guard.run([&] { strips_->useObject(strip); });
}

void ObjectStrip::ObjsMouseDown(Strip strip, QWidget* control, const QMouseEvent& event)
{
    bool dragging = false;
    parts_->guard.run([&] {
        // The core decides whether a press starts a drag; the right button and Ctrl are passed for
        // it to weigh.
        dragging = strips_->pressObject(strip, event.button() == Qt::RightButton,
                                        event.modifiers().testFlag(Qt::ControlModifier));
    });
    if (!dragging)
        return;
    const QPoint at = event.position().toPoint();
    DragState& drag = parts_->drag;
    drag.x0 = at.x();
    drag.y0 = at.y();
    drag.active = 1;
    // The pointer is mapped into form coordinates and the icon set 10 pixels left of and above it.
    // A press at 30,5 on Objs puts the icon at Objs' position plus 20,-5.
    Panel1->move(control->mapTo(form_, at) - QPoint(IconOffset, IconOffset));
    Panel1->raise();
    const QImage& source = strip == Strip::Player ? ObjsPicture : PosTmp;
    const QImage slot =
        source.copy(slotLeft(strips_->StripSlot()), 0, ObjectTable::SlotWidth, ObjectTable::SlotWidth);
    Image3->setPixmap(
        ScenePictures::seeThrough(slot.scaled(IconSide, IconSide, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void ObjectStrip::ObjsMouseUp(Strip strip)
{
    DragState& drag = parts_->drag;
    const bool dragging = drag.active == 1;
    // The drag flag is cleared on every release, dragging or not.
    drag.active = 0;
    if (!dragging)
        return;
    const QPoint dropPoint = Panel1->pos();
    parkIcon();
    // ObjPos lies on the game page inside Abook, so Abook's position shifts its rectangle into
    // form coordinates like the others.
    const QRect objPos = ObjPos->geometry().translated(parts_->Abook.pos());
    const auto target =
        ObjectStrips::dropTargetAt(dropPoint, Objs->geometry(), objPos, parts_->who.pictureArea());
    parts_->guard.run([&] { strips_->drop(strip, target); });
}

void ObjectStrip::parkIcon()
{
    // Only the top changes, to 1000, which is below the window.
    Panel1->move(Panel1->x(), ParkedTop);
}

bool ObjectStrip::showPlayerObject(int slot, const QString& path)
{
    const QImage picture = ScenePictures::loadBitmap(path);
    // A picture that fails to load draws nothing and reports false.
    if (picture.isNull())
        return false;
    ScenePictures::drawOpaque(ObjsPicture, slotLeft(slot), 0, ScenePictures::slotPicture(picture));
    Objs->setPixmap(ScenePictures::seeThrough(ObjsPicture));
    return true;
}

bool ObjectStrip::showPlaceObject(int slot, const QString& path)
{
    const QImage picture = ScenePictures::loadBitmap(path);
    if (picture.isNull())
        return false;
    const QPoint at = ObjectStrips::PlaceStripAt + QPoint(slotLeft(slot), 0);
    // The place's picture is drawn on the scene and also copied into PosTmp, which supplies the
    // drag icon.
    parts_->Tela.DrawTransparent(picture, qint16(at.x()), qint16(at.y()));
    ScenePictures::drawOpaque(PosTmp, slotLeft(slot), 0, ScenePictures::slotPicture(picture));
    return true;
}

void ObjectStrip::clearPlayerPictures()
{
    ObjsPicture.fill(QColor::fromRgb(ScenePictures::ColourKey));
    Objs->setPixmap(ScenePictures::seeThrough(ObjsPicture));
}

void ObjectStrip::clearPlacePictures()
{
    // Only the hidden picture is refilled; the scene canvas keeps what was drawn on it.
    PosTmp.fill(QColor::fromRgb(ScenePictures::ColourKey));
}

void ObjectStrip::setObjPosWidth(int width)
{
    // The overlay's width bounds where the place strip catches the mouse; its height stays one
    // slot.
    ObjPos->resize(width, ObjectTable::SlotWidth);
}

void ObjectStrip::showObjectDescription(const QString& description)
{
    const int page = parts_->Abook.currentIndex();
    // The description goes to the chat on the game page or to the player page; on any other page
    // it is dropped.
    if (page == Notebook::GamePageIndex)
        parts_->chatLog.AddEmphasisedLine(ChatColours::Maroon, description);
    else if (page == Notebook::PlayerPageIndex)
        parts_->playerPage.showObjectDescription(description);
}

#include "moc_ObjectStrip.cpp"
