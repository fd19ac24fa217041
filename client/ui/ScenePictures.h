#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// The pictures of the scene and the object strips: how their files are read and how a picture
// with magenta see-through pixels is drawn.
namespace ScenePictures {

// The see-through colour of bitmaps drawn on the scene and in the strips.
inline constexpr QRgb ColourKey = 0xFF00FF;

// A JPEG file as RGB32; null when it does not decode or passes the picture bounds of InputLimits.
QImage loadJpeg(const QString& path);
// A bitmap file read as BMP whatever its content, as RGB32 with any alpha ignored; null when it
// does not decode or passes the picture bounds of InputLimits.
QImage loadBitmap(const QString& path);

// The picture drawn with its top-left at (x, y): every pixel whose colour is exactly the key
// leaves the canvas as it is, every other replaces the canvas pixel, unblended; clipped at all
// edges. The canvas is RGB32.
void DrawTransparent(QImage& canvas, qint16 x, qint16 y, const QImage& picture);

// The picture opaque at (x, y), clipped: each pixel replaces the canvas pixel.
void drawOpaque(QImage& canvas, qint32 x, qint32 y, const QImage& picture);

// An RGB32 picture whose key pixels show what lies behind it.
QPixmap seeThrough(const QImage& picture);

// A 40 x 40 strip slot: the picture's top-left part, the rest of a smaller one key-coloured.
QImage slotPicture(const QImage& picture);

}  // namespace ScenePictures
