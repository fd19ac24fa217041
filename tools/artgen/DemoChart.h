#pragma once

#include <QImage>

// The demo game's sea chart: the whole chart, which a screen shows in place of the hall, and the
// small framed copy that hangs on the hall's wall as a link picture (and that the library's
// bookcase draws on the scene).
namespace DemoChart {

// 502 x 237: the coast, the lighthouse, the pier and the hidden rocks.
QImage chart();

// 44 x 36: the chart in its frame.
QImage framed();

}  // namespace DemoChart
