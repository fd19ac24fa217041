/*
 * Writes a download into a temporary file created exclusively beside the target, then commits it:
 * open() creates it, write() appends whole blocks, commit() syncs and closes before LineFile
 * renames it over the target, and discard() closes and unlinks whatever is left. fd_ and
 * temporary_ mark what is held; both are reset once committed or discarded, so the destructor's
 * discard() then touches nothing.
 */
#include "DownloadTarget.h"

#include "LineFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

DownloadTarget::DownloadTarget(QString targetPath) : target_(std::move(targetPath)) {}

DownloadTarget::~DownloadTarget()
{
    discard();
}

QString DownloadTarget::failure(const char* what, int err) const
{
    return QString::fromUtf8(what).arg(target_, QString::fromLocal8Bit(std::strerror(err)));
}

bool DownloadTarget::open(QString* error)
{
    temporary_ = LineFile::temporaryPathFor(target_);
    // O_EXCL makes creation fail rather than reuse a file already at the temporary name.
    fd_ = ::open(QFile::encodeName(temporary_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        *error = failure("Não foi possível criar o arquivo %1: %2", errno);
        // Cleared so that discard() never unlinks a file this call did not create.
        temporary_.clear();
        return false;
    }
    // The umask may narrow the mode at creation; the owner reads and writes what was downloaded.
    ::fchmod(fd_, 0600);
    return true;
}

bool DownloadTarget::write(const QByteArray& bytes, QString* error)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // A write may take only part of the block: the loop moves on by what was written, e.g. 10
        // bytes with 4 written leaves 6 for the next call.
        const ssize_t written = ::write(fd_, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes makes no progress and would loop forever, so it is reported as
        // ENOSPC.
        if (written <= 0) {
            *error = failure("Não foi possível gravar o arquivo %1: %2", written < 0 ? errno : ENOSPC);
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

bool DownloadTarget::commit(QString* error)
{
    // The first error is kept: a failed fsync is reported even if close then fails too, and close
    // runs in any case.
    int err = ::fsync(fd_) == 0 ? 0 : errno;
    if (::close(fd_) != 0 && err == 0)
        err = errno;
    // With fd_ at -1, the discard() below only unlinks the temporary file.
    fd_ = -1;
    if (err != 0) {
        *error = failure("Não foi possível gravar o arquivo %1: %2", err);
        discard();
        return false;
    }
    const LineFile::WriteResult committed = LineFile::commitTemporary(temporary_, target_);
    // Cleared whatever the rename's outcome, so a later discard() never unlinks a path the commit
    // has already handed to LineFile.
    temporary_.clear();
    if (!committed.ok)
        *error = committed.error;
    return committed.ok;
}

void DownloadTarget::discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.isEmpty())
        ::unlink(QFile::encodeName(temporary_).constData());
    temporary_.clear();
}
