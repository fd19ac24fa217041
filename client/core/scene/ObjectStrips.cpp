/*
 * Keeps the player's and the place's object tables and connects them to the server and the
 * StripView. Records from "obj" and "obp" go into a table, with their text put into Regras and
 * their picture shown; showPlayerObjects and showPlaceObjects empty a strip and ask for its
 * objects again. Mouse handling runs hoverSlot first, which sets stripSlot_, and pressObject,
 * useObject and drop then act on that slot. stripMode_ remembers which of the two show calls ran
 * last and decides whether a player object dropped elsewhere sends "slt:".
 */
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
    // Uses left + width rather than QRect::right(), which lies one pixel inside: a 40-wide rect at
    // 0 admits x 1 to 39.
    return point.x() > rect.left() && point.x() < rect.left() + rect.width() && point.y() > rect.top() &&
           point.y() < rect.top() + rect.height();
}

// Whether the last line of a text is followed by a line break (CR LF, LF or CR).
bool endsWithBreak(const QString& text)
{
    // Testing only the last character also covers CR LF, which ends in LF.
    return text.endsWith(u'\n') || text.endsWith(u'\r');
}

}  // namespace

ObjectStrips::ObjectStrips(Parts parts) : parts_(parts) {}

void ObjectStrips::attach(StripView* strips)
{
    strips_ = strips;
}

int ObjectStrips::placeRecord(ObjectTable& table, const ElementReply& record)
{
    // Regras takes the text even when no slot is free or the picture name is refused.
    parts_.Regras.setText(record.text);
    // 0 means all five slots are filled and the record was dropped.
    const int slot = table.place(record.lines(), endsWithBreak(record.text));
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

void ObjectStrips::handleObj(const ElementReply& record)
{
    const int slot = placeRecord(player_, record);
    if (slot == 0)
        return;
    const QString picture = player_.record(slot).picture();
    // Listed as shown before drawing, so the file counts as shown even if the drawing fails.
    parts_.files.showingToo(GameFiles::Shown::PlayerObjects, picture);
    // With no view attached, the record stays in its slot and nothing is reported.
    if (strips_ && !strips_->showPlayerObject(slot, parts_.files.gameFileCache() + picture))
        pictureFailed(picture);
}

void ObjectStrips::handleObp(const ElementReply& record)
{
    const int slot = placeRecord(place_, record);
    if (slot == 0)
        return;
    const QString picture = place_.record(slot).picture();
    parts_.files.showingToo(GameFiles::Shown::PlaceObjects, picture);
    if (strips_ && !strips_->showPlaceObject(slot, parts_.files.gameFileCache() + picture)) {
        pictureFailed(picture);
        return;
    }
    // Widened only after a picture drew: two place objects shown make ObjPos 80 pixels wide.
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
    // Reset along with the pictures, so the next "obp" replies count the width from 0 again.
    objPosWidth_ = 0;
    if (strips_)
        strips_->setObjPosWidth(0);
    parts_.files.showing(GameFiles::Shown::PlaceObjects, {});
    place_.clear();
}

void ObjectStrips::showPlayerObjects(const QString& objects)
{
    ClearPlayerObjects();
    // Set even when objects is empty, so after Bx9 a player object dropped elsewhere sends "slt:"
    // until showPlaceObjects runs.
    stripMode_ = 1;
    // An empty list sends nothing and the strip stays empty.
    if (!objects.isEmpty())
        parts_.link.SendToServer(GameMessage::of(MessageCode::Obj, objects));
}

void ObjectStrips::showPlaceObjects(const QString& objects)
{
    ClearPlaceObjects();
    stripMode_ = 0;
    if (!objects.isEmpty())
        parts_.link.SendToServer(GameMessage::of(MessageCode::Obp, objects));
}

void ObjectStrips::askAgainForPlayerObject(int slot, const QString& name)
{
    // Acts only while the slot still holds that name; a slot freed or refilled since is left
    // alone.
    if (name.isEmpty() || !player_.filled(slot) || player_.record(slot).name() != name)
        return;
    // The reply goes into the first free slot, which is this one unless a lower slot is also free.
    player_.free(slot);
    parts_.link.SendToServer(GameMessage::of(MessageCode::Obj, name));
}

bool ObjectStrips::hoverSlot(Strip strip, int x)
{
    // x 95 gives slot 3; x 200 or more gives 6 or higher, which filled() rejects.
    stripSlot_ = ObjectTable::slotAt(x);
    return table(strip).filled(stripSlot_);
}

void ObjectStrips::useObject(Strip strip)
{
    const ObjectTable& objects = table(strip);
    // A double click on an empty slot does nothing, not even the click sound.
    if (!objects.filled(stripSlot_))
        return;
    const ObjectRecord& record = objects.record(stripSlot_);
    parts_.sons.play(Sons::Click);
    if (strips_)
        strips_->showObjectDescription(record.description());
    if (!record.doubleClickAction().isEmpty())
        parts_.link.SendToServer(GameMessage::of(MessageCode::Exa, record.doubleClickAction()));
}

bool ObjectStrips::pressObject(Strip strip, bool rightButton, bool ctrl)
{
    const ObjectTable& objects = table(strip);
    if (!objects.filled(stripSlot_) || rightButton)
        return false;
    // Ctrl without the right to edit objects falls through and starts a drag like a plain press.
    if (ctrl && PermissionMask(parts_.player.permissions).grants(PermissionMask::PermEditObjects)) {
        parts_.editing.openObject(objects.tenLines(stripSlot_), strip, stripSlot_,
                                  objects.finalBreak(stripSlot_));
        // No drag starts while the object goes to the editor.
        return false;
    }
    return true;
}

void ObjectStrips::drop(Strip from, DropTarget target)
{
    if (target == DropTarget::WhoIsHere) {
        // Only a place object dropped on the who-is-here strip sends "peg:", naming the slot set
        // by the last hover.
        if (from == Strip::Place)
            parts_.link.SendToServer(GameMessage::of(MessageCode::Peg, place_.record(stripSlot_).name()));
    } else if (target == DropTarget::Elsewhere) {
        // A player object dropped elsewhere sends "slt:" only while the strip shows objects asked
        // for by Bx9.
        if (stripMode_ == 1 && from == Strip::Player)
            parts_.link.SendToServer(GameMessage::of(MessageCode::Slt, player_.record(stripSlot_).name()));
    }
}

ObjectStrips::DropTarget ObjectStrips::dropTargetAt(QPoint point, const QRect& objs, const QRect& objPos,
                                                    const QRect& imgf)
{
    // The player strip is tested first, so where rectangles overlap the earlier one wins.
    if (inside(point, objs))
        return DropTarget::PlayerStrip;
    if (inside(point, objPos))
        return DropTarget::PlaceStrip;
    if (inside(point, imgf))
        return DropTarget::WhoIsHere;
    return DropTarget::Elsewhere;
}
