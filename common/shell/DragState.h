#pragma once

#include <QtGlobal>

// What the window drag shares between its mouse handlers (and the editor's rectangle tools, which
// read the same press point): one per program.
struct DragState {
    // 1 while a drag is under way.
    int active = 0;
    // The mouse position at the last mouse-down, in the pressed control's coordinates.
    qint32 x0 = 0;
    qint32 y0 = 0;
};
