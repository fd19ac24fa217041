#pragma once

#include "Strip.h"
#include "StripView.h"

#include <QImage>
#include <QObject>

class ClientWindow;
class ObjectStrips;
class QLabel;
class QMouseEvent;
class QWidget;

// The player's object strip Objs below the side notebook (five slots of 40 pixels, see-through at
// ColourKey pixels), the place strip's overlay ObjPos on the game page with its hidden picture
// PosTmp, and the drag icon Panel1 with its picture Image3, parked outside the skin. The strips'
// handlers serve both strips; the drag shares the window drag's state.
class ObjectStrip : public QObject, public StripView {
    Q_OBJECT
public:
    explicit ObjectStrip(QWidget* form);
    ~ObjectStrip() override;

    // The handlers bound to Objs and ObjPos, and the core's strips drawn here from now on.
    void bind(ClientWindow& window);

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

    QLabel* Objs = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* Image3 = nullptr;
    // What Objs shows, and the place strip's pictures (the drag icons' source), opaque.
    QImage ObjsPicture;
    QImage PosTmp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void parkIcon();

    QWidget* form_;
    ClientWindow* window_ = nullptr;
    ObjectStrips* strips_ = nullptr;
};
