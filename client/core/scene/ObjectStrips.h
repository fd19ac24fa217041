#pragma once

#include "ObjectTable.h"
#include "Strip.h"

#include <QPoint>
#include <QRect>
#include <QString>

class EditSession;
class GameFiles;
class ServerLink;
class Sons;
class StatusSink;
class StripView;
class TextHolder;
struct ElementReply;
struct OwnPlayerState;

// The two object strips: the player's (Objs, the objects of the player whose page is open) and the
// place's (drawn on the scene, caught by the overlay ObjPos), the records behind their slots, the
// double click, the Ctrl+click that opens an object in the editor, and what a drop sends.
class ObjectStrips {
public:
    // Where a dragged object's icon was let go, tested in this order.
    enum class DropTarget { PlayerStrip, PlaceStrip, WhoIsHere, Elsewhere };

    struct Parts {
        ServerLink& link;
        StatusSink& status;
        Sons& sons;
        GameFiles& files;
        const OwnPlayerState& player;
        EditSession& editing;
        TextHolder& Regras;
    };

    // Where the place strip's slot 1 lies on the scene; ObjPos lies there too.
    static constexpr QPoint PlaceStripAt{3, 196};

    explicit ObjectStrips(Parts parts);

    // Pictures go to this window from now on; nullptr: to nobody.
    void attach(StripView* strips);

    // "obj" and "obp": one object record into the first free slot of the player's, or the
    // place's, strip.
    void handleObj(const ElementReply& record);
    void handleObp(const ElementReply& record);

    void ClearPlayerObjects();
    void ClearPlaceObjects();
    // A player's objects (Bx9): the player strip emptied, then the objects named in objects (the
    // player page's Edit5: names each followed by ":") asked for; from now on one of them may be
    // dropped into the place.
    void showPlayerObjects(const QString& objects);
    // The objects lying in the place shown: the place strip emptied, then the objects named in
    // objects (the position's objects line) asked for; no player's objects of Bx9 are dropped into
    // the place from now on.
    void showPlaceObjects(const QString& objects);
    // An object saved in the code editor from the player strip's slot: while the slot still holds
    // it, it is freed for the saved record, which is asked for again.
    void askAgainForPlayerObject(int slot, const QString& name);

    // A mouse move over a strip while no drag runs: StripSlot := the slot under x. True when that
    // slot is filled (the strip shows the drag cursor).
    bool hoverSlot(Strip strip, int x);
    // A double click: the description shown and the object's action asked for.
    void useObject(Strip strip);
    // A press: true when a drag of the object at StripSlot starts. A Ctrl+click with the right to
    // edit objects opens the object in the code editor's EditSession instead, when its author line
    // lets the player.
    bool pressObject(Strip strip, bool rightButton, bool ctrl);
    // A drag from the strip ended over the target: "peg:" or "slt:", or nothing.
    void drop(Strip from, DropTarget target);

    // The target of a drop point in form pixels; a point on an edge is outside a rectangle.
    static DropTarget dropTargetAt(QPoint point, const QRect& objs, const QRect& objPos, const QRect& imgf);

    const ObjectTable& PlayerObjectTable() const { return player_; }
    const ObjectTable& PlaceObjectTable() const { return place_; }
    const ObjectTable& table(Strip strip) const { return strip == Strip::Player ? player_ : place_; }
    // ObjPos's width: 40 pixels per place object shown.
    int objPosWidth() const { return objPosWidth_; }

    // The slot under the mouse at its last move over a strip while no drag ran.
    int StripSlot() const { return stripSlot_; }
    // 1 after Bx9 asked for a player's objects: only then can one be dropped into the place.
    int StripMode() const { return stripMode_; }

private:
    int placeRecord(ObjectTable& table, const ElementReply& record);
    void pictureFailed(const QString& picture);

    Parts parts_;
    StripView* strips_ = nullptr;
    ObjectTable player_;
    ObjectTable place_;
    int objPosWidth_ = 0;
    int stripSlot_ = 0;
    int stripMode_ = 0;
};
