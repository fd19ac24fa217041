#pragma once

#include <QByteArray>

#include <functional>

#include <sys/types.h>

// The system calls by which the programs write their data files and make them durable. Every
// writer (LineFile's replace and removal, AppendFile's log lines, the secret store's key) makes
// them here, so that a test can watch their order and make one of them fail as a failing disk
// would. Each returns what the system call returns, with errno set on failure; EINTR is retried.
namespace FileCalls {

enum class Call {
    Create,      // a new file opened for writing (its path)
    Write,       // data written into a file (its path)
    SyncFile,    // a file's data synced (its path)
    Rename,      // a file renamed (its new path)
    SyncFolder,  // a folder synced (the folder's path)
    Remove,      // a file removed (its path)
    Truncate,    // a file cut back (its path)
};

// Told every call before it is made, with the path it concerns. 0 lets the call run; an errno
// makes it fail with that error instead, as the system would.
using Watcher = std::function<int(Call call, const QByteArray& path)>;

// For tests: watches every call while it lives; the watcher before it comes back at its end. The
// GUI thread writes files, and the registry's checkpoint on a thread of its own: the watcher is
// called for one call at a time, and one watcher at a time is all there is.
class ScopedWatcher {
public:
    explicit ScopedWatcher(Watcher watcher);
    ~ScopedWatcher();
    ScopedWatcher(const ScopedWatcher&) = delete;
    ScopedWatcher& operator=(const ScopedWatcher&) = delete;

private:
    Watcher previous_;
};

// open() with O_CREAT and O_CLOEXEC added to flags: a file to write, made when it is missing.
int create(const QByteArray& path, int flags, mode_t mode);
// One write(); it may write less than size, as the system's may on a full disk.
ssize_t write(int fd, const void* data, size_t size, const QByteArray& path);
int syncFile(int fd, const QByteArray& path);
int rename(const QByteArray& from, const QByteArray& to);
int remove(const QByteArray& path);
int truncate(int fd, off_t size, const QByteArray& path);

// The folder part of a path as the system takes it: "." for a bare file name.
QByteArray folderOf(const QByteArray& path);
// Syncs a folder, so that the names created, renamed or removed in it are on the disk: 0, or the
// errno of the step that failed.
int syncFolder(const QByteArray& folder);

}  // namespace FileCalls
