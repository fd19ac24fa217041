#include "ObjectStrip.h"

#include "ClientCore.h"
#include "ClientWindow.h"
#include "CursorCodeTable.h"
#include "GamePage.h"
#include "PictureButton.h"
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
constexpr int IconSide = 20;

QImage keyFilled(int width)
{
    QImage picture(width, ObjectTable::SlotWidth, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(ScenePictures::ColourKey));
    return picture;
}

int slotLeft(int slot)
{
    return ObjectTable::SlotWidth * (slot - 1);
}

}  // namespace

ObjectStrip::ObjectStrip(QWidget* form) : QObject(form), form_(form)
{
    const int stripWidth = ObjectTable::Slots * ObjectTable::SlotWidth;
    ObjsPicture = keyFilled(stripWidth);
    PosTmp = keyFilled(stripWidth);

    Objs = new QLabel(form);
    Objs->setObjectName(QStringLiteral("Objs"));
    Objs->setGeometry(SkinLayout::Objs);
    Objs->setAttribute(Qt::WA_TranslucentBackground);
    Objs->setPixmap(ScenePictures::seeThrough(ObjsPicture));

    Panel1 = new QWidget(form);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(610, 455, IconSide, IconSide);
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, Qt::black);
    Panel1->setPalette(palette);
    Panel1->setAutoFillBackground(true);
    Image3 = new QLabel(Panel1);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(0, 0, IconSide, IconSide);
}

ObjectStrip::~ObjectStrip()
{
    if (strips_)
        strips_->attach(nullptr);
}

void ObjectStrip::bind(ClientWindow& window)
{
    window_ = &window;
    strips_ = &window.core().strips();
    for (QWidget* strip : {static_cast<QWidget*>(Objs), window.gamePage->ObjPos}) {
        strip->setMouseTracking(true);
        strip->installEventFilter(this);
    }
    Panel1->raise();
    connect(window.playerPage->Bx9, &PictureButton::clicked, this, [this] {
        ClientCore& core = window_->core();
        core.guard().run([&] { strips_->showPlayerObjects(core.playerDetails().fields().objects); });
    });
    strips_->attach(this);
}

bool ObjectStrip::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = static_cast<QWidget*>(watched);
    const Strip strip = watched == Objs ? Strip::Player : Strip::Place;
    switch (event->type()) {
        case QEvent::MouseMove:
            ObjsMouseMove(strip, control, static_cast<QMouseEvent*>(event)->position().toPoint());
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
    DragState& drag = window_->drag().state();
    if (drag.active == 1) {
        // The strip keeps the mouse during the press, so the point stays relative to it.
        Panel1->move(Panel1->pos() + QPoint(at.x() - drag.x0, at.y() - drag.y0));
        drag.x0 = at.x();
        drag.y0 = at.y();
        return;
    }
    if (strips_->hoverSlot(strip, at.x()))
        control->setCursor(CursorCodeTable::shapeOrArrow(u'2'));
    else
        control->unsetCursor();
}

void ObjectStrip::ObjsDblClick(Strip strip)
{
    window_->core().guard().run([&] { strips_->useObject(strip); });
}

void ObjectStrip::ObjsMouseDown(Strip strip, QWidget* control, const QMouseEvent& event)
{
    bool dragging = false;
    window_->core().guard().run([&] {
        dragging = strips_->pressObject(strip, event.button() == Qt::RightButton,
                                        event.modifiers().testFlag(Qt::ControlModifier));
    });
    if (!dragging)
        return;
    const QPoint at = event.position().toPoint();
    DragState& drag = window_->drag().state();
    drag.x0 = at.x();
    drag.y0 = at.y();
    drag.active = 1;
    Panel1->move(control->mapTo(form_, at) - QPoint(IconOffset, IconOffset));
    Panel1->raise();
    const QImage& source = strip == Strip::Player ? ObjsPicture : PosTmp;
    const QImage slot = source.copy(slotLeft(strips_->StripSlot), 0, ObjectTable::SlotWidth, ObjectTable::SlotWidth);
    Image3->setPixmap(
        ScenePictures::seeThrough(slot.scaled(IconSide, IconSide, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void ObjectStrip::ObjsMouseUp(Strip strip)
{
    DragState& drag = window_->drag().state();
    const bool dragging = drag.active == 1;
    drag.active = 0;
    if (!dragging)
        return;
    const QPoint dropPoint = Panel1->pos();
    parkIcon();
    const QRect objPos = window_->gamePage->ObjPos->geometry().translated(window_->Abook->pos());
    const auto target =
        ObjectStrips::dropTargetAt(dropPoint, Objs->geometry(), objPos, window_->whoStrip->Imgf->geometry());
    window_->core().guard().run([&] { strips_->drop(strip, target); });
}

void ObjectStrip::parkIcon()
{
    Panel1->move(Panel1->x(), ParkedTop);
}

bool ObjectStrip::showPlayerObject(int slot, const QString& path)
{
    const QImage picture = ScenePictures::loadBitmap(path);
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
    window_->gamePage->Tela->DrawTransparent(picture, qint16(at.x()), qint16(at.y()));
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
    PosTmp.fill(QColor::fromRgb(ScenePictures::ColourKey));
}

void ObjectStrip::setObjPosWidth(int width)
{
    window_->gamePage->ObjPos->resize(width, ObjectTable::SlotWidth);
}

void ObjectStrip::showObjectDescription(const QString& description)
{
    const int page = window_->Abook->currentIndex();
    if (page == ClientWindow::GamePageIndex)
        window_->core().chatLog().AddEmphasisedLine(ChatColours::Maroon, description);
    else if (page == ClientWindow::PlayerPageIndex)
        window_->playerPage->Lb49->setText(description);
}
