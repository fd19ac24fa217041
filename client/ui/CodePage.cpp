/*
 * Shows the code of the element an edit session opens, in a monospaced editor without wrapping,
 * and hands the edited text back to the session when the save button is clicked. The session
 * drives the page through its signals, and the save runs under the event guard.
 */
#include "CodePage.h"

#include "ButtonFamilies.h"
#include "EditSession.h"
#include "EventGuard.h"
#include "PageStyle.h"
#include "PictureButton.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

CodePage::CodePage(ButtonFamilies& buttons, EditSession& session, EventGuard& guard, QWidget* parent)
    : QWidget(parent), session_(session), guard_(guard)
{
    setObjectName(QStringLiteral("Codigo"));
    Memo3 = new QPlainTextEdit(this);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->setGeometry(3, 3, 195, 250);
    Memo3->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(8);
    Memo3->setFont(font);

    Bx7 = buttons.bar(this, "Bx7", {3, 258});
    Label40 = PageStyle::caption(this, QStringLiteral("Alterar"), 29, 256);
    Label40->setObjectName(QStringLiteral("Label40"));

    connect(Bx7, &PictureButton::clicked, this, &CodePage::Bx7Click);
    connect(&session_, &EditSession::editorOpened, this, &CodePage::showElement);
    // Emptying the session clears only the editor: the caption keeps the last element's text until
    // the next one opens.
    connect(&session_, &EditSession::editorEmptied, Memo3, &QPlainTextEdit::clear);
}

void CodePage::showElement(const QString& text, const QString& caption)
{
    Memo3->setPlainText(EditSession::memoText(text));
    Label40->setText(caption);
    // The label is resized to its new caption, so a longer caption is not clipped.
    Label40->adjustSize();
}

void CodePage::Bx7Click()
{
    // The raw text keeps what the plain one would change (a no-break space); only its paragraph and
    // line separators become line breaks.
    QString text = Memo3->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    // The text is captured by reference, so the guard must run the save before this method
    // returns.
    guard_.run([this, &text] { session_.saveElement(text); });
}

#include "moc_CodePage.cpp"
