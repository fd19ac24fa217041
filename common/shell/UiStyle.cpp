/*
 * Helpers that style labels, password fields and backgrounds through palettes and attributes, and
 * turn 0x00BBGGRR values into colours.
 */
#include "UiStyle.h"

#include "Fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace UiStyle {

QColor fromColourValue(int value)
{
    // Red comes from the low byte, so 0x00FF0000 gives pure blue.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QLabel* caption(QWidget* parent, const QString& text, int x, int y, const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(x, y);
    // Called after the font and text are set, so the label's size fits the caption as drawn.
    label->adjustSize();
    return label;
}

QLabel* topBarCaption(QWidget* parent, const QString& text, int x, int y)
{
    return caption(parent, text, x, y, Fonts::font(QStringLiteral("Arial"), 11, true), QColor(0, 0, 128));
}

void maskWithAsterisks(QLineEdit* edit)
{
    edit->setEchoMode(QLineEdit::Password);
    // 42 is the character code of "*".
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
}

void paintBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without autofill the Window colour set above is not painted behind the widget.
    widget->setAutoFillBackground(true);
}

}  // namespace UiStyle
