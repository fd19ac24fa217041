#pragma once

#include "Strip.h"
#include "StripView.h"

#include <QImage>
#include <QObject>

#include <optional>

class ChatLog;
class EventGuard;
class ObjectStrips;
class PlayerDetails;
class PlayerPage;
class QLabel;
class QMouseEvent;
class QStackedWidget;
class QWidget;
class SceneCanvas;
class WhoStrip;
struct DragState;

// The player's object strip Objs below the side notebook (five slots of 40 pixels, see-through at
// ColourKey pixels), the place strip's overlay ObjPos on the game page with its hidden picture
// PosTmp, and the drag icon Panel1 with its picture Image3, parked outside the skin. The strips'
// handlers serve both strips; the drag shares the window drag's state.
class ObjectStrip : public QObject, public StripView {
    Q_OBJECT
public:
    struct Parts {
        ObjectStrips& strips;  // drawn here from now on
        EventGuard& guard;
        ChatLog& chatLog;        // an object's description on the game page
        PlayerDetails& player;   // the objects Bx9 shows
        DragState& drag;         // the window drag's state, shared by the icon's drag
        SceneCanvas& Tela;       // the place strip's pictures
        PlayerPage& playerPage;  // its objects button, and an object's description
        QStackedWidget& Abook;   // which page shows an object's description
        const WhoStrip& who;     // the who-is-here strip's picture, a drop target
    };

    // Objs and the drag icon lie on the form, ObjPos on the game page, over what it holds so far.
    ObjectStrip(QWidget* form, QWidget* gamePage);
    ~ObjectStrip() override;

    // The handlers bound to Objs and ObjPos, and the core's strips drawn here from now on.
    void bind(Parts parts);

    void ObjsMouseMove(Strip strip, QWidget* control, QPoint at);
    void ObjsDblClick(Strip strip);
    void ObjsMouseDown(Strip strip, QWidget* control, const QMouseEvent& event);
    void ObjsMouseUp(Strip strip);

    bool showPlayerObject(int slot, const QString& path) override;
    bool showPlaceObject(int slot, const QString& path) override;
    void clearPlayerPictures() override;
    void clearPlacePictures() override;
    void setObjPosWidth(int width) override;
    void showObjectDescription(const QString& description) override;

    // What Objs shows, opaque.
    const QImage& objsPicture() const { return ObjsPicture; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void parkIcon();

    QWidget* form_;
    std::optional<Parts> parts_;
    ObjectStrips* strips_ = nullptr;

    QLabel* Objs = nullptr;
    QWidget* ObjPos = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* Image3 = nullptr;
    // What Objs shows, and the place strip's pictures (the drag icons' source), opaque.
    QImage ObjsPicture;
    QImage PosTmp;
};
