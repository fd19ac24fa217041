#include "EditorListBox.h"

#include <QMouseEvent>

EditorListBox::EditorListBox(QWidget* parent) : QListWidget(parent) {}

void EditorListBox::focusInEvent(QFocusEvent* event)
{
    const int before = currentRow();
    QListWidget::focusInEvent(event);
    if (before < 0 && currentRow() >= 0)
        setCurrentRow(-1);
}

void EditorListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() >= 0 && currentRow() != before)
        emit picked();
}

void EditorListBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = true;
    pressedRow_ = currentRow();
    QListWidget::mousePressEvent(event);
}

void EditorListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (!pressed_)
        return;
    // A pick by mouse: the press moved the current row, or the release is on it (a click on the
    // open name opens it again).
    pressed_ = false;
    QListWidgetItem* current = currentItem();
    if (current && (currentRow() != pressedRow_ || itemAt(event->position().toPoint()) == current))
        emit picked();
}

#include "moc_EditorListBox.cpp"
