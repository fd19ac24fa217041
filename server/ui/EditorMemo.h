#pragma once

#include <QPlainTextEdit>

// The content editor's element text Memo1: one text block per line of the element, however the
// view wraps it. It reports every mouse press (any button) once the caret stands at the pressed
// point, and every key before the key is handled.
class EditorMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit EditorMemo(QWidget* parent);

    // Line n of the text, raw (non-breaking spaces kept); empty beyond the end.
    QString line(int n) const;
    // Rewrites line n in place: the caret and the scrolled view stay where they were.
    void replaceLine(int n, const QString& text);
    // Adds a line after the last one; an empty text gets it as its first.
    void appendLine(const QString& text);
    // Where each of the first lines begins in the unscrolled view, from the viewport's top; lines
    // beyond the end of the text are taken as empty ones.
    QList<int> lineTops(int count) const;

signals:
    void mouseDown();
    void keyDown();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};
