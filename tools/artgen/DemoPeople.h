#pragma once

#include <QImage>

// The photos of the demo's two players: the lighthouse keeper (the principal master) and the
// sailor. Each comes twice: a 40 x 50 bitmap for the who-is-here strip and a larger JPEG for the
// player page.
namespace DemoPeople {

enum class Person { Keeper, Sailor };

QImage stripPhoto(Person person);  // 40 x 50
QImage pagePhoto(Person person);   // 120 x 160

}  // namespace DemoPeople
