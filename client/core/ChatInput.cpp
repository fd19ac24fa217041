/*
 * Turns key presses and button actions on the chat input line into sounds and outgoing server
 * messages. Each send path converts the text's breaks with withCrLf, wraps it in a GameMessage and
 * remembers the text in lastSent_, which F12 returns. Private messages and mail go through
 * sendTyped, so a refused send leaves lastSent_ unchanged.
 */
#include "ChatInput.h"

#include "ChatLine.h"
#include "ClientSettings.h"
#include "GameMessage.h"
#include "KeySound.h"
#include "LineFile.h"
#include "OwnPlayerState.h"
#include "RecipientPayload.h"
#include "ServerLink.h"
#include "Sons.h"
#include "StatusSink.h"

#include <Qt>

namespace {

// The input line's breaks as the protocol carries them.
QString withCrLf(const QString& text)
{
    QStringList lines = LineFile::splitLines(text);
    // A break at the very end is kept too.
    if (text.endsWith(u'\n') || text.endsWith(u'\r'))
        lines.append(QString());
    // Joining puts CR LF only between lines, so the empty line appended for a final break is what
    // carries that break.
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

ChatInput::ChatInput(const ClientSettings& settings, const OwnPlayerState& player, ServerLink& link,
                     StatusSink& status, Sons& sons)
    : settings_(settings), player_(player), link_(link), status_(status), sons_(sons)
{
}

bool ChatInput::isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

std::optional<QString> ChatInput::keyPressed(int key, bool autoRepeat, const QString& text)
{
    if (key == Qt::Key_F12) {
        sons_.play(Sons::Enter);
        return lastSent_;
    }
    if (isEnter(key)) {
        if (autoRepeat)
            return std::nullopt;
        sons_.play(Sons::Enter);
        // Unlike the sendTyped paths, Enter records the text before sending, and ignores whether
        // the send succeeded.
        lastSent_ = text;
        link_.SendToServer(
            GameMessage::of(MessageCode::Msg, ChatLine{settings_.Nick, withCrLf(text)}.encode()));
        return std::nullopt;
    }
    if (const std::optional<int> sound = KeySound::of(key))
        sons_.play(*sound);
    return std::nullopt;
}

bool ChatInput::keyReleased(int key, bool autoRepeat) const
{
    // Only a real release of Enter empties the line, so the repeats of a held key leave it alone.
    return isEnter(key) && !autoRepeat;
}

bool ChatInput::sendTyped(const QString& message, const QString& text)
{
    if (!link_.SendToServer(message))
        return false;
    lastSent_ = text;
    return true;
}

bool ChatInput::sendPrivateMessage(const QString& text, const QString& nickField, const QString& pickedNick)
{
    // An empty nick field or a closed link sends nothing. The recipient is pickedNick, not the
    // field's text, which only has to be non-empty.
    if (nickField.isEmpty() || !player_.connected)
        return false;
    return sendTyped(GameMessage::of(MessageCode::Pvt, RecipientPayload{pickedNick, withCrLf(text)}.encode()),
                     text);
}

bool ChatInput::sendMail(const QString& text, const QString& nickField)
{
    // An empty text asks for stored mail yet returns false, since no mail went out and the line is
    // not to be emptied.
    if (text.isEmpty()) {
        link_.SendToServer(GameMessage::of(MessageCode::Tml));
        return false;
    }
    if (nickField.isEmpty() || !player_.connected)
        return false;
    if (!sendTyped(GameMessage::of(MessageCode::Eml, RecipientPayload{nickField, withCrLf(text)}.encode()),
                   text))
        return false;
    status_.ShowStatus(Sons::Erro, QStringLiteral("E-mail enviado..."));
    return true;
}
