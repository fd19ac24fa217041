#include "ReaderButtons.h"

#include "ButtonFamilies.h"
#include "SkinLayout.h"

#include <QWidget>

ReaderButtons::ReaderButtons(QWidget* form, ButtonFamilies& buttons) : QObject(form)
{
    Bt1 = buttons.small(form, "Bt1", SkinLayout::Bt1.topLeft(), QStringLiteral("Leitor e-book"));
    Menu = buttons.sprite(form, "Menu", SkinLayout::Menu.topLeft(), QStringLiteral("Índice do manual"));
    News = buttons.sprite(form, "News", SkinLayout::News.topLeft(), QStringLiteral("Notícias recentes"));
    Para = buttons.small(form, "Para", SkinLayout::Para.topLeft());
}
