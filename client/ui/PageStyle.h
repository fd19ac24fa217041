#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

// The look of the client's pages: captions in navy on the parchment, in the window's font.
namespace PageStyle {

inline const QColor Navy{0, 0, 128};

QLabel* caption(QWidget* page, const QString& text, int x, int y, bool bold = false);

}  // namespace PageStyle
