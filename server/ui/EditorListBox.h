#pragma once

#include <QListWidget>

// The content editor's element list Box1. Only a pick says which element to open: a mouse press and
// release, or a key that moves the current row. A list that takes the focus (its page replacing the
// one that had it, a tab) would make its first name current by itself; it stays without a current
// name instead, so that the name shown as current is always the one picked last, and the first key
// goes to the first name.
class EditorListBox : public QListWidget {
    Q_OBJECT
public:
    explicit EditorListBox(QWidget* parent);

signals:
    void picked();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
    int pressedRow_ = -1;
};
