/*
 * Fades the status line with a free-running QTimer: each tick adds FadeStep to the colour value
 * and repaints the label, and the timer stops at EndColour. ShowStatus resets the colour and
 * restarts a stopped timer.
 */
#include "StatusLine.h"

#include "UiStyle.h"

#include <QLabel>

StatusLine::StatusLine(QLabel& label, QObject* parent) : QObject(parent), label_(label)
{
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(TickMs);
    connect(&Timer1, &QTimer::timeout, this, &StatusLine::Timer1Timer);
    // The timer runs from the start; its only job is the fade.
    Timer1.start();
}

void StatusLine::ShowStatus(const QString& text)
{
    label_.setText(text);
    colour_ = StartColour;
    applyColour();
    if (!Timer1.isActive())
        Timer1.start();
}

void StatusLine::Timer1Timer()
{
    colour_ += FadeStep;
    applyColour();
    // The equality test works because 72 + 25 × 526340 is exactly 13158572.
    if (colour_ == EndColour)
        Timer1.stop();
}

QString StatusLine::text() const
{
    return label_.text();
}

void StatusLine::applyColour()
{
    QPalette palette = label_.palette();
    palette.setColor(QPalette::WindowText, UiStyle::fromColourValue(colour_));
    label_.setPalette(palette);
}

#include "moc_StatusLine.cpp"
