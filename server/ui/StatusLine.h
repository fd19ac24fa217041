#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QLabel;

// The status line Stk3 and its fade: a text appears dark red (colour value 72) and fades to a pale
// grey-cyan (13158572) in 25 ticks of 200 ms, where it stays until the next text.
class StatusLine : public QObject {
    Q_OBJECT
public:
    static constexpr int StartColour = 72;
    static constexpr int EndColour = 13158572;
    static constexpr int FadeStep = 526340;  // red + 4, green + 8, blue + 8
    static constexpr int TickMs = 200;

    StatusLine(QLabel& label, QObject* parent = nullptr);

    // Shows the text and starts the fade over from the start colour.
    void ShowStatus(const QString& text);

    // One tick of the fade timer.
    void Timer1Timer();

    int fontColour() const { return colour_; }
    QTimer& timer() { return Timer1; }
    QString text() const;

private:
    void applyColour();

    QLabel& label_;
    QTimer Timer1;
    int colour_ = StartColour;
};
