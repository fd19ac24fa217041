#pragma once

#include "RegistryJournal.h"
#include "RegistryRows.h"

#include <QByteArray>
#include <QString>

// The heavy part of a checkpoint, on whichever thread runs it: the rows of a snapshot become the
// bytes of cadastro.txt, written whole and synced as the staging file beside it (not yet in
// cadastro.txt's place: that takes the journal's word first) and, when asked, as a backup too.
namespace RegistryCheckpoint {

struct Written {
    bool ok = false;
    QString error;
    RegistryJournal::Fingerprint fingerprint;  // of the bytes written
    QString backupPath;                        // the backup asked for, or empty
    QString backupError;                       // why it could not be written
};

// The rows as cadastro.txt holds them: each row's line, CR LF after every one, in Windows-1252.
QByteArray fileBytes(const RegistryRows::Snapshot& rows);

// The snapshot is let go as soon as its bytes are made, so the rows it shares stop costing
// copies. A failure to write the staging file is told as one to write filePath, cadastro.txt: that
// is the file the operator knows.
Written write(RegistryRows::Snapshot rows, const QString& filePath, const QString& stagingPath,
              const QString& backupPath);

}  // namespace RegistryCheckpoint
