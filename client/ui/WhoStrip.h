#pragma once

#include "WhoList.h"

#include <QImage>
#include <QObject>

class ButtonFamilies;
class EventGuard;
class PictureButton;
class PlayerDetails;
class QLabel;
class QWidget;

// The who-is-here strip Imgf (a photo of 40 pixels per player in the place) with its work bitmap
// WhoBitmap, and the player button Bt3 with the label Label10 that names the player picked last.
class WhoStrip : public QObject {
    Q_OBJECT
public:
    WhoStrip(QWidget* form, ButtonFamilies& buttons, WhoList& who, PlayerDetails& details, EventGuard& guard);

    // Fills the whole strip with the ColourKey: nobody shown.
    void clear();

    // The last steps of ShowWhoIsHere: WhoBitmap drawn, its left 240 x 50 shown on Imgf with the
    // ColourKey see-through. A photo that does not decode as a bitmap stays see-through.
    void showWhoIsHere(int width, const QList<WhoList::Photo>& photos);

    // The drag cursor over a player, the default one elsewhere.
    void ImgfMouseMove(int x);
    // Any button over a player: sound 8, Label10 := the nick, the player page, the chat input.
    void ImgfMouseDown(int x);
    void Bt3Click();

    // Label10: the nick of the player picked last, as the label shows it.
    QString pickedNick() const;
    // Where Imgf lies on the form: a drop target of the object strips.
    QRect pictureArea() const;
    const QImage& whoBitmap() const { return WhoBitmap; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WhoList& who_;
    PlayerDetails& details_;
    EventGuard& guard_;

    QLabel* Imgf = nullptr;
    PictureButton* Bt3 = nullptr;
    QLabel* Label10 = nullptr;
    QImage WhoBitmap;
};
