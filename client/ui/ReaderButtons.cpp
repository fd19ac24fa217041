/*
 * Creates the four reader buttons on the form through the button families and sends each one's
 * work to the e-book reader through the event guard. Bt1 and Para act on a full click. Menu and
 * News act on the press, and their release slots add nothing to the family's own response. The
 * object is parented to the form, so it lasts as long as the form.
 */
#include "ReaderButtons.h"

#include "ButtonFamilies.h"
#include "EbookReader.h"
#include "EventGuard.h"
#include "PictureButton.h"
#include "SkinLayout.h"
#include "SpriteButton.h"

#include <QWidget>

ReaderButtons::ReaderButtons(QWidget* form, ButtonFamilies& buttons, EbookReader& reader, EventGuard& guard)
    : QObject(form), reader_(reader), guard_(guard)
{
    Bt1 = buttons.small(form, "Bt1", SkinLayout::Bt1.topLeft(), QStringLiteral("Leitor e-book"));
    Menu = buttons.sprite(form, "Menu", SkinLayout::Menu.topLeft(), QStringLiteral("Índice do manual"));
    News = buttons.sprite(form, "News", SkinLayout::News.topLeft(), QStringLiteral("Notícias recentes"));
    // Para alone gets no caption.
    Para = buttons.small(form, "Para", SkinLayout::Para.topLeft());
    // Menu and News are sprite buttons with separate press and release signals; Bt1 and Para are
    // connected only on clicked.
    connect(Bt1, &PictureButton::clicked, this, &ReaderButtons::Bt1Click);
    connect(Menu, &SpriteButton::mouseDown, this, &ReaderButtons::MenuMouseDown);
    connect(Menu, &SpriteButton::mouseUp, this, &ReaderButtons::MenuMouseUp);
    connect(News, &SpriteButton::mouseDown, this, &ReaderButtons::NewsMouseDown);
    connect(News, &SpriteButton::mouseUp, this, &ReaderButtons::NewsMouseUp);
    connect(Para, &PictureButton::clicked, this, &ReaderButtons::ParaClick);
}

void ReaderButtons::Bt1Click()
{
    guard_.run([this] { reader_.openReader(); });
}

void ReaderButtons::MenuMouseDown()
{
    guard_.run([this] { reader_.MenuMouseDown(); });
}

void ReaderButtons::MenuMouseUp()
{
    // The family's release face and sound are all.
}

void ReaderButtons::NewsMouseDown()
{
    guard_.run([this] { reader_.NewsMouseDown(); });
}

void ReaderButtons::NewsMouseUp()
{
    // The family's release face and sound are all.
}

void ReaderButtons::ParaClick()
{
    guard_.run([this] { reader_.ParaClick(); });
}

#include "moc_ReaderButtons.cpp"
