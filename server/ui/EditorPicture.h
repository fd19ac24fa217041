#pragma once

#include <QImage>
#include <QString>

// The pictures the content editor previews, by the extension of their file name, letter case
// ignored: ".jpg" and ".jpeg" are JPEG pictures, ".bmp" bitmaps. Any other file, or one that does
// not decode, gives a null picture.
namespace EditorPicture {

QImage load(const QString& path);

// A bitmap as the scene draws it: its ColourKey pixels see-through.
QImage withColourKeyClear(const QImage& picture);

bool isBitmap(const QString& path);

}  // namespace EditorPicture
