/*
 * Draws the who-is-here strip. WhoList signals the photos, and each is read as a bitmap and
 * painted into WhoBitmap at its slot. The bitmap's left part goes to Imgf, with its key pixels
 * made see-through. Mouse moves and presses on Imgf reach the strip through an event filter. They
 * ask WhoList for the nick under x, then change the cursor or pick that player through the guard.
 * Label10 follows PlayerDetails' picked nick.
 */
#include "WhoStrip.h"

#include "BitmapDecoder.h"
#include "ButtonFamilies.h"
#include "CursorCodeTable.h"
#include "EventGuard.h"
#include "Fonts.h"
#include "PictureButton.h"
#include "PlayerDetails.h"
#include "SkinLayout.h"
#include "SkinRegion.h"
#include "UiStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

// crDrag, the cursor of code "2" of the hot areas.
constexpr QChar DragCursorCode{u'2'};

// The strip's picture: every ColourKey pixel see-through.
QPixmap seeThrough(const QImage& picture)
{
    // ARGB32 gives each pixel an alpha channel, so setting a pixel to 0 makes it fully
    // transparent.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (!isInsideSkin(line[x]))
                line[x] = 0;
    }
    return QPixmap::fromImage(image);
}

}  // namespace

WhoStrip::WhoStrip(QWidget* form, ButtonFamilies& buttons, WhoList& who, PlayerDetails& details,
                   EventGuard& guard)
    : QObject(form), who_(who), details_(details), guard_(guard)
{
    // WhoBitmap is set up before Imgf exists. clear() below redraws it once Imgf can take the
    // pixmap.
    WhoBitmap = QImage(SkinLayout::Imgf.size(), QImage::Format_RGB32);
    WhoBitmap.fill(ColourKey);

    Imgf = new QLabel(form);
    Imgf->setObjectName(QStringLiteral("Imgf"));
    Imgf->setGeometry(SkinLayout::Imgf);
    Imgf->setAttribute(Qt::WA_TranslucentBackground);
    Imgf->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Mouse tracking lets moves arrive without a button held, which the hover cursor needs.
    Imgf->setMouseTracking(true);
    Imgf->installEventFilter(this);
    clear();

    Bt3 = buttons.small(form, "Bt3", SkinLayout::Bt3.topLeft(), QStringLiteral("Detalhes do jogador"));
    connect(Bt3, &PictureButton::clicked, this, &WhoStrip::Bt3Click);
    Label10 = UiStyle::caption(form, details_.pickedNick(), SkinLayout::Label10.x(), SkinLayout::Label10.y(),
                               Fonts::formFont(), QColor(0, 0, 128));
    Label10->setObjectName(QStringLiteral("Label10"));
    // adjustSize grows or shrinks the label to fit each new nick.
    connect(&details_, &PlayerDetails::pickedNickChanged, Label10, [this](const QString& text) {
        Label10->setText(text);
        Label10->adjustSize();
    });

    connect(&who_, &WhoList::whoIsHereShown, this, &WhoStrip::showWhoIsHere);
    connect(&who_, &WhoList::cleared, this, &WhoStrip::clear);
}

void WhoStrip::clear()
{
    WhoBitmap = QImage(SkinLayout::Imgf.size(), QImage::Format_RGB32);
    WhoBitmap.fill(ColourKey);
    Imgf->setPixmap(seeThrough(WhoBitmap));
}

void WhoStrip::showWhoIsHere(int width, const QList<WhoList::Photo>& photos)
{
    // The caller's width may be wider than the strip. Only its left StripWidth columns are ever
    // shown.
    WhoBitmap = QImage(width, WhoList::StripHeight, QImage::Format_RGB32);
    WhoBitmap.fill(ColourKey);
    QPainter painter(&WhoBitmap);
    for (const WhoList::Photo& photo : photos) {
        // Ftemp: a bitmap file, read as one whatever its name holds.
        const QImage picture = BitmapDecoder::decodeFile(photo.path).image;
        // A photo that does not decode is skipped, so its slot keeps the key colour. Slot 3 starts
        // at x = 3 × PhotoWidth.
        if (!picture.isNull())
            painter.drawImage(WhoList::PhotoWidth * photo.slot, 0,
                              picture.convertToFormat(QImage::Format_RGB32));
    }
    // The painter is ended so the drawing is finished before the bitmap is copied.
    painter.end();
    Imgf->setPixmap(seeThrough(WhoBitmap.copy(0, 0, WhoList::StripWidth, WhoList::StripHeight)));
}

void WhoStrip::ImgfMouseMove(int x)
{
    // A nick under x gives the cursor that code 2 maps to in the table; anywhere else, Imgf's own
    // cursor is removed.
    if (who_.nickAt(x))
        Imgf->setCursor(CursorCodeTable::shapeOrArrow(DragCursorCode));
    else
        Imgf->unsetCursor();
}

void WhoStrip::ImgfMouseDown(int x)
{
    // A press where no player is shown does nothing.
    if (const std::optional<QString> nick = who_.nickAt(x))
        guard_.run([this, &nick] { details_.pickPlayer(*nick); });
}

void WhoStrip::Bt3Click()
{
    guard_.run([this] { details_.openPage(); });
}

QString WhoStrip::pickedNick() const
{
    // The nick is read back from the label, so it is exactly the text that Label10 shows.
    return Label10->text();
}

QRect WhoStrip::pictureArea() const
{
    return Imgf->geometry();
}

bool WhoStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Imgf) {
        // Only the x coordinate matters, since the strip's slots lie side by side.
        if (event->type() == QEvent::MouseMove)
            ImgfMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint().x());
        else if (event->type() == QEvent::MouseButtonPress)
            ImgfMouseDown(static_cast<QMouseEvent*>(event)->position().toPoint().x());
    }
    // The event is passed on, not consumed, so Imgf still handles it in the usual way.
    return QObject::eventFilter(watched, event);
}

#include "moc_WhoStrip.cpp"
