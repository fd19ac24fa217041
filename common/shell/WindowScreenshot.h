#pragma once

#include <QImage>

class QWidget;

// The window as the desktop shows it: every pixel outside its skin region transparent.
QImage windowScreenshot(QWidget& form);
