#pragma once

#include <QPixmap>

// The two faces every picture button of the server window copies: released (Bt0a) and pressed
// (Bt0b), both 18 x 14.
struct ButtonFaces {
    QPixmap released;
    QPixmap pressed;
};
