/*
 * Plays an interface sound for each key pressed in the edit boxes bound to it, by watching their
 * key presses as an event filter.
 */
#include "EditKeySounds.h"

#include "KeySound.h"
#include "Sons.h"

#include <QKeyEvent>
#include <QWidget>

EditKeySounds::EditKeySounds(Sons& sons, QObject* parent) : QObject(parent), sons_(sons) {}

void EditKeySounds::bind(QWidget* edit)
{
    edit->installEventFilter(this);
}

void EditKeySounds::Edit3KeyDown(int key)
{
    if (const std::optional<int> sound = KeySound::of(key))
        sons_.play(*sound);
}

bool EditKeySounds::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        Edit3KeyDown(static_cast<QKeyEvent*>(event)->key());
    // The press is never consumed, so the key still acts in the box.
    return QObject::eventFilter(watched, event);
}

#include "moc_EditKeySounds.cpp"
