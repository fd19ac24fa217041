/*
 * Plays a sound and shows a text on the status line, keeping the text for the window's label.
 */
#include "ClientStatus.h"

#include "Sons.h"

ClientStatus::ClientStatus(Sons& sons, QObject* parent) : QObject(parent), sons_(sons) {}

void ClientStatus::ShowStatus(int sound, const QString& text)
{
    sons_.restart(sound);
    showText(text);
}

void ClientStatus::showText(const QString& text)
{
    // Stored before the signal, so a slot that reads text() already sees the new value.
    text_ = text;
    emit textChanged(text_);
}

#include "moc_ClientStatus.cpp"
