/*
 * Loads the client's pictures and WAV clips from the Qt resource tree under ":/client/". A picture
 * that fails to load becomes a solid skin-coloured image, and a clip that fails to load becomes an
 * empty byte array.
 */
#include "ClientArtwork.h"

#include "ClientSounds.h"
#include "SkinLayout.h"

#include <QFile>

namespace ClientArtwork {

QImage image(const QString& name, QSize fallbackSize)
{
    QImage picture(QStringLiteral(":/client/") + name);
    if (!picture.isNull())
        return picture;
    QImage standIn(fallbackSize, QImage::Format_RGB32);
    standIn.fill(SkinLayout::SkinColour);
    return standIn;
}

QByteArray sound(int index)
{
    // Out-of-range indices return empty rather than indexing Names.
    if (index < 0 || index >= ClientSounds::Count)
        return {};
    QFile clip(QStringLiteral(":/client/sons/%1.wav").arg(QLatin1String(ClientSounds::Names[index])));
    return clip.open(QIODevice::ReadOnly) ? clip.readAll() : QByteArray();
}

QList<QByteArray> sounds()
{
    QList<QByteArray> clips;
    // One entry per index, empty ones included, so positions match ClientSounds::Names.
    for (int i = 0; i < ClientSounds::Count; ++i)
        clips.push_back(sound(i));
    return clips;
}

}  // namespace ClientArtwork
