#pragma once

#include <QString>

#include <optional>

// Which of the two object strips: the player's Objs, or the place's ObjPos over the scene.
enum class Strip { Player, Place };

// What in-game editing saves under. EditKind and EditName change only when an editor opens (a
// position, or an object that passed its author check), so a save never writes one element's text
// under another's name.
struct EditHandOver {
    enum Kind : int { None = 0, Action = 1, Position = 2, Object = 3 };

    // An element asked for but not yet open: a Ctrl+click on an action link sends "sla:" and
    // records the action here; the editor opens when the server's text arrives and passes its check.
    struct Request {
        int kind = None;
        QString name;
    };

    int EditKind = None;
    QString EditName;
    // The object opened: its strip and slot (1 to 5).
    Strip EditStrip = Strip::Player;
    int EditSlot = 0;
    std::optional<Request> PendingEdit;
};
