#pragma once

#include "TextCodec.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target starts from: the input's bytes, read as the programs read every file and
// datagram (Windows-1252, one byte per character).
namespace FuzzInput {

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline QString text(const uint8_t* data, size_t size)
{
    return TextCodec::decode(bytes(data, size));
}

}  // namespace FuzzInput
