#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// The look both windows share between their pages: captions, the navy captions of the top bar,
// and the platform's 0x00BBGGRR colour values. The fonts are Fonts'.
namespace UiStyle {

// A colour value 0x00BBGGRR (blue in the high byte) as a colour.
QColor fromColourValue(int value);

// A caption lying on the skin or a page: transparent, in the given colour and font.
QLabel* caption(QWidget* parent, const QString& text, int x, int y, const QFont& font,
                const QColor& colour = Qt::black);

// The top bar's captions: navy, bold Arial 11 pixels, transparent on the skin.
QLabel* topBarCaption(QWidget* parent, const QString& text, int x, int y);

// A password field: it shows one "*" per character it holds, whatever the style's own mask.
void maskWithAsterisks(QLineEdit* edit);

// A page or notebook whose background is the given colour.
void paintBackground(QWidget* widget, const QColor& colour);

}  // namespace UiStyle
