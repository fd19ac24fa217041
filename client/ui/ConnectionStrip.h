#pragma once

#include "Connection.h"

#include <QObject>

class ButtonFamilies;
class EventGuard;
class ExtraPage;
class QLabel;
class QWidget;
class SpriteButton;

// The connect and disconnect button Bs2 and the connection lamp Luz1, whose three faces lie on the
// never-shown page.
class ConnectionStrip : public QObject {
    Q_OBJECT
public:
    ConnectionStrip(QWidget* form, ButtonFamilies& buttons, const ExtraPage& extra, Connection& connection,
                    EventGuard& guard);

    // The action runs on the press, for any mouse button; the release only shows the released face.
    void Bs2MouseDown();
    void Bs2MouseUp();

private:
    void showLamp(Connection::Lamp lamp);

    const ExtraPage& extra_;
    Connection& connection_;
    EventGuard& guard_;
    SpriteButton* Bs2 = nullptr;
    QLabel* Luz1 = nullptr;
};
