#include "AppendFile.h"

#include "FileCalls.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace {

constexpr QByteArrayView LineBreak{"\r\n"};

}  // namespace

AppendFile::~AppendFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

LineFile::WriteResult AppendFile::failed(int err) const
{
    return LineFile::failure(path_, err);
}

LineFile::WriteResult AppendFile::open(const QString& path)
{
    close();
    path_ = path;
    name_ = QFile::encodeName(path);
    size_ = 0;
    torn_ = false;
    // Read and write: the last byte is read to see whether a line ends there.
    const int flags = O_RDWR | O_APPEND;
    bool made = true;
    int fd = FileCalls::create(name_, flags | O_EXCL, 0600);
    if (fd < 0 && errno == EEXIST) {
        made = false;
        fd = ::open(name_.constData(), flags | O_CLOEXEC);
    }
    if (fd < 0)
        return failed(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int err = errno;
        ::close(fd);
        return failed(err);
    }
    fd_ = fd;
    size_ = info.st_size;
    // Whatever the umask, and for a file an earlier run left wider too.
    ::fchmod(fd_, 0600);

    if (made) {
        if (const int err = FileCalls::syncFolder(FileCalls::folderOf(name_)); err != 0)
            return failed(err);
    }
    char last = '\n';
    if (size_ > 0 && ::pread(fd_, &last, 1, size_ - 1) != 1) {
        torn_ = true;  // unknown: a line break costs less than a line run into another
        return failed(errno);
    }
    torn_ = last != '\n';
    return LineFile::WriteResult{true, {}};
}

LineFile::WriteResult AppendFile::append(const QByteArray& lines)
{
    if (fd_ < 0)
        return failed(EBADF);
    const QByteArray bytes = torn_ ? LineBreak.toByteArray() + lines : lines;
    qsizetype written = 0;
    int err = 0;
    while (written < bytes.size()) {
        const ssize_t n = FileCalls::write(fd_, bytes.constData() + written,
                                           static_cast<size_t>(bytes.size() - written), name_);
        if (n <= 0) {
            err = n < 0 ? errno : EIO;
            break;
        }
        written += n;
    }
    if (err == 0) {
        size_ += written;
        torn_ = false;
        return LineFile::WriteResult{true, {}};
    }
    // Only whole lines stay: the next line must not run on from a piece of this one.
    const qsizetype whole = written > 0 ? bytes.lastIndexOf('\n', written - 1) + 1 : 0;
    if (whole < written && FileCalls::truncate(fd_, size_ + whole, name_) != 0) {
        // The piece stays; the next line then begins on a line of its own.
        size_ += written;
        torn_ = true;
        return failed(err);
    }
    size_ += whole;
    if (whole > 0)
        torn_ = false;
    return failed(err);
}

LineFile::WriteResult AppendFile::sync()
{
    if (fd_ < 0)
        return failed(EBADF);
    if (FileCalls::syncFile(fd_, name_) != 0)
        return failed(errno);
    return LineFile::WriteResult{true, {}};
}

LineFile::WriteResult AppendFile::close()
{
    if (fd_ < 0)
        return LineFile::WriteResult{true, {}};
    LineFile::WriteResult result = sync();
    if (::close(fd_) != 0 && result.ok)
        result = failed(errno);
    fd_ = -1;
    return result;
}
