/*
 * Builds the client's picture and sprite buttons and hooks each one to its family's press and
 * release handlers, which play the press and release sounds through the shared Sons bank. Small
 * and bar buttons are drawn with the ButtonFaces given at construction. Sprite buttons load their
 * picture from the artwork under their own name, and their face is switched here. The family
 * handlers are connected before the owner connects its own work, and Qt calls slots in the order
 * they were connected, so the sound and look always come first.
 */
#include "ButtonFamilies.h"

#include "ClientArtwork.h"
#include "PictureButton.h"
#include "SkinLayout.h"
#include "Sons.h"
#include "SpriteButton.h"

// sons_ is held by reference, so the Sons bank must outlive this object; the two face sets are
// moved in and shared by every button of their family.
ButtonFamilies::ButtonFamilies(Sons& sons, ButtonFaces small, ButtonFaces bar, QObject* parent)
    : QObject(parent), sons_(sons), small_(std::move(small)), bar_(std::move(bar))
{
}

PictureButton* ButtonFamilies::small(QWidget* parent, const char* name, QPoint at, const QString& hint)
{
    // The name doubles as the button's object name, read as Latin-1.
    auto* button = new PictureButton(parent, QString::fromLatin1(name), at.x(), at.y(), small_);
    button->setToolTip(hint);
    connect(button, &PictureButton::mouseDown, this, &ButtonFamilies::Bt1MouseDown);
    connect(button, &PictureButton::mouseUp, this, &ButtonFamilies::Bt1MouseUp);
    return button;
}

PictureButton* ButtonFamilies::bar(QWidget* parent, const char* name, QPoint at, const QString& hint)
{
    auto* button = new PictureButton(parent, QString::fromLatin1(name), at.x(), at.y(), bar_);
    button->setToolTip(hint);
    connect(button, &PictureButton::mouseDown, this, &ButtonFamilies::Bx1MouseDown);
    connect(button, &PictureButton::mouseUp, this, &ButtonFamilies::Bx1MouseUp);
    return button;
}

PictureButton* ButtonFamilies::bar(QWidget* parent, const char* name, QPoint at, const QString& caption,
                                   int captionOffset)
{
    // The captioned bar button gets no tooltip; withCaption places the caption captionOffset
    // pixels in from the button's left edge.
    auto* button = PictureButton::withCaption(parent, QString::fromLatin1(name), at.x(), at.y(), bar_,
                                              caption, captionOffset);
    connect(button, &PictureButton::mouseDown, this, &ButtonFamilies::Bx1MouseDown);
    connect(button, &PictureButton::mouseUp, this, &ButtonFamilies::Bx1MouseUp);
    return button;
}

SpriteButton* ButtonFamilies::sprite(QWidget* parent, const char* name, QPoint at, const QString& hint)
{
    const QString picture = QString::fromLatin1(name) + QStringLiteral(".bmp");
    auto* button = new SpriteButton(parent, QString::fromLatin1(name), at,
                                    ClientArtwork::image(picture, SkinLayout::SpritePicture));
    button->setToolTip(hint);
    connect(button, &SpriteButton::mouseDown, this, &ButtonFamilies::Bs1MouseDown);
    connect(button, &SpriteButton::mouseUp, this, &ButtonFamilies::Bs1MouseUp);
    return button;
}

// The sender is unused here because a small button changes its own face.
void ButtonFamilies::Bt1MouseDown(PictureButton*)
{
    sons_.play(Sons::Bot1);
}

void ButtonFamilies::Bt1MouseUp(PictureButton*)
{
    sons_.play(Sons::Bot2);
}

void ButtonFamilies::Bx1MouseDown(PictureButton*)
{
    sons_.play(Sons::Bot1);
}

void ButtonFamilies::Bx1MouseUp(PictureButton*)
{
    sons_.play(Sons::Bot2);
}

void ButtonFamilies::Bs1MouseDown(SpriteButton* sender)
{
    sons_.play(Sons::Bot1);
    // A sprite button has no face logic of its own, so press shows the sunk face and release the
    // lit one.
    sender->showFace(SkinLayout::SpriteSunkX);
}

void ButtonFamilies::Bs1MouseUp(SpriteButton* sender)
{
    sons_.play(Sons::Bot2);
    sender->showFace(SkinLayout::SpriteLitX);
}

#include "moc_ButtonFamilies.cpp"
