#pragma once

#include <QString>

// The demo game's pictures and sounds: 502 x 237 JPEG backgrounds, 40 x 40 object bitmaps with
// the ColourKey around them, and the WAV sounds its actions play.
namespace DemoArt {

void generate(const QString& folder);

}  // namespace DemoArt
