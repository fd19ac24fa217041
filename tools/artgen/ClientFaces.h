#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// The client's button faces, lamps and the permission bitmap of the player page.
namespace ClientFaces {

// The 19 x 19 small button, raised (Bt0a) or pressed (Bt0b).
QImage smallButton(bool pressed);

// The 21 x 10 bar button of the pages, raised (Sb1) or pressed (Sbb).
QImage barButton(bool pressed);

// A sprite button's 69 x 22 picture: its resting, sunk and lit faces side by side. `name` is the
// button's ("Bs1", "Bs2", "Bs3", "K7", "Menu", "News", "Email"), which picks its sign.
QImage spriteButton(const QString& name);

// The 14 x 8 connection lamp, its centre in `centre`, its rim in `rim`.
QImage lamp(const QColor& centre, const QColor& rim);

// The player page's 97 x 9 permission bitmap: ten empty cells and, right of them, the mark.
QImage permissionBitmap();

}  // namespace ClientFaces
