#pragma once

#include <QByteArray>
#include <QtEndian>

#include <initializer_list>

// WAV files made in the test, field by field, to feed the sound layer good and damaged headers.
struct WavBytes {
    quint16 tag = 1;  // PCM
    quint16 channels = 2;
    quint32 rate = 11025;
    quint16 bits = 16;
    QByteArray data;
    bool formatAfterData = false;
    QByteArray extraChunk;  // an unknown chunk before the others, e.g. "LIST"

    static QByteArray le16(quint16 v)
    {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }
    static QByteArray le32(quint32 v)
    {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }

    // 16-bit samples, interleaved as given.
    static QByteArray samples16(std::initializer_list<qint16> values)
    {
        QByteArray b;
        for (const qint16 v : values)
            b += le16(static_cast<quint16>(v));
        return b;
    }

    QByteArray fmtChunk() const
    {
        const quint16 align = static_cast<quint16>(channels * bits / 8);
        return "fmt " + le32(16) + le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) +
               le16(bits);
    }

    QByteArray dataChunk() const
    {
        QByteArray chunk = "data" + le32(static_cast<quint32>(data.size())) + data;
        if (data.size() % 2)
            chunk += '\0';
        return chunk;
    }

    QByteArray bytes() const
    {
        const QByteArray body = extraChunk + (formatAfterData ? dataChunk() + fmtChunk() : fmtChunk() + dataChunk());
        return "RIFF" + le32(static_cast<quint32>(4 + body.size())) + "WAVE" + body;
    }
};
