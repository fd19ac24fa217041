#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

// Drawing helpers shared by every picture the generator makes.
namespace Paint {

// The see-through colour of skins and bitmaps.
inline const QColor Key{255, 0, 255};

// The palette every server picture is drawn from, so that the skin, the buttons and the pages
// read as one piece.
namespace Tone {
inline const QColor Panel{147, 167, 168};  // the panel colour the pages take from the skin
inline const QColor PanelLight{196, 211, 212};
inline const QColor PanelShadow{99, 117, 119};
inline const QColor FrameTop{66, 88, 97};
inline const QColor FrameBottom{37, 52, 60};
inline const QColor FrameLight{120, 144, 152};
inline const QColor FrameDark{20, 29, 34};
inline const QColor Navy{0, 0, 128};
inline const QColor Ink{24, 36, 52};
inline const QColor Gold{214, 168, 72};
inline const QColor Maroon{128, 0, 0};
}  // namespace Tone

// A transparent ARGB canvas of the given size.
QImage canvas(int width, int height);

// Makes every pixel opaque: pixels that are mostly transparent become the ColourKey, the others
// keep their colour at full strength, so no pink fringe appears where the key is cut away.
QImage flattenOnKey(const QImage& argb);

// A 256-colour copy of an opaque picture. The colours in `exact` are kept exactly (the key and
// the panel colour); the rest of the palette is chosen by median cut over the picture's colours.
QImage toPalette(const QImage& opaque, const std::vector<QColor>& exact);

// A raised (or sunken) bevel of the given width along the inside of rect.
void bevel(QPainter& p, const QRect& rect, const QColor& light, const QColor& dark, int width = 1,
           bool sunken = false);

// An etched groove: a line pair, dark with a light one beside it, as cut into the panel.
void etchedRect(QPainter& p, const QRect& r, const QColor& light = Tone::PanelLight,
                const QColor& shadow = Tone::PanelShadow);
void etchedLine(QPainter& p, int x0, int x1, int y, const QColor& light = Tone::PanelLight,
                const QColor& shadow = Tone::PanelShadow);

// A domed rivet of radius 3 around centre.
void rivet(QPainter& p, QPointF centre, const QColor& light = Tone::FrameLight.lighter(140),
           const QColor& dark = Tone::FrameDark);

// A font of the given pixel size, fully hinted so that small text stays crisp.
QFont font(const QString& family, int pixels, bool bold = false);

// Smooth reduction of a picture drawn at a multiple of its size: small figures keep soft,
// even edges.
QImage downscale(const QImage& large, QSize size);

// A window's body in the frame colours: `body` filled top to bottom from FrameTop to FrameBottom,
// `rim` stroked from FrameLight at the top left to FrameDark at the bottom right.
void slab(QPainter& p, const QPainterPath& body, const QPainterPath& rim, QSizeF size);

// A rounded rectangle path on whole pixels.
QPainterPath roundedRect(const QRectF& rect, qreal radius);

// Writes the picture; a failure ends the generator with a message.
void save(const QImage& image, const QString& path);
void saveJpeg(const QImage& image, const QString& path, int quality = 88);

}  // namespace Paint
