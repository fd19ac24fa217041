#include "ObjectStrips.h"

#include "EditSession.h"
#include "ElementReply.h"
#include "GameFileName.h"
#include "GameFiles.h"
#include "GameMessage.h"
#include "LineFile.h"
#include "MessageCode.h"
#include "OwnPlayerState.h"
#include "PermissionMask.h"
#include "ServerLink.h"
#include "Sons.h"
#include "StatusSink.h"
#include "StripView.h"
#include "TextHolder.h"

namespace {

// Strictly inside: a point on an edge is outside.
bool inside(QPoint point, const QRect& rect)
{
    return point.x() > rect.left() && point.x() < rect.left() + rect.width() && point.y() > rect.top() &&
           point.y() < rect.top() + rect.height();
}

// Whether the last line of a text is followed by a line break (CR LF, LF or CR).
bool endsWithBreak(const QString& text)
{
    return text.endsWith(u'\n') || text.endsWith(u'\r');
}

}  // namespace

ObjectStrips::ObjectStrips(Parts parts) : parts_(parts) {}

void ObjectStrips::attach(StripView* strips)
{
    strips_ = strips;
}

int ObjectStrips::placeRecord(ObjectTable& table, const QString& payload)
{
    parts_.Regras.setText(payload);
    const int slot = table.place(ElementReply::decode(payload).lines(), endsWithBreak(payload));
    if (slot == 0)
        return 0;
    // The picture must lie in the cache already: a plain name, never fetched here.
    const QString picture = table.record(slot).picture();
    if (!GameFileName::isPlain(picture)) {
        pictureFailed(picture);
        return 0;
    }
    return slot;
}

void ObjectStrips::handleObj(const QString& payload)
{
    const int slot = placeRecord(player_, payload);
    if (slot == 0)
        return;
    const QString picture = player_.record(slot).picture();
    parts_.files.showingToo(GameFiles::Shown::PlayerObjects, picture);
    if (strips_ && !strips_->showPlayerObject(slot, parts_.files.gameFileCache() + picture))
        pictureFailed(picture);
}

void ObjectStrips::handleObp(const QString& payload)
{
    const int slot = placeRecord(place_, payload);
    if (slot == 0)
        return;
    const QString picture = place_.record(slot).picture();
    parts_.files.showingToo(GameFiles::Shown::PlaceObjects, picture);
    if (strips_ && !strips_->showPlaceObject(slot, parts_.files.gameFileCache() + picture)) {
        pictureFailed(picture);
        return;
    }
    objPosWidth_ += ObjectTable::SlotWidth;
    if (strips_)
        strips_->setObjPosWidth(objPosWidth_);
}

void ObjectStrips::pictureFailed(const QString& picture)
{
    // The record keeps its slot; the player is told on the status line, not in a box.
    parts_.status.ShowStatus(Sons::Erro, QStringLiteral("Erro na imagem do objeto: ") + picture);
}

void ObjectStrips::ClearPlayerObjects()
{
    if (strips_)
        strips_->clearPlayerPictures();
    parts_.files.showing(GameFiles::Shown::PlayerObjects, {});
    player_.clear();
}

void ObjectStrips::ClearPlaceObjects()
{
    if (strips_)
        strips_->clearPlacePictures();
    objPosWidth_ = 0;
    if (strips_)
        strips_->setObjPosWidth(0);
    parts_.files.showing(GameFiles::Shown::PlaceObjects, {});
    place_.clear();
}

void ObjectStrips::showPlayerObjects(const QString& objects)
{
    ClearPlayerObjects();
    StripMode = 1;
    if (!objects.isEmpty())
        parts_.link.SendToServer(GameMessage::of(MessageCode::Obj, objects));
}

bool ObjectStrips::hoverSlot(Strip strip, int x)
{
    StripSlot = ObjectTable::slotAt(x);
    return table(strip).filled(StripSlot);
}

void ObjectStrips::useObject(Strip strip)
{
    const ObjectTable& objects = table(strip);
    if (!objects.filled(StripSlot))
        return;
    const ObjectRecord& record = objects.record(StripSlot);
    parts_.sons.play(Sons::Click);
    if (strips_)
        strips_->showObjectDescription(record.description());
    if (!record.doubleClickAction().isEmpty())
        parts_.link.SendToServer(GameMessage::of(MessageCode::Exa, record.doubleClickAction()));
}

bool ObjectStrips::pressObject(Strip strip, bool rightButton, bool ctrl)
{
    const ObjectTable& objects = table(strip);
    if (!objects.filled(StripSlot) || rightButton)
        return false;
    if (ctrl && PermissionMask(parts_.player.permissions).grants(PermissionMask::PermEditObjects)) {
        parts_.editing.openObject(objects.tenLines(StripSlot), strip, StripSlot,
                                  objects.finalBreak(StripSlot));
        return false;
    }
    return true;
}

void ObjectStrips::drop(Strip from, DropTarget target)
{
    if (target == DropTarget::WhoIsHere) {
        if (from == Strip::Place)
            parts_.link.SendToServer(GameMessage::of(MessageCode::Peg, place_.record(StripSlot).name()));
    } else if (target == DropTarget::Elsewhere) {
        if (StripMode == 1 && from == Strip::Player)
            parts_.link.SendToServer(GameMessage::of(MessageCode::Slt, player_.record(StripSlot).name()));
    }
}

ObjectStrips::DropTarget ObjectStrips::dropTargetAt(QPoint point, const QRect& objs, const QRect& objPos,
                                                    const QRect& imgf)
{
    if (inside(point, objs))
        return DropTarget::PlayerStrip;
    if (inside(point, objPos))
        return DropTarget::PlaceStrip;
    if (inside(point, imgf))
        return DropTarget::WhoIsHere;
    return DropTarget::Elsewhere;
}
