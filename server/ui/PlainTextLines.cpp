/*
 * Moves a file's lines into and out of a plain-text view, one line per text block.
 */
#include "PlainTextLines.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace PlainTextLines {

void show(QPlainTextEdit& edit, const QStringList& lines)
{
    edit.setPlainText(lines.join(u'\n'));
}

QStringList lines(const QPlainTextEdit& edit)
{
    QString text = edit.document()->toRawText();
    // toRawText separates blocks with paragraph separators, so both separator kinds become
    // newlines before the split.
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

}  // namespace PlainTextLines
