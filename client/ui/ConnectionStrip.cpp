/*
 * Puts the connect button and the connection lamp on the form and ties them to the connection. A
 * press of the button asks the connection to connect or disconnect, under the event guard. Each
 * lampChanged picks one of the three lamp faces kept on the extra page.
 */
#include "ConnectionStrip.h"

#include "ButtonFamilies.h"
#include "EventGuard.h"
#include "ExtraPage.h"
#include "SkinLayout.h"
#include "SpriteButton.h"

#include <QLabel>
#include <QWidget>

ConnectionStrip::ConnectionStrip(QWidget* form, ButtonFamilies& buttons, const ExtraPage& extra,
                                 Connection& connection, EventGuard& guard)
    : QObject(form), extra_(extra), connection_(connection), guard_(guard)
{
    Bs2 = buttons.sprite(form, "Bs2", SkinLayout::Bs2.topLeft());
    connect(Bs2, &SpriteButton::mouseDown, this, &ConnectionStrip::Bs2MouseDown);
    connect(Bs2, &SpriteButton::mouseUp, this, &ConnectionStrip::Bs2MouseUp);

    Luz1 = new QLabel(form);
    Luz1->setObjectName(QStringLiteral("Luz1"));
    Luz1->setGeometry(SkinLayout::Luz1);
    // Drawn once here, so the lamp shows the current state before any lampChanged arrives.
    showLamp(connection_.lamp());
    connect(&connection_, &Connection::lampChanged, this, &ConnectionStrip::showLamp);
}

void ConnectionStrip::Bs2MouseDown()
{
    guard_.run([this] { connection_.connectOrDisconnect(); });
}

void ConnectionStrip::Bs2MouseUp()
{
    // The family's release face and sound are all.
}

void ConnectionStrip::showLamp(Connection::Lamp lamp)
{
    // L2 gives face 2 and L1 face 1; every other lamp value falls to face 0.
    const int face = lamp == Connection::Lamp::L2 ? 2 : lamp == Connection::Lamp::L1 ? 1 : 0;
    Luz1->setPixmap(extra_.lamp(face));
}

#include "moc_ConnectionStrip.cpp"
