/*
 * Routes each write-side system call through a check against one process-wide watcher, so tests
 * can see the calls in order and make any of them fail with a chosen errno. The watcher lives in a
 * function-local static guarded by one mutex. ScopedWatcher swaps a watcher in and restores the
 * previous one, and refused() consults it under the same lock before each call. With no watcher
 * set, every call goes straight to the system. open, write, fsync and ftruncate are retried on
 * EINTR; rename and unlink are not.
 */
#include "FileCalls.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include <mutex>
#include <utility>

namespace FileCalls {

namespace {

Watcher& watcher()
{
    // A function-local static is made on first use, whichever thread calls first.
    static Watcher current;
    return current;
}

// The registry's checkpoint writes its files on a thread of its own: the watcher sees one call at
// a time all the same.
std::mutex& watching()
{
    static std::mutex lock;
    return lock;
}

// 0 when the call may run; otherwise errno is set to the watcher's error.
bool refused(Call call, const QByteArray& path)
{
    // The lock is held while the watcher runs, so it is never called from two threads at once nor
    // swapped out mid-call; the mutex is not recursive, so a watcher must not itself make
    // FileCalls calls.
    const std::lock_guard<std::mutex> lock(watching());
    const Watcher& watch = watcher();
    if (!watch)
        return false;
    const int error = watch(call, path);
    if (error == 0)
        return false;
    // errno is set only on refusal, so the caller returns -1 with errno as a failing system call
    // would leave it.
    errno = error;
    return true;
}

}  // namespace

ScopedWatcher::ScopedWatcher(Watcher watcher)
{
    const std::lock_guard<std::mutex> lock(watching());
    // The new watcher goes in and the old one is kept in one locked step; scoped watchers that
    // nest restore each other as their destructors run.
    previous_ = std::exchange(FileCalls::watcher(), std::move(watcher));
}

ScopedWatcher::~ScopedWatcher()
{
    const std::lock_guard<std::mutex> lock(watching());
    watcher() = std::move(previous_);
}

int create(const QByteArray& path, int flags, mode_t mode)
{
    if (refused(Call::Create, path))
        return -1;
    int fd;
    do {
        fd = ::open(path.constData(), flags | O_CREAT | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

ssize_t write(int fd, const void* data, size_t size, const QByteArray& path)
{
    if (refused(Call::Write, path))
        return -1;
    ssize_t written;
    do {
        written = ::write(fd, data, size);
    } while (written < 0 && errno == EINTR);
    return written;
}

int syncFile(int fd, const QByteArray& path)
{
    if (refused(Call::SyncFile, path))
        return -1;
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result;
}

int rename(const QByteArray& from, const QByteArray& to)
{
    if (refused(Call::Rename, to))
        return -1;
    return ::rename(from.constData(), to.constData());
}

int remove(const QByteArray& path)
{
    if (refused(Call::Remove, path))
        return -1;
    return ::unlink(path.constData());
}

int truncate(int fd, off_t size, const QByteArray& path)
{
    if (refused(Call::Truncate, path))
        return -1;
    int result;
    do {
        result = ::ftruncate(fd, size);
    } while (result != 0 && errno == EINTR);
    return result;
}

QByteArray folderOf(const QByteArray& path)
{
    // For example, "a/b/c" gives "a/b", "/c" gives "/", and "c" gives ".".
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

int syncFolder(const QByteArray& folder)
{
    // Unlike the other calls, this returns the errno itself rather than -1; a refusal has already
    // set errno to the watcher's value.
    if (refused(Call::SyncFolder, folder))
        return errno;
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int err = 0;
    // fsync is retried on EINTR; any other error ends the loop and is what the function returns.
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            err = errno;
            break;
        }
    }
    ::close(fd);
    return err;
}

}  // namespace FileCalls
