#include "RegistryCheckpoint.h"

#include "FileCalls.h"
#include "TextCodec.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

// The file whole, through a temporary file beside it as every durable write, but synced every
// PieceBytes: on a file system that orders data before its journal (ext4), a sync of the game's
// thread (the registry's journal, a day log) waits for every file's data not yet on the disk, and
// tens of megabytes of it would hold every player that long.
constexpr qsizetype PieceBytes = qsizetype(4) * 1024 * 1024;

LineFile::WriteResult writeInPieces(const QString& path, const QByteArray& bytes)
{
    const QByteArray temp = QFile::encodeName(LineFile::temporaryPathFor(path));
    const int fd = FileCalls::create(temp, O_WRONLY | O_EXCL, 0600);
    if (fd < 0)
        return LineFile::failure(path, errno);
    int err = 0;
    for (qsizetype at = 0; at < bytes.size() && err == 0;) {
        const qsizetype piece = std::min(PieceBytes, bytes.size() - at);
        for (qsizetype done = 0; done < piece && err == 0;) {
            const ssize_t n =
                FileCalls::write(fd, bytes.constData() + at + done, static_cast<size_t>(piece - done), temp);
            if (n <= 0)
                err = n < 0 ? errno : EIO;
            else
                done += n;
        }
        at += piece;
        if (err == 0 && FileCalls::syncFile(fd, temp) != 0)
            err = errno;
    }
    if (err == 0 && bytes.isEmpty() && FileCalls::syncFile(fd, temp) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err != 0) {
        FileCalls::remove(temp);
        return LineFile::failure(path, err);
    }
    return LineFile::commitTemporary(QFile::decodeName(temp), path);
}

}  // namespace

namespace RegistryCheckpoint {

QByteArray fileBytes(const RegistryRows::Snapshot& rows)
{
    // Sized first: a registry of a million players is some 70 MB, and growing by doubling would
    // hold up to twice that.
    qsizetype size = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        const PlayerRecord& record = rows[r];
        size += ColumnCount + 2;
        for (int c = 1; c < ColumnCount; ++c)
            size += record.field(static_cast<Column>(c)).size();
    }
    QByteArray bytes;
    bytes.reserve(size);
    for (size_t r = 0; r < rows.size(); ++r) {
        bytes += TextCodec::encode(rows[r].fileLine());
        bytes += "\r\n";
    }
    return bytes;
}

Written write(RegistryRows::Snapshot rows, const QString& filePath, const QString& stagingPath,
              const QString& backupPath)
{
    Written written;
    written.backupPath = backupPath;
    const QByteArray bytes = fileBytes(rows);
    rows = RegistryRows::Snapshot();
    written.fingerprint = RegistryJournal::fingerprintOf(bytes);
    const LineFile::WriteResult staged = writeInPieces(stagingPath, bytes);
    written.ok = staged.ok;
    if (!staged.ok)
        written.error =
            QStringLiteral("Não foi possível gravar ") + filePath + QStringLiteral(": ") + staged.reason;
    if (!backupPath.isEmpty()) {
        const LineFile::WriteResult backup = writeInPieces(backupPath, bytes);
        if (!backup.ok)
            written.backupError = backup.error;
    }
    return written;
}

}  // namespace RegistryCheckpoint
