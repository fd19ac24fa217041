/*
 * Mounts a size-limited tmpfs on a folder inside a new mount namespace taken by the calling
 * thread, to stand in for a full disk. The constructor unshares, makes every mount private, then
 * mounts the tmpfs. The first failure stores its reason with the errno text and stops, and
 * mounted_ stays false. fill() writes the hidden file .enchimento until no byte is left; free()
 * removes it. The destructor detaches the mount only when it was made.
 */
#include "SmallDisk.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {

QByteArray fillerPath(const QString& folder)
{
    return QFile::encodeName(folder + QStringLiteral("/.enchimento"));
}

QString systemText(const char* step)
{
    // Reads errno, so it must be called right after the failing call, before anything else can
    // change it.
    return QString::fromLatin1(step) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

SmallDisk::SmallDisk(const QString& folder, qint64 bytes) : folder_(folder)
{
    // The mounts made here stay in the namespace, never reach the machine's own.
    if (::unshare(CLONE_NEWNS) != 0) {
        unavailable_ = systemText("no mount namespace of its own (unshare)");
        return;
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        unavailable_ = systemText("the mounts cannot be made private");
        return;
    }
    // For bytes = 65536 the options read "size=65536,mode=0700": the file system's root is open to
    // its owner only.
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0) {
        unavailable_ = systemText("no tmpfs can be mounted");
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH unmounts even when files on it are still open.
    if (mounted_)
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

bool SmallDisk::fill()
{
    // O_APPEND keeps each write at the end; after free() the file is created anew. O_CLOEXEC keeps
    // the descriptor out of programs started later.
    const int fd = ::open(fillerPath(folder_).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Large pieces first, then smaller ones, down to the last byte of the last block.
    static const QByteArray block(64 * 1024, 'x');
    bool full = false;
    // The sizes are 65536, 32768, and so on down to 1. Each size is written until a short write,
    // then the next smaller size fills what is left.
    for (qsizetype size = block.size(); size > 0; size /= 2) {
        for (;;) {
            const ssize_t n = ::write(fd, block.constData(), static_cast<size_t>(size));
            // An interrupted write is retried at the same size.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < static_cast<ssize_t>(size)) {
                // A short write or ENOSPC counts as full. Any other error leaves it false. Since
                // every size sets it, the result is the one from the last, one-byte size.
                full = n >= 0 || errno == ENOSPC;
                break;
            }
        }
    }
    ::close(fd);
    return full;
}

void SmallDisk::free()
{
    ::unlink(fillerPath(folder_).constData());
}
