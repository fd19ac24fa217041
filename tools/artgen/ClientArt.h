#pragma once

#include <QString>

// The client window's artwork and sounds: skin, button faces, lamps, mage portraits, the
// permission bitmap, and the ten interface sounds (in the folder's "sons/").
namespace ClientArt {

void generate(const QString& folder);

}  // namespace ClientArt
