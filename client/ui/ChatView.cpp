#include "ChatView.h"

#include "ChatLog.h"
#include "Fonts.h"
#include "GamePage.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

QTextBlockFormat blockFormat(const ParagraphLayout& layout)
{
    // The first line stands `first` points in, the further ones `further` points beyond it.
    QTextBlockFormat format;
    format.setLeftMargin((layout.first + layout.further) * ChatView::PixelsPerPoint);
    format.setTextIndent(-layout.further * ChatView::PixelsPerPoint);
    format.setRightMargin(layout.right * ChatView::PixelsPerPoint);
    return format;
}

QTextCharFormat charFormat(const ChatParagraph& paragraph)
{
    QTextCharFormat format;
    format.setForeground(QColor::fromRgb(paragraph.colour));
    format.setFontWeight(paragraph.bold ? QFont::Bold : QFont::Normal);
    format.setFontUnderline(paragraph.underline);
    return format;
}

}  // namespace

ChatView::ChatView(GamePage& page, ChatLog& log) : QObject(&page), log_(log)
{
    Memo2 = new QTextEdit(&page);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setFrameShape(QFrame::NoFrame);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setAcceptRichText(false);
    Memo2->setUndoRedoEnabled(false);  // a whole run's lines: no undo history behind them
    Memo2->setLineWrapMode(QTextEdit::WidgetWidth);
    Memo2->setFont(Fonts::font(QStringLiteral("Arial"), 12));  // 9 points
    SceneLayout();
    connect(&log, &ChatLog::paragraphsDropped, this, &ChatView::drop);
    connect(&log, &ChatLog::paragraphsAdded, this, &ChatView::show);
    // The view's blocks are the log's paragraphs one for one, from the first.
    if (!log.paragraphs().isEmpty())
        show(0);
}

void ChatView::SceneLayout()
{
    Memo2->setGeometry(GamePage::SceneLayout);
}

void ChatView::ChatLayout()
{
    Memo2->setGeometry(GamePage::ChatLayout);
    // Over the scene and the place strip.
    Memo2->raise();
}

bool ChatView::showsSceneLayout() const
{
    return Memo2->height() == GamePage::SceneLayout.height();
}

void ChatView::setBaseColour(const QColor& colour)
{
    QPalette palette = Memo2->palette();
    palette.setColor(QPalette::Base, colour);
    Memo2->setPalette(palette);
}

void ChatView::show(qsizetype first)
{
    QTextCursor cursor(Memo2->document());
    cursor.movePosition(QTextCursor::End);
    // One edit, one new layout of the text, whatever the number of paragraphs.
    cursor.beginEditBlock();
    const QList<ChatParagraph>& paragraphs = log_.paragraphs();
    for (qsizetype i = first; i < paragraphs.size(); ++i)
        insert(cursor, paragraphs[i]);
    cursor.endEditBlock();
    if (!scrollLock_ || Memo2->hasFocus()) {
        QScrollBar* bar = Memo2->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
}

void ChatView::drop(qsizetype count)
{
    QTextDocument* document = Memo2->document();
    const bool all = count >= document->blockCount();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    if (all)
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    else
        cursor.setPosition(document->findBlockByNumber(int(count)).position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (all) {
        empty_ = true;  // the one block left becomes the next paragraph
    } else {
        // The block that is now first keeps its own layout but took the character format of the
        // first one that left, which an empty paragraph shows with: it takes its own back.
        cursor.setBlockCharFormat(charFormat(log_.paragraphs().constFirst()));
    }
    cursor.endEditBlock();
}

void ChatView::insert(QTextCursor& cursor, const ChatParagraph& paragraph)
{
    const QTextCharFormat format = charFormat(paragraph);
    if (empty_) {
        // The document's one block, empty until now, becomes the first paragraph.
        cursor.setBlockFormat(blockFormat(paragraph.layout));
        cursor.setBlockCharFormat(format);
        empty_ = false;
    } else {
        cursor.insertBlock(blockFormat(paragraph.layout), format);
    }
    cursor.insertText(paragraph.text, format);
}

#include "moc_ChatView.cpp"
