/*
 * Shows the online players as one bold line per nick, coloured and italic as the list says, and
 * turns a press on the list into a player pick. The page redraws completely on every change of the
 * list. A press over a line picks that line's nick and a press below the last line picks an empty
 * nick, both under the event guard.
 */
#include "OnlineListPage.h"

#include "EventGuard.h"
#include "Fonts.h"
#include "OnlineList.h"
#include "PlayerDetails.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// A colour of the LevelColourTable, blue in the high byte.
QColor fromBgr(quint32 bgr)
{
    // The low byte is red, so 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace

OnlineListPage::OnlineListPage(OnlineList& list, PlayerDetails& details, EventGuard& guard, QWidget* parent)
    : QWidget(parent), list_(list), details_(details), guard_(guard)
{
    setObjectName(QStringLiteral("Jogo1"));
    Lista = new QTextEdit(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setGeometry(0, 0, 176, 271);
    Lista->setReadOnly(true);
    Lista->setLineWrapMode(QTextEdit::NoWrap);
    Lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Lista->setFont(Fonts::font(QStringLiteral("Courier New"), 13, true));
    // Mouse presses arrive at the viewport, not the text edit, so the filter watches the viewport.
    Lista->viewport()->installEventFilter(this);
    connect(&list_, &OnlineList::changed, this, &OnlineListPage::showList);
}

void OnlineListPage::showList()
{
    Lista->clear();
    QTextCursor cursor(Lista->document());
    bool first = true;
    for (const OnlineList::Line& line : list_.lines()) {
        // A block is inserted only between lines, so line n of the list is block n, the number the
        // press handler looks up.
        if (!first)
            cursor.insertBlock();
        first = false;
        QTextCharFormat format;
        format.setForeground(fromBgr(line.colour));
        format.setFontWeight(QFont::Bold);
        format.setFontItalic(line.italic);
        cursor.insertText(line.nick, format);
    }
}

void OnlineListPage::ListaMouseDown(QPoint at)
{
    const QTextCursor caret = Lista->cursorForPosition(at);
    const QTextBlock block = caret.block();
    // The caret falls on the last line also below it: that is no line of the list.
    const qreal y = at.y() + Lista->verticalScrollBar()->value();
    const QRectF rect = Lista->document()->documentLayout()->blockBoundingRect(block);
    const bool below = !block.next().isValid() && y >= rect.bottom();
    const QString nick = below ? QString() : list_.nickOnLine(block.blockNumber());
    guard_.run([this, &nick] { details_.pickPlayer(nick); });
}

bool OnlineListPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Lista->viewport() && event->type() == QEvent::MouseButtonPress)
        ListaMouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
    // The press is passed on, so the list still handles it.
    return QWidget::eventFilter(watched, event);
}

#include "moc_OnlineListPage.cpp"
