/*
 * Holds the player page's state: the fields, the viewed permission mask and the picked nick. The
 * server's "inf", "lsj" and "ttj" fill it, and signals let the window follow. viewing_ is a
 * counter raised by every new view: opening the page, picking a listed player, each "inf" and a
 * disconnect. ShowPermissionsAndPhoto compares it after fetching the photo and drops a photo whose
 * view has since been replaced. Data about a player is asked for with "inf" through the link.
 */
#include "PlayerDetails.h"

#include "Atrib.h"
#include "GameFiles.h"
#include "GameMessage.h"
#include "InfPayload.h"
#include "LineList.h"
#include "LsjPayload.h"
#include "MessageCode.h"
#include "OwnPlayerState.h"
#include "PermissionMask.h"
#include "ServerLink.h"
#include "Sons.h"
#include "StatusSink.h"
#include "TextHolder.h"
#include "TtjPayload.h"

PlayerDetails::PlayerDetails(const OwnPlayerState& player, ServerLink& link, StatusSink& status, Sons& sons,
                             GameFiles& files, LineList& jogadores, TextHolder& regras,
                             std::function<void()> reportAway, QObject* parent)
    : QObject(parent),
      player_(player),
      link_(link),
      status_(status),
      sons_(sons),
      files_(files),
      jogadores_(jogadores),
      regras_(regras),
      reportAway_(std::move(reportAway)),
      viewedMask_(PermissionMask::NoRights)
{
}

std::optional<int> PlayerDetails::portraitOf(QChar level)
{
    // "9" gives 3, "8" gives 2, "7" gives 1, "0" to "6" share 0, and any other character gives
    // none.
    if (level == u'9')
        return 3;
    if (level == u'8')
        return 2;
    if (level == u'7')
        return 1;
    if (level >= u'0' && level <= u'6')
        return 0;
    return std::nullopt;
}

void PlayerDetails::setPickedNick(const QString& text)
{
    pickedNick_ = text;
    emit pickedNickChanged(pickedNick_);
}

void PlayerDetails::openPage()
{
    // Raised first, so a photo still being fetched for the previous view is dropped.
    ++viewing_;
    emit pageOpened();
    // The page starts blank: all fields empty, no rights in the mask and the photo hidden.
    fields_ = PlayerPageFields{};
    viewedMask_ = PermissionMask::NoRights;
    emit fieldsChanged();
    emit maskChanged();
    emit photoHidden();
    if (reportAway_)
        reportAway_();
    // The picked nick fills the field unless it is empty or NoPlayer; only then is its data asked
    // for.
    if (!pickedNick_.isEmpty() && pickedNick_ != NoPlayer) {
        fields_.nick = pickedNick_;
        emit fieldsChanged();
    }
    const QString nick = fields_.nick;
    if (!nick.isEmpty())
        link_.SendToServer(GameMessage::of(MessageCode::Inf, nick));
}

void PlayerDetails::pickPlayer(const QString& nick)
{
    // Click sound, pick, then the page opened with the new nick and the focus back at the chat
    // input.
    sons_.play(Sons::Click);
    setPickedNick(nick);
    openPage();
    emit chatInputFocused();
}

void PlayerDetails::pickListedPlayer(const QString& nick)
{
    // Unlike openPage, this keeps the other fields until the "inf" answer overwrites them; only
    // the nick and the photo change now.
    ++viewing_;
    fields_.nick = nick;
    emit fieldsChanged();
    setPickedNick(nick);
    emit photoHidden();
    link_.SendToServer(GameMessage::of(MessageCode::Inf, nick));
}

void PlayerDetails::addNickToJogadores()
{
    // Each entry of the list is one line, so a nick with a line break is refused.
    if (fields_.nick.contains(u'\n') || fields_.nick.contains(u'\r')) {
        status_.ShowStatus(Sons::Erro, QStringLiteral("Nick recusado: quebra de linha"));
        return;
    }
    jogadores_.append(fields_.nick);
}

void PlayerDetails::togglePermission(int n)
{
    // The click sounds even when the toggle is then refused.
    sons_.play(Sons::Click);
    if (player_.level != u'9') {
        status_.ShowStatus(Sons::Erro, QStringLiteral("Só o mestre pode dar permissão"));
        return;
    }
    // After the level refusal, out-of-range positions are ignored without a message.
    if (n < 0 || n >= PermissionMask::Length)
        return;
    QChar& mark = viewedMask_[n];
    // Flips one mark: "-" becomes PermissionMask::Granted and anything else becomes "-".
    mark = mark == u'-' ? PermissionMask::Granted : QChar(u'-');
    emit maskChanged();
}

void PlayerDetails::handleInf(const InfPayload& inf)
{
    // The answer starts a new view; the value captured here is compared after the photo is
    // fetched.
    const quint64 viewing = ++viewing_;
    fields_.level = inf.player.Nv;
    fields_.condition = inf.player.Cd;
    fields_.place = inf.player.Sl;
    fields_.objects = inf.player.Obj;
    fields_.password = inf.password;
    const Atrib atrib = Atrib::decode(inf.player.Atrib);
    fields_.photo = atrib.photo;
    // The marks and the toggles stay inside the mask: a short one is filled with rights withheld.
    viewedMask_ = atrib.mask.leftJustified(PermissionMask::Length, u'-');
    QString* const attributes[] = {&fields_.energia, &fields_.forca,  &fields_.dinheiro,
                                   &fields_.sorte,   &fields_.defesa, &fields_.poder};
    for (int i = 0; i < Atrib::AttributeCount; ++i)
        *attributes[i] = atrib.attributes[static_cast<size_t>(i)];
    emit fieldsChanged();

    // False means a newer view began while the photo was being fetched, so the status text, the
    // objects and the focus are left to that view.
    if (!ShowPermissionsAndPhoto(viewing))
        return;
    status_.ShowStatus(Sons::Erro, QStringLiteral("Dados atuais do jogador"));
    if (pageShown_ && pageShown_() && showPlayerObjects_)
        showPlayerObjects_();
    emit chatInputFocused();
}

void PlayerDetails::ownObjectsChanged(const QString& ownNick, const QString& objects)
{
    // Acts only while the page is shown and holds the own player; an empty own nick never matches.
    if (ownNick.isEmpty() || fields_.nick != ownNick || !pageShown_ || !pageShown_())
        return;
    fields_.objects = objects;
    emit fieldsChanged();
    if (showPlayerObjects_)
        showPlayerObjects_();
}

bool PlayerDetails::ShowPermissionsAndPhoto(quint64 viewing)
{
    emit maskChanged();
    const QString photo = fields_.photo;
    // With no photo, the mask has been shown and the caller goes on.
    if (photo.isEmpty())
        return true;
    const QString dir = files_.gameFileCache();
    const QString name = photo + QStringLiteral(".jpg");
    const bool ready = files_.EnsureGameFile(dir, name);
    // Compared only after EnsureGameFile returns: if the counter moved on meanwhile, the photo
    // belongs to a replaced view and is not shown.
    if (viewing != viewing_)
        return false;
    if (ready) {
        files_.showing(GameFiles::Shown::PlayerPhoto, {name});
        emit photoShown(dir + name);
    }
    return true;
}

void PlayerDetails::handleLsj(const QString& text, const LsjPayload& lsj)
{
    regras_.setText(text);
    // The regras text is always replaced, but an empty nick list leaves the previous jogadores
    // lines in place.
    if (!lsj.nicks.isEmpty())
        jogadores_.setLines(lsj.nicks);
}

void PlayerDetails::handleTtj(const TtjPayload& ttj)
{
    // An empty count keeps the last total.
    if (ttj.count.isEmpty())
        return;
    totalJog_ = ttj.count;
    emit totalChanged(totalJog_);
}

void PlayerDetails::disconnected()
{
    // A photo still being fetched when the link drops is not shown.
    ++viewing_;
}

#include "moc_PlayerDetails.cpp"
