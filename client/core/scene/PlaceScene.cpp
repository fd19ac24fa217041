#include "PlaceScene.h"

#include "EditSession.h"
#include "ElementReply.h"
#include "GameFiles.h"
#include "GameMessage.h"
#include "GamePicture.h"
#include "IntegerText.h"
#include "LineFile.h"
#include "MessageCode.h"
#include "ObjectStrips.h"
#include "OwnPlayerState.h"
#include "PermissionMask.h"
#include "ScenePort.h"
#include "ServerLink.h"
#include "Sons.h"
#include "StatusSink.h"
#include "TextHolder.h"

namespace {

// A field of a link line as a number; a field that is none gives nothing, and no error box.
std::optional<qint32> number(const QString& field)
{
    return IntegerText::readDecimal(field);
}

}  // namespace

PlaceScene::PlaceScene(Parts parts) : parts_(parts) {}

void followEditorSaves(EditSession& editing, PlaceScene& scene, ObjectStrips& strips)
{
    QObject::connect(&editing, &EditSession::positionSaved,
                     [&scene](const QString& text) { scene.showSavedPosition(text); });
    QObject::connect(&editing, &EditSession::objectSaved,
                     [&scene, &strips](Strip strip, int slot, const QString& name) {
                         if (strip == Strip::Place)
                             scene.RefreshPlaceObjects();
                         else
                             strips.askAgainForPlayerObject(slot, name);
                     });
}

void PlaceScene::handlePos(const ElementReply& position)
{
    parts_.jobs.ask([this, position] { showPosition(position, false); });
}

void PlaceScene::handleMov(const ElementReply& position)
{
    parts_.jobs.ask([this, position] { showPosition(position, true); });
}

void PlaceScene::handleTla(const ElementReply& screen)
{
    parts_.jobs.ask([this, screen] {
        parts_.Regras.setText(screen.text);
        LoadScreen(screen.text);
    });
}

void PlaceScene::showSavedPosition(const QString& text)
{
    parts_.jobs.ask([this, text] {
        setPosic(ElementReply{text});
        const PositionFile position = posic_;
        LoadPosition(position);
    });
}

void PlaceScene::setPosic(const ElementReply& position)
{
    posic_ = PositionFile(position.lines());
    posicText_ = position.text;
}

void PlaceScene::showPosition(const ElementReply& reply, bool isMov)
{
    setPosic(reply);
    // The name of what is shown: the place asked for, when exactly one was; the own place after
    // a "ddj" (the entry, a drop or a take); otherwise unknown, and the position cannot be edited.
    if (isMov) {
        shownPosition_ = movesAsked_ == 1 ? lastMoveAsked_ : QString();
        movesAsked_ = 0;
        ddjSinceMov_ = false;
    } else if (ddjSinceMov_) {
        shownPosition_ = parts_.player.place;
    }
    const PositionFile position = posic_;
    LoadPosition(position);
    // Also when the position was refused: the server has moved the player there.
    if (!position.initialAction().isEmpty())
        send(GameMessage::of(MessageCode::Exa, position.initialAction()));
}

void PlaceScene::LoadPosition(const PositionFile& position)
{
    if (!position.isComplete()) {
        parts_.status.ShowStatus(Sons::Erro, QStringLiteral("Erro no arquivo de posição"));
        return;
    }
    drawBackground(position.picture());
    LoadLinks(position);
    askPlaceObjects(position);
}

void PlaceScene::LoadScreen(const QString& screenText)
{
    const QStringList lines = LineFile::splitLines(screenText);
    if (lines.isEmpty()) {
        parts_.status.ShowStatus(Sons::Erro, QStringLiteral("Erro no arquivo de tela"));
        return;
    }
    const PositionFile position = posic_;
    drawBackground(lines.first());
    LoadLinks(position);
}

void PlaceScene::drawBackground(const QString& picture)
{
    GameFiles& files = parts_.files;
    const QString folder = files.gameFileCache();
    if (!files.EnsureGameFile(folder, picture)) {
        parts_.status.ShowStatus(Sons::Erro, QStringLiteral("Erro no arquivo de imagem"));
        return;
    }
    // A background that does not decode leaves the previous one, without a word. A new background
    // covers every picture drawn on the scene before it.
    if (parts_.view.drawJpeg(folder + picture, 0, 0))
        files.showing(GameFiles::Shown::Scene, {picture});
}

void PlaceScene::LoadLinks(const PositionFile& position)
{
    links_.load(position);
    for (int row = 0; row < links_.count(); ++row)
        drawLinkPicture(links_.row(row));
}

void PlaceScene::drawLinkPicture(const LinkLine::ClientFields& fields)
{
    using namespace LinkLine;
    const QString& picture = fields[Picture];
    if (picture.isEmpty() || picture == NoPicture)
        return;
    const std::optional<qint32> left = number(fields[Left]);
    const std::optional<qint32> top = number(fields[Top]);
    if (!left || !top)
        return;
    // A picture that does not decode is not drawn, without a word.
    GamePicture::draw(
        parts_.files, parts_.view, picture, [&] { return QPoint(*left, *top); },
        GamePicture::AfterUndecodable::GoOn);
}

void PlaceScene::RefreshPlaceObjects()
{
    const PositionFile position = posic_;
    askPlaceObjects(position);
}

void PlaceScene::askPlaceObjects(const PositionFile& position)
{
    parts_.strips.showPlaceObjects(position.objects());
}

SceneHover PlaceScene::hitTest(int x, int y)
{
    using namespace LinkLine;
    hotLink_.cursorCode = 0;
    hotLink_.kind = 0;
    SceneHover hover;
    if (links_.count() == 0)
        return hover;
    const int hit = links_.hitTest(x, y);
    if (hit >= 0) {
        const ClientFields& fields = links_.row(hit);
        // A code or kind that is no number: the cursor stays, the area does nothing.
        hotLink_.cursorCode = number(fields[CursorCode]).value_or(-1);
        hotLink_.kind = number(fields[LinkType]).value_or(0);
        hotLink_.target = fields[Target];
        hover.hint = fields[Hint];
    }
    hover.keepCursor = false;
    hover.cursorCode = hotLink_.cursorCode;
    return hover;
}

void PlaceScene::actOnHotLink(bool ctrl)
{
    parts_.view.showOnlineList();
    const HotLink link = hotLink_;
    // The link type as a number: the client reads the field so, the editor by its character.
    if (link.kind == LinkLine::NoFunction.digitValue()) {
        RefreshPlaceObjects();
        return;
    }
    const bool action = link.kind == LinkLine::ActionLink.digitValue();
    const bool position = link.kind == LinkLine::PositionLink.digitValue();
    if (ctrl && PermissionMask(parts_.player.permissions).grants(PermissionMask::PermEditGame)) {
        // The editor holds the position shown, so it saves under that position's own name.
        if (action)
            parts_.editing.requestAction(link.target);
        else if (position)
            parts_.editing.openPosition(shownPosition_, posicText_);
        return;
    }
    if (action)
        send(GameMessage::of(MessageCode::Exa, link.target));
    else if (position)
        RequestMove(link.target);
}

void PlaceScene::returnToGame()
{
    send(GameMessage::bare(MessageCode::FcPlus));
    RefreshPlaceObjects();
}

void PlaceScene::RequestMove(const QString& place)
{
    if (parts_.link.SendToServer(GameMessage::of(MessageCode::Mov, place))) {
        ++movesAsked_;
        lastMoveAsked_ = place;
    }
}

void PlaceScene::send(const QString& message)
{
    parts_.link.SendToServer(message);
}
