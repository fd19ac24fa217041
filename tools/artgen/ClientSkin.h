#pragma once

#include <QImage>

// The client window's 780 x 448 skin: a slate frame around parchment panels, with a well under
// each strip and text box and a socket under each button and lamp.
namespace ClientSkin {

QImage draw();

}  // namespace ClientSkin
