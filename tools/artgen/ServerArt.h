#pragma once

#include <QString>

// The server window's artwork: skin, picture-button faces, exit button, lamps, welcome pictures,
// the e-book page's titles.
namespace ServerArt {

void generate(const QString& folder);

}  // namespace ServerArt
