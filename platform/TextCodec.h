#pragma once

#include <QByteArray>
#include <QString>

// Every byte that crosses a boundary of the programs (datagrams, files) is Windows-1252 text,
// one byte per character. This is the one place where bytes and QString meet.
namespace TextCodec {

// Decodes every one of the 256 byte values; the five bytes that Windows-1252 leaves undefined
// become the C1 control characters of the same value, so that decoding and encoding round-trip.
QString decode(const QByteArray& bytes);

// Encodes one byte per character; a character that Windows-1252 cannot hold becomes "?".
QByteArray encode(const QString& text);

}  // namespace TextCodec
