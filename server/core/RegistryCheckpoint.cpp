#include "RegistryCheckpoint.h"

#include "TextCodec.h"

#include <utility>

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
    const LineFile::WriteResult staged =
        LineFile::writeBytes(stagingPath, bytes, LineFile::Access::OwnerOnly);
    written.ok = staged.ok;
    if (!staged.ok)
        written.error =
            QStringLiteral("Não foi possível gravar ") + filePath + QStringLiteral(": ") + staged.reason;
    if (!backupPath.isEmpty()) {
        const LineFile::WriteResult backup =
            LineFile::writeBytes(backupPath, bytes, LineFile::Access::OwnerOnly);
        if (!backup.ok)
            written.backupError = backup.error;
    }
    return written;
}

}  // namespace RegistryCheckpoint
