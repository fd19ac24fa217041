#pragma once

#include "ButtonFaces.h"

#include <QObject>
#include <QPoint>
#include <QString>

class PictureButton;
class Sons;
class SpriteButton;
class QWidget;

// The client's three families of picture buttons, their pressed and released looks and sounds:
// small (19 x 19, faces Bt0a and Bt0b), bar (21 x 10, faces Sb1 and Sbb) and sprite (23 x 22, a
// picture of its own). The press plays "bot1", the release "bot2", while sound is on. Each button
// is made here with its family's handlers connected first; its own work is connected after them by
// the page or strip that owns it, so the work runs after the look and the sound.
class ButtonFamilies : public QObject {
    Q_OBJECT
public:
    ButtonFamilies(Sons& sons, ButtonFaces small, ButtonFaces bar, QObject* parent = nullptr);

    PictureButton* small(QWidget* parent, const char* name, QPoint at, const QString& hint = QString());
    PictureButton* bar(QWidget* parent, const char* name, QPoint at, const QString& hint = QString());
    // A bar button with its caption beside it, captionOffset pixels right of its left edge.
    PictureButton* bar(QWidget* parent, const char* name, QPoint at, const QString& caption,
                       int captionOffset);
    // The picture is the one the artwork holds under the button's name.
    SpriteButton* sprite(QWidget* parent, const char* name, QPoint at, const QString& hint = QString());

    // The families' handlers (the small family's face change is the button's own).
    void Bt1MouseDown(PictureButton* sender);
    void Bt1MouseUp(PictureButton* sender);
    void Bx1MouseDown(PictureButton* sender);
    void Bx1MouseUp(PictureButton* sender);
    void Bs1MouseDown(SpriteButton* sender);
    void Bs1MouseUp(SpriteButton* sender);

private:
    Sons& sons_;
    ButtonFaces small_;
    ButtonFaces bar_;
};
