/*
 * Appends formatted paragraphs to a QTextEdit chat view, then scrolls it to its last line unless
 * the scroll lock holds it. Each public call first adds an empty paragraph as a gap, then the text
 * in the given colour. The anonymous helpers build the block and character formats. addParagraph
 * reuses the untouched first block of a fresh document, so the view does not open with a stray
 * empty line.
 */
#include "ChatLines.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace ChatLines {

namespace {

// The paragraphs' indents in points; the view's pixels are at 96 per inch.
constexpr double PointsToPixels = 96.0 / 72.0;
// 3 points × 4/3 gives 4 pixels; the further indent is 10 × 4/3, about 13.3 pixels.
constexpr double StandingIndent = 3 * PointsToPixels;
constexpr double FurtherIndent = 10 * PointsToPixels;

QTextBlockFormat standing()
{
    QTextBlockFormat format;
    format.setTextIndent(StandingIndent);
    format.setLeftMargin(0);
    return format;
}

QTextCharFormat style(const QColor& colour, bool emphasised)
{
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(emphasised ? QFont::Bold : QFont::Normal);
    format.setFontUnderline(emphasised);
    return format;
}

// A new paragraph at the end; the view's first, still empty paragraph is used as it is.
void addParagraph(QTextCursor& cursor, const QTextBlockFormat& block, const QString& text,
                  const QTextCharFormat& format)
{
    const QTextDocument* document = cursor.document();
    // A block's length counts its closing separator, so length 1 means empty; together with one
    // block and no modification, this is the state of a new document.
    if (document->blockCount() == 1 && document->firstBlock().length() == 1 && !document->isModified())
        cursor.setBlockFormat(block);
    else
        cursor.insertBlock(block);
    cursor.insertText(text, format);
}

void follow(QTextEdit& memo, bool scrollLock)
{
    // The view stays put only when the lock is on and the view lacks the focus; a focused view
    // always follows.
    if (!scrollLock || memo.hasFocus())
        memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum());
}

QTextCursor atEnd(QTextEdit& memo)
{
    QTextCursor cursor(memo.document());
    cursor.movePosition(QTextCursor::End);
    return cursor;
}

}  // namespace

void AddChatLine(QTextEdit& memo, const QColor& colour, const QString& text, bool scrollLock)
{
    QTextCursor cursor = atEnd(memo);
    addParagraph(cursor, standing(), QString(), style(colour, false));
    // Only the first colon splits the text; later colons stay in the indented part.
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0) {
        addParagraph(cursor, standing(), text, style(colour, false));
    } else {
        // For "Ana: hello" the colon is at 3, so "Ana:" is shown bold and underlined and mid(5)
        // gives "hello", skipping the colon and the one character after it.
        addParagraph(cursor, standing(), text.left(colon + 1), style(colour, true));
        QTextBlockFormat indented;
        indented.setTextIndent(FurtherIndent);
        addParagraph(cursor, indented, text.mid(colon + 2), style(colour, false));
    }
    follow(memo, scrollLock);
}

void addEmphasisedLine(QTextEdit& memo, const QColor& colour, const QString& text, bool scrollLock)
{
    QTextCursor cursor = atEnd(memo);
    addParagraph(cursor, standing(), QString(), style(colour, false));
    addParagraph(cursor, standing(), text, style(colour, true));
    cursor.setCharFormat(style(colour, false));
    follow(memo, scrollLock);
}

}  // namespace ChatLines
