/*
 * Places the two rail buttons through the button family and passes on Bt2's press and Bt4's click
 * as this object's own signals.
 */
#include "ViewButtons.h"

#include "ButtonFamilies.h"
#include "PictureButton.h"
#include "SkinLayout.h"

#include <QWidget>

ViewButtons::ViewButtons(QWidget* form, ButtonFamilies& buttons) : QObject(form)
{
    Bt2 = buttons.small(form, "Bt2", SkinLayout::Bt2.topLeft(), QStringLiteral("Visão do local / chat"));
    Bt4 = buttons.small(form, "Bt4", SkinLayout::Bt4.topLeft(), QStringLiteral("Configurações pessoais"));
    // Bt2 acts on the mouse press, not on a full click as Bt4 does.
    connect(Bt2, &PictureButton::mouseDown, this, &ViewButtons::Bt2Pressed);
    connect(Bt4, &PictureButton::clicked, this, &ViewButtons::Bt4Clicked);
}

#include "moc_ViewButtons.cpp"
