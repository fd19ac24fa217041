#pragma once

#include "Paint.h"
#include "SkinLayout.h"

#include <QColor>

// The client's pictures are drawn from the server's palette (Paint::Tone: the slate frame, the
// steel keys, the gold) with parchment in place of the server's grey panels.
namespace ClientTone {

inline const QColor Parchment = QColor::fromRgb(SkinLayout::SkinColour);
inline const QColor ParchmentLight{250, 246, 234};
inline const QColor ParchmentShadow{158, 142, 108};
inline const QColor ParchmentDeep{212, 200, 168};  // the floor of the strips' wells
inline const QColor Socket = Paint::Tone::FrameDark;  // under every button and lamp
inline const QColor Brass{176, 134, 58};

}  // namespace ClientTone
