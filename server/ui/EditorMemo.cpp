#include "EditorMemo.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

EditorMemo::EditorMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("Memo1"));
}

QString EditorMemo::line(int n) const
{
    return document()->findBlockByNumber(n).text();
}

void EditorMemo::replaceLine(int n, const QString& text)
{
    const QTextBlock block = document()->findBlockByNumber(n);
    if (!block.isValid() || block.text() == text)
        return;
    QTextCursor caret = textCursor();
    const int anchor = caret.anchor();
    const int position = caret.position();
    const int scrolled = verticalScrollBar()->value();
    QTextCursor edit(block);
    edit.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    edit.insertText(text);
    const int end = document()->characterCount() - 1;
    caret.setPosition(std::min(anchor, end));
    caret.setPosition(std::min(position, end), QTextCursor::KeepAnchor);
    setTextCursor(caret);
    verticalScrollBar()->setValue(scrolled);
}

void EditorMemo::appendLine(const QString& text)
{
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    if (!document()->isEmpty())
        end.insertBlock();
    end.insertText(text);
}

QList<int> EditorMemo::lineTops(int count) const
{
    QList<int> tops;
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    QTextBlock block = document()->firstBlock();
    qreal y = document()->documentMargin();
    while (tops.size() < count) {
        tops.append(int(y));
        if (!block.isValid()) {
            y += fontMetrics().lineSpacing();
            continue;
        }
        // The rows of the line as wrapped; the block's own box adds the margin under the last line.
        layout->blockBoundingRect(block);
        const QTextLayout* rows = block.layout();
        for (int r = 0; r < rows->lineCount(); ++r)
            y += rows->lineAt(r).height();
        block = block.next();
    }
    return tops;
}

void EditorMemo::mousePressEvent(QMouseEvent* event)
{
    QPlainTextEdit::mousePressEvent(event);
    // Only the left button places the caret by itself. Another button places it too, unless it is
    // pressed on the selection (so that the context menu still copies it).
    if (event->button() != Qt::LeftButton) {
        const QTextCursor at = cursorForPosition(event->position().toPoint());
        const QTextCursor caret = textCursor();
        if (!caret.hasSelection() || at.position() < caret.selectionStart() ||
            at.position() > caret.selectionEnd())
            setTextCursor(at);
    }
    emit mouseDown();
}

void EditorMemo::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press like any other.
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit mouseDown();
}

void EditorMemo::keyPressEvent(QKeyEvent* event)
{
    emit keyDown();
    // Shift+Enter would break the line inside its block; it starts a new line as Enter does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers().testFlag(Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                        event->isAutoRepeat(), ushort(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void EditorMemo::insertFromMimeData(const QMimeData* source)
{
    // A pasted or dropped line separator would break a line inside its block: it becomes a new line.
    if (source->hasText() && source->text().contains(QChar::LineSeparator)) {
        QMimeData lines;
        lines.setText(source->text().replace(QChar::LineSeparator, u'\n'));
        QPlainTextEdit::insertFromMimeData(&lines);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

#include "moc_EditorMemo.cpp"
