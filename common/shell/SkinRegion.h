#pragma once

#include <QImage>
#include <QRegion>
#include <QRgb>

class QWidget;

// The skin's ColourKey colour: its pixels lie outside the window.
inline constexpr QRgb ColourKey = 0xFF00FF;

// True when the pixel lies inside the window: its colour is anything but exactly the ColourKey.
inline bool isInsideSkin(QRgb pixel)
{
    return (pixel & 0xFFFFFF) != ColourKey;
}

// The window region of a skin: for every scan line, one rectangle one pixel high per maximal run of
// inside pixels. Columns beyond the skin's width are never looked at.
QRegion skinRegion(const QImage& skin);

// Shapes a borderless main window after its skin: no frame, the skin's size, and exactly the skin's
// non-ColourKey pixels visible and clickable. Run once, when the window is made.
void ApplySkinRegion(QWidget& form, const QImage& skin);
