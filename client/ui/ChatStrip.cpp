/*
 * Builds the chat input line and its three sprite buttons on the form, then routes keys and clicks
 * into the chat core once bindChat has supplied it. Keys reach the strip through an event filter
 * on Memo1. Each send runs inside the EventGuard, and a private message or mail that goes out
 * empties the line and gives it the focus again. bindChat must run before any key or click, since
 * every handler uses the pointers it sets.
 */
#include "ChatStrip.h"

#include "ButtonFamilies.h"
#include "ChatInput.h"
#include "ChatLog.h"
#include "EventGuard.h"
#include "Fonts.h"
#include "PlayerPage.h"
#include "SaveFileList.h"
#include "SkinLayout.h"
#include "SpriteButton.h"
#include "WhoStrip.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QWidget>

// The strip is parented to the form, so it is deleted with it.
ChatStrip::ChatStrip(QWidget* form, ButtonFamilies& buttons) : QObject(form), form_(form)
{
    Memo1 = new QPlainTextEdit(form);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(SkinLayout::Memo1);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // 13 pixels is 10 points at 4/3 pixels per point.
    Memo1->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 13));  // 10 points

    Bs3 = buttons.sprite(form, "Bs3", SkinLayout::Bs3.topLeft(), QStringLiteral("Mensagem PVT"));
    // Email and K7 get no tooltip.
    Email = buttons.sprite(form, "Email", SkinLayout::Email.topLeft());
    K7 = buttons.sprite(form, "K7", SkinLayout::K7.topLeft());
}

void ChatStrip::bindChat(ChatInput& input, ChatLog& log, EventGuard& guard, const PlayerPage& playerPage,
                         const WhoStrip& whoStrip)
{
    input_ = &input;
    log_ = &log;
    guard_ = &guard;
    playerPage_ = &playerPage;
    whoStrip_ = &whoStrip;
    Memo1->installEventFilter(this);
    // After the family's faces and sounds.
    connect(Bs3, &SpriteButton::mouseDown, this, &ChatStrip::Bs3MouseDown);
    connect(Email, &SpriteButton::mouseDown, this, &ChatStrip::EmailMouseDown);
    // K7 acts on release, while Bs3 and Email act on press.
    connect(K7, &SpriteButton::mouseUp, this, &ChatStrip::K7MouseUp);
}

void ChatStrip::focusInput()
{
    Memo1->setFocus();
}

void ChatStrip::setBaseColour(const QColor& colour)
{
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, colour);
    Memo1->setPalette(palette);
}

bool ChatStrip::eventFilter(QObject* watched, QEvent* event)
{
    // Memo1KeyDown's result decides whether the key is eaten: true stops Enter and F12 from
    // reaching the editor, so no line break is typed.
    if (watched == Memo1 && event->type() == QEvent::KeyPress)
        return Memo1KeyDown(static_cast<QKeyEvent*>(event));
    // Releases are never eaten; after ChatInput sees them they go on to the editor.
    if (watched == Memo1 && event->type() == QEvent::KeyRelease)
        Memo1KeyUp(static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

bool ChatStrip::Memo1KeyDown(QKeyEvent* event)
{
    const int key = event->key();
    // Read before the send: a datagram handled while it waits may add chat lines.
    const QString text = Memo1->toPlainText();
    // The lambda runs synchronously inside the guard and captures by reference; a returned text
    // replaces the whole line, and the cursor is put at its end.
    guard_->run([&] {
        if (const std::optional<QString> shown = input_->keyPressed(key, event->isAutoRepeat(), text)) {
            Memo1->setPlainText(*shown);
            Memo1->moveCursor(QTextCursor::End);
        }
    });
    // Enter keys and F12 are consumed whether or not ChatInput did anything with them.
    return ChatInput::isEnter(key) || key == Qt::Key_F12;
}

void ChatStrip::Memo1KeyUp(QKeyEvent* event)
{
    // ChatInput decides on release whether the line is cleared.
    if (input_->keyReleased(event->key(), event->isAutoRepeat()))
        Memo1->clear();
}

void ChatStrip::emptyInput()
{
    Memo1->clear();
    Memo1->setFocus();
}

void ChatStrip::Bs3MouseDown(SpriteButton*)
{
    // The text is read before the guarded call, as in Memo1KeyDown.
    const QString text = Memo1->toPlainText();
    guard_->run([&] {
        // The sender's nick comes from the player page and the recipient from the who-is-here
        // strip's last pick.
        if (input_->sendPrivateMessage(text, playerPage_->shownNick(), whoStrip_->pickedNick()))
            emptyInput();
    });
}

void ChatStrip::EmailMouseDown(SpriteButton*)
{
    const QString text = Memo1->toPlainText();
    guard_->run([&] {
        if (input_->sendMail(text, playerPage_->shownNick()))
            emptyInput();
    });
}

void ChatStrip::K7MouseUp(SpriteButton*)
{
    // A test can set chooseSaveFile to skip the dialog.
    const QString path = chooseSaveFile ? chooseSaveFile() : askSaveFile();
    // An empty path means the player cancelled, and nothing is saved.
    if (!path.isEmpty())
        guard_->run([&] { log_->saveTo(path); });
}

QString ChatStrip::askSaveFile()
{
    QFileDialog dialog(form_, QStringLiteral("Gravar as mensagens do jogo"), QString(),
                       QStringLiteral("Arquivos de texto (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The proxy model only takes effect in Qt's own dialog, not a native one; an existing file is
    // chosen without asking to overwrite it.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    // A name typed without a suffix, such as "chat", is saved as "chat.txt".
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // The dialog owns the proxy, so it goes when the dialog leaves scope.
    dialog.setProxyModel(new SaveFileList(&dialog));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) yields an empty string if no file came back, which the caller reads as a cancel.
    return dialog.selectedFiles().value(0);
}

#include "moc_ChatStrip.cpp"
