#pragma once

#include <QString>

// What the object strips' rules ask of the window: the pictures of the player strip Objs, of the
// place strip (on Tela and in PosTmp) and the width of its overlay ObjPos, and an object's
// description. Without a window nothing is drawn or shown.
class StripView {
public:
    virtual ~StripView() = default;

    // The bitmap file's top-left 40 x 40 pixels, opaque, into player slot k of Objs. False when the
    // file cannot be read (nothing drawn).
    virtual bool showPlayerObject(int slot, const QString& path) = 0;
    // The bitmap file drawn see-through on Tela at (3 + 40(k - 1), 196) and its top-left 40 x 40
    // pixels opaque into slot k of PosTmp. False when the file cannot be read (nothing drawn).
    virtual bool showPlaceObject(int slot, const QString& path) = 0;

    // Objs, or PosTmp, filled with the ColourKey.
    virtual void clearPlayerPictures() = 0;
    virtual void clearPlacePictures() = 0;
    // ObjPos catches the mouse over this many pixels from its left edge.
    virtual void setObjPosWidth(int width) = 0;

    // A double-clicked object's description: a maroon, bold, underlined chat line on the game page,
    // Lb49 on the player page.
    virtual void showObjectDescription(const QString& description) = 0;
};
