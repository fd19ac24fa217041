#pragma once

#include <QImage>

// The 81 x 86 mage portraits of the player page, by rank: 0 the apprentice (levels 0 to 6), then
// levels 7, 8 and 9, each in a richer robe and frame.
namespace MagePortrait {

QImage draw(int rank);

}  // namespace MagePortrait
