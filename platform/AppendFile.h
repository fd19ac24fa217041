#pragma once

#include "LineFile.h"

#include <QByteArray>
#include <QString>

// A file that only grows at its end, by whole lines, as a log does; its writes and syncs go
// through the same calls as every durable write (FileCalls). It is always opened for appending:
// what the file holds is never truncated nor written over.
class AppendFile {
public:
    AppendFile() = default;
    ~AppendFile();  // closes, without a sync
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Opens path for appending, readable by its owner only (an existing file is narrowed too). A
    // missing file is made and its folder synced, so that its name is on the disk. When the file's
    // end is no line's end (a write cut short by a crash, or the NUL bytes that a power cut can
    // leave), the first append begins with a line break: what comes next is a line of its own,
    // and nothing is ever written into the torn tail.
    LineFile::WriteResult open(const QString& path);
    bool isOpen() const { return fd_ >= 0; }
    const QString& path() const { return path_; }
    // The bytes in the file.
    qint64 size() const { return size_; }

    // Appends bytes that end with a line break. A write that fails or is cut short (a full disk)
    // is undone as far as it went into a line: the file is cut back to its last whole line, and
    // the result tells why, with the system's reason.
    LineFile::WriteResult append(const QByteArray& bytes);

    // Syncs what was appended, so that it is on the disk.
    LineFile::WriteResult sync();

    // Syncs, then closes. Closing a file that is not open succeeds.
    LineFile::WriteResult close();

private:
    LineFile::WriteResult failed(int err) const;

    int fd_ = -1;
    QString path_;
    QByteArray name_;  // path_ as the system takes it
    qint64 size_ = 0;
    bool torn_ = false;  // the file's end is no line's end
};
