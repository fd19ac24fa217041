#pragma once

#include <QPixmap>

// The two faces a picture button copies: released and pressed, of one size (the server's Bt0a
// and Bt0b are 18 x 14).
struct ButtonFaces {
    QPixmap released;
    QPixmap pressed;
};
