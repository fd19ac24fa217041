#include "EditSession.h"

#include "AuthorLine.h"
#include "ClientSettings.h"
#include "ElementReply.h"
#include "GameMessage.h"
#include "LineFile.h"
#include "MessageCode.h"
#include "NvaPayload.h"
#include "OwnPlayerState.h"
#include "PermissionMask.h"
#include "ServerLink.h"
#include "Sons.h"
#include "StatusSink.h"

namespace {

// The author line of each kind of element: line 0 of an action, 3 of a position, 8 of an object.
constexpr int ActionAuthorLine = 0;
constexpr int PositionAuthorLine = 3;
constexpr int ObjectAuthorLine = 8;
constexpr int ObjectNameLine = 9;
constexpr int ObjectLines = 10;

QString lineOf(const QString& text, int line)
{
    return LineFile::splitLines(text).value(line);
}

QString noRightText()
{
    return QStringLiteral("Você não tem permissão...");
}

}  // namespace

EditSession::EditSession(const ClientSettings& settings, const OwnPlayerState& player, ServerLink& link,
                         StatusSink& status, QObject* parent)
    : QObject(parent), settings_(settings), player_(player), link_(link), status_(status)
{
}

QString EditSession::memoText(const QString& text)
{
    QString memo = text;
    memo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    memo.replace(u'\r', u'\n');
    return memo;
}

QString EditSession::wireText(const QString& memoText)
{
    QString text = memoText;
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

bool EditSession::mayEdit(const QString& authorLine) const
{
    return AuthorLine::permitsEdit(authorLine, settings_.Nick, player_.level);
}

void EditSession::open(Kind kind, const QString& name, const QString& text, const QString& caption)
{
    kind_ = kind;
    name_ = name;
    openedSinceSla_ = true;
    emit editorOpened(text, caption);
}

void EditSession::requestAction(const QString& target)
{
    // Recorded once it went out: a "txa" handled inside the send answers an earlier "sla:".
    if (!link_.SendToServer(GameMessage::of(MessageCode::Sla, target)))
        return;
    pending_ = target;
    ++slasSinceTxa_;
    openedSinceSla_ = false;
}

bool EditSession::openPosition(const QString& shownPosition, const QString& posic)
{
    if (shownPosition.isEmpty() || !mayEdit(lineOf(posic, PositionAuthorLine)))
        return false;
    open(Position, shownPosition, posic, QStringLiteral("Alterar posição"));
    return true;
}

bool EditSession::openObject(const QStringList& record, Strip strip, int slot, bool finalBreak)
{
    if (!mayEdit(record.value(ObjectAuthorLine)))
        return false;
    QString text;
    for (int line = 0; line < ObjectLines; ++line)
        text += record.value(line) + QStringLiteral("\r\n");
    if (!finalBreak)
        text.chop(2);
    strip_ = strip;
    slot_ = slot;
    open(Object, record.value(ObjectNameLine), text, QStringLiteral("Alterar objeto"));
    return true;
}

void EditSession::handleTxa(const ElementReply& action)
{
    // Only the answer to the one "sla:" sent since the last "txa", with no editor opened since,
    // is the text of PendingEdit: any other would be saved under a name not its own.
    const bool pairs = slasSinceTxa_ == 1 && !openedSinceSla_;
    slasSinceTxa_ = 0;
    if (!pairs)
        return;
    const QString name = pending_;
    if (!mayEdit(action.lines().value(ActionAuthorLine))) {
        emit editorEmptied();
        return;
    }
    open(Action, name, action.text, QStringLiteral("Alterar ação"));
}

void EditSession::saveElement(const QString& memo)
{
    // Copies: datagrams handled inside a send change none of them.
    const int kind = kind_;
    const QString name = name_;
    const Strip strip = strip_;
    const int slot = slot_;
    const QString text = wireText(memo);
    const PermissionMask rights(player_.permissions);
    const QString nva = GameMessage::of(MessageCode::Nva, NvaPayload{name, text}.encode());

    if (kind == Object) {
        if (!rights.grants(PermissionMask::PermEditObjects)) {
            status_.ShowStatus(Sons::Erro, noRightText());
            return;
        }
        // A text the transport refuses (too long for a datagram) stays in the editor.
        if (!link_.SendToServer(nva))
            return;
        emit objectSaved(strip, slot, name);
        emit editorLeft();
        return;
    }

    if (!rights.grants(PermissionMask::PermEditGame)) {
        status_.ShowStatus(Sons::Erro, noRightText());
        emit editorLeft();
        return;
    }
    if (kind == Nothing) {
        emit editorLeft();
        return;
    }
    if (!link_.SendToServer(nva))
        return;
    if (kind == Position)
        emit positionSaved(text);
    emit editorLeft();
}

#include "moc_EditSession.cpp"
