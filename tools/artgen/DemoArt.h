#pragma once

#include <QString>

// The demo game's pictures and sounds: 502 x 237 JPEG backgrounds and the screen, 40 x 40 object
// bitmaps with the ColourKey around them, the link pictures (a JPEG and a bitmap), the players'
// photos (40 x 50 bitmaps and JPEGs) and the WAV sounds its actions play.
namespace DemoArt {

void generate(const QString& folder);

}  // namespace DemoArt
