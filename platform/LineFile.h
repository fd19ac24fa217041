#pragma once

#include <QFileDevice>
#include <QString>
#include <QStringList>

// Files are lists of lines in Windows-1252: read splitting on CR LF, LF or CR, written with CR LF
// after every line. A write replaces the file atomically: the lines go to a temporary file in the
// same folder, which is synced and then renamed over the old file, and the folder is synced after
// the rename, so a failed write leaves the old file whole and a power cut leaves the old file or
// the new one, never neither. A step that fails, the folder's sync included, fails the write: a
// write answered as done is on the disk. The system calls go through FileCalls.
namespace LineFile {

enum class ReadStatus { Ok, Missing, Unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    QStringList lines;
    QString error;  // readable text when status is not Ok

    bool ok() const { return status == ReadStatus::Ok; }
};

struct WriteResult {
    bool ok = false;
    QString error;        // "Não foi possível gravar " + the path + ": " + the reason
    QString reason = {};  // the system's reason alone, as its own text says it ("No space left on device")
};

// Who may read a file that is created. An existing file keeps its own permissions when replaced,
// unless OwnerOnly asks for them to be narrowed.
enum class Access { Default, OwnerOnly };

// Splits a text into lines at CR LF, LF or CR; a break after the last line adds no empty line.
QStringList splitLines(const QString& text);

// Joins lines, each followed by CR LF.
QString joinLines(const QStringList& lines);

ReadResult read(const QString& path);

// Reads the whole file as text (Windows-1252), unchanged; Missing or Unreadable as for read().
ReadResult readText(const QString& path, QString& text);

// Reads the whole file's bytes, as they are; Missing or Unreadable as for read().
ReadResult readBytes(const QString& path, QByteArray& bytes);

WriteResult write(const QString& path, const QStringList& lines, Access access = Access::Default);

// write(), throwing WriteError (an EventError) with the reason when it fails.
void writeOrThrow(const QString& path, const QStringList& lines, Access access = Access::Default);

// Writes bytes as the whole content of path, atomically, as write() does for lines.
WriteResult writeBytes(const QString& path, const QByteArray& bytes, Access access = Access::Default);

// The result of a write of path that failed with the system's error err.
WriteResult failure(const QString& path, int err);

// Syncs the folder that holds path, so that a creation, rename or removal of path is on the disk.
WriteResult syncFolderOf(const QString& path);

// Renames temporaryPath, a file whose data the caller has synced already, over path and syncs the
// folder: the last step of a durable replace, for a file written piece by piece (a download) as
// write() does for a whole one. On failure the temporary file is removed and path is as it was.
WriteResult commitTemporary(const QString& temporaryPath, const QString& path);

// A new name for a temporary file beside path, as write() makes them (see isTemporaryName).
QString temporaryPathFor(const QString& path);

// Removes path and syncs its folder. A file that is not there counts as removed.
WriteResult remove(const QString& path);

// Makes the folder path (its parent must exist). OwnerOnly: the folder is its owner's alone (0700)
// whatever the umask. A folder that exists already is left as it is; a new one's name is synced in
// the folder above. Whether the folder is there (and, when made, on the disk).
bool makeFolder(const QString& path, Access access = Access::Default);

// makeFolder() for path and every folder above it that is missing, each made with the same access.
bool makeFolders(const QString& path, Access access = Access::Default);

// Whether a file name is one of the temporary files that write() makes: the target's name, ".tmp"
// and up to eight hexadecimal digits. A crash between the write and the rename leaves one behind.
bool isTemporaryName(const QString& fileName);

// Removes the temporary files that writes into folder left behind (that folder only, never below
// it); returns how many went.
int removeTemporaryFiles(const QString& folder);

}  // namespace LineFile
