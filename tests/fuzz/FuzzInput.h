#pragma once

#include "TextCodec.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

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

// Puts bytes in the file at path as they are, replacing what it held: the file that a target's
// program then reads, left as any program may have left it. Three calls to the system, where the
// programs' own atomic write makes seven.
inline void put(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::close(fd) != 0)
        std::abort();
}

}  // namespace FuzzInput
