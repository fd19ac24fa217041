#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// The client window's pictures and sounds, drawn at build time and carried inside the program.
namespace ClientArtwork {

// A picture by name: "skin.bmp", "Bt0a.bmp", "Bt0b.bmp", "Sb1.bmp", "Sbb.bmp", "L0.bmp" to
// "L2.bmp", "Mago0.bmp" to "Mago3.bmp", "Img10.bmp", and one per sprite button ("Bs1.bmp",
// "Bs2.bmp", "Bs3.bmp", "K7.bmp", "Menu.bmp", "News.bmp", "Email.bmp"). A picture that is missing
// gives a plain stand-in of the size the layout needs, in the skin colour, so the window still opens.
QImage image(const QString& name, QSize fallbackSize);

// The WAV clip of sound `index` (ClientSounds::Names); empty for an index out of range.
QByteArray sound(int index);

// The ten clips in index order, for the sound bank.
QList<QByteArray> sounds();

}  // namespace ClientArtwork
