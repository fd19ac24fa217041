#pragma once

#include "HotLink.h"
#include "LinkTable.h"
#include "PlaceMover.h"
#include "PositionFile.h"
#include "SceneJobs.h"

#include <QString>

class EditSession;
class GameFiles;
class ObjectStrips;
class ScenePort;
class ServerLink;
class StatusSink;
class TextHolder;
struct ElementReply;
struct OwnPlayerState;

// What the mouse over the scene shows: the cursor of the hot area under it (unless kept as it
// is) and its hint, the tool tip.
struct SceneHover {
    bool keepCursor = true;
    int cursorCode = 0;
    QString hint;
};

// The scene: the position shown (Posic) with its background, its hot areas and their pictures,
// the screens that replace its background, the mouse over it and its clicks, and every "mov:"
// the client sends. Positions and screens are shown as SceneJobs, one at a time. A Ctrl+click
// opens the element in the code editor's EditSession, and a save there shows itself here
// (followEditorSaves).
class PlaceScene : public PlaceMover {
public:
    struct Parts {
        ServerLink& link;
        StatusSink& status;
        GameFiles& files;
        const OwnPlayerState& player;
        ObjectStrips& strips;
        EditSession& editing;
        TextHolder& Regras;  // the last rules, screen, object or player-list text
        SceneJobs& jobs;
        ScenePort& view;  // Tela and the side notebook
    };

    explicit PlaceScene(Parts parts);

    // "pos" and "mov": the position is shown, then its initial action asked for with "exa:".
    void handlePos(const ElementReply& position);
    void handleMov(const ElementReply& position);
    // "tla": a new background under the position's hot areas.
    void handleTla(const ElementReply& screen);
    // A position just saved from the editor, shown at once (no "exa:").
    void showSavedPosition(const QString& text);
    // A "ddj" arrived: the next "pos" shows the own player's place.
    void ddjReceived() { ddjSinceMov_ = true; }

    // The one way "mov:" leaves the client; the scene counts the places asked for.
    void RequestMove(const QString& place) override;

    // The place strip emptied and, when the position has objects, "obp:" for them.
    void RefreshPlaceObjects();

    // The hit test of a mouse move over Tela, in its pixels.
    SceneHover hitTest(int x, int y);
    // A press of any button on Tela: acts on the hot area of the last move.
    void actOnHotLink(bool ctrl);
    // Bt2 from another page: the game page again, "fc+", the objects lying here asked for.
    void returnToGame();

    const PositionFile& Posic() const { return posic_; }
    // Posic's whole text as it arrived or was saved, every line break kept: the editor opens on it.
    const QString& PosicText() const { return posicText_; }
    const LinkTable& links() const { return links_; }
    const HotLink& hotLink() const { return hotLink_; }
    // The name of the position shown, as far as the client knows it; empty when it does not.
    const QString& ShownPosition() const { return shownPosition_; }

private:
    void setPosic(const ElementReply& position);
    void showPosition(const ElementReply& reply, bool isMov);
    void LoadPosition(const PositionFile& position);
    void LoadScreen(const QString& screenText);
    void LoadLinks(const PositionFile& position);
    void drawBackground(const QString& picture);
    void drawLinkPicture(const LinkLine::ClientFields& fields);
    void askPlaceObjects(const PositionFile& position);
    void send(const QString& message);

    Parts parts_;
    PositionFile posic_{QStringList{QStringLiteral("Posic")}};
    QString posicText_{QStringLiteral("Posic")};
    LinkTable links_;
    HotLink hotLink_;
    QString shownPosition_;
    int movesAsked_ = 0;  // "mov:" sent since the last "mov" was shown
    QString lastMoveAsked_;
    bool ddjSinceMov_ = false;
};

// The code editor's saves shown where they belong: a position on the scene at once; an object
// saved from the place strip by the place's objects asked for again, one from the player strip in
// the slot it came from. The client core wires its editor, scene and strips with it, once.
void followEditorSaves(EditSession& editing, PlaceScene& scene, ObjectStrips& strips);
