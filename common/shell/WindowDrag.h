#pragma once

#include "DragState.h"

#include <QObject>

class QWidget;

// Moves a borderless main window when the user presses on its skin and drags. Any mouse button
// drags. The window is always the program's main form, whichever bound control reports the event.
class WindowDrag : public QObject {
    Q_OBJECT
public:
    explicit WindowDrag(QWidget& form, QObject* parent = nullptr);

    // The three handlers, X and Y in the pressed control's coordinates.
    void ImpMouseDown(int x, int y);
    void ImpMouseMove(int x, int y);
    void ImpMouseUp();

    // Binds a control's press, move and release to the three handlers (the skin, a caption on it).
    void bindDrag(QWidget* control);
    // Binds only press and release: controls with move handlers of their own that read the state.
    void bindPressRelease(QWidget* control);

    DragState& state() { return state_; }
    const DragState& state() const { return state_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& form_;
    DragState state_;
};
