/*
 * Sets up the lamp, gauge and status text on the form and keeps them in step with ClientStatus and
 * DownloadProgress through signals. The lamp's colour depends only on DownloadProgress's lamp
 * state. The gauge takes each new position and maximum as they arrive, and the text label shows
 * the status text unchanged.
 */
#include "StatusStrip.h"

#include "ClientStatus.h"
#include "Fonts.h"
#include "Gauge.h"
#include "Shape.h"
#include "SkinLayout.h"
#include "UiStyle.h"

#include <QLabel>
#include <QWidget>

StatusStrip::StatusStrip(QWidget* form, ClientStatus& status, DownloadProgress& progress) : QObject(form)
{
    Shp1 = new Shape(form);
    Shp1->setObjectName(QStringLiteral("Shp1"));
    Shp1->setGeometry(SkinLayout::Shp1);
    // The lamp shows the current state at once, without waiting for the first change.
    showLamp(progress.lamp());

    G1 = new Gauge(form);
    G1->setObjectName(QStringLiteral("G1"));
    G1->setGeometry(SkinLayout::G1);
    G1->setColours(UiStyle::fromColourValue(Orange), UiStyle::fromColourValue(Brown));

    Stk = new QLabel(status.text(), form);
    Stk->setObjectName(QStringLiteral("Stk"));
    Stk->setGeometry(SkinLayout::Stk);
    Stk->setFont(Fonts::font(QStringLiteral("Arial"), 11, true));
    QPalette palette = Stk->palette();
    palette.setColor(QPalette::WindowText, UiStyle::fromColourValue(Maroon));
    Stk->setPalette(palette);

    connect(&status, &ClientStatus::textChanged, Stk, &QLabel::setText);
    connect(&progress, &DownloadProgress::lampChanged, this, &StatusStrip::showLamp);
    // The maximum is set before the position, so the position is measured against the new range.
    connect(&progress, &DownloadProgress::gaugeChanged, G1, [this](qint64 position, qint64 maximum) {
        G1->setMaximum(maximum);
        G1->setPosition(position);
    });
}

void StatusStrip::showLamp(DownloadProgress::Lamp lamp)
{
    // Any state other than Busy or Receiving, the resting one included, shows Maroon.
    const int colour = lamp == DownloadProgress::Lamp::Busy        ? Red
                       : lamp == DownloadProgress::Lamp::Receiving ? Lime
                                                                   : Maroon;
    // Colours are 0x00BBGGRR values: Red 0x0000FF becomes RGB(255, 0, 0).
    Shp1->setBrushColor(UiStyle::fromColourValue(colour));
}

#include "moc_StatusStrip.cpp"
