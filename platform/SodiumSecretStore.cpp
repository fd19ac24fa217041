#include "SodiumSecretStore.h"

#include "EventError.h"
#include "LineFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sodium.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {

// Marks a protected line; what follows is base64 of nonce + sealed password (UTF-8).
constexpr QLatin1StringView Marker{"@prot1:"};
constexpr off_t KeyBytes = crypto_secretbox_KEYBYTES;

struct KeyFile {
    enum State {
        Key,       // a key: the file holds exactly a key's bytes
        Missing,   // no file
        Damaged,   // shorter than a key (empty, or cut short by a crash): it opens nothing
        Unusable,  // a file this store did not write, or one it cannot read now: never replaced
    };
    State state = Missing;
    QByteArray key;
    QString reason;  // why it is Unusable
};

KeyFile readKey(const QString& path)
{
    KeyFile file;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        file.state = err == ENOENT ? KeyFile::Missing : KeyFile::Unusable;
        file.reason = QString::fromLocal8Bit(std::strerror(err));
        return file;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > KeyBytes) {
        file.state = KeyFile::Unusable;
        file.reason = QStringLiteral("não é uma chave");
    } else if (info.st_size < KeyBytes) {
        file.state = KeyFile::Damaged;
    } else {
        file.key.resize(KeyBytes);
        qsizetype got = 0;
        while (got < file.key.size()) {
            const ssize_t n = ::read(fd, file.key.data() + got, static_cast<size_t>(file.key.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        file.state = got == file.key.size() ? KeyFile::Key : KeyFile::Unusable;
        if (file.state == KeyFile::Unusable) {
            file.key.clear();
            file.reason = QStringLiteral("leitura incompleta");
        }
    }
    ::close(fd);
    return file;
}

// Holds the key folder's lock while it lives: two programs of one user that need a key at the
// same moment make one between them, never one each, the second replacing the first. A file
// system without locks on folders goes without.
class FolderLock {
public:
    explicit FolderLock(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ >= 0) {
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~FolderLock()
    {
        if (fd_ >= 0)
            ::close(fd_);  // closing lets the lock go
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

QString invalidKeyText(const QString& path, const QString& reason)
{
    return QStringLiteral("Chave de proteção de senhas inválida: ") + path + QStringLiteral(" (") + reason +
           u')';
}

// The key, made once, readable by its owner only. A file that holds a key is never replaced: the
// stored values need it. A missing or damaged one (which opens nothing) gets a new key, written
// through a synced temporary file and renamed, its folder synced, so that it is on the disk
// before anything sealed with it is written.
QByteArray loadOrCreateKey(const QString& path)
{
    KeyFile file = readKey(path);
    if (file.state == KeyFile::Key)
        return file.key;
    if (file.state == KeyFile::Unusable)
        throw EventError(invalidKeyText(path, file.reason));

    // The folders it lacks (the user's config folder too, on a first run) are made the owner's alone.
    const QString folder = QFileInfo(path).absolutePath();
    if (!LineFile::makeFolders(folder, LineFile::Access::OwnerOnly))
        throw EventError(QStringLiteral("Não foi possível criar a pasta ") + folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const FolderLock lock(folder);
    // Another program may have made it while this one waited for the lock.
    file = readKey(path);
    if (file.state == KeyFile::Key)
        return file.key;
    if (file.state == KeyFile::Unusable)
        throw EventError(invalidKeyText(path, file.reason));
    // What a write cut short by a crash left beside the key.
    LineFile::removeTemporaryFiles(folder);

    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
    const LineFile::WriteResult written = LineFile::writeBytes(path, key, LineFile::Access::OwnerOnly);
    if (!written.ok)
        throw EventError(QStringLiteral("Não foi possível gravar a chave de proteção de senhas ") + path +
                         QStringLiteral(": ") + written.reason);
    return key;
}

}  // namespace

SodiumSecretStore::SodiumSecretStore(const QString& keyFile)
    : keyFile_(keyFile.isEmpty() ? defaultKeyFile() : keyFile)
{
    if (sodium_init() < 0)
        throw EventError(QStringLiteral("Biblioteca de criptografia indisponível."));
}

QString SodiumSecretStore::defaultKeyFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/talewyn/senhas.key");
}

QString SodiumSecretStore::protect(const QString& password) const
{
    // An empty password holds nothing to hide and stays an empty line.
    if (password.isEmpty())
        return QString();
    const QByteArray key = loadOrCreateKey(keyFile_);
    const QByteArray plain = password.toUtf8();

    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(),
                      Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.constData()),
                          static_cast<unsigned long long>(plain.size()), nonce,
                          reinterpret_cast<const unsigned char*>(key.constData()));
    return Marker + QString::fromLatin1(sealed.toBase64());
}

std::optional<QString> SodiumSecretStore::open(const QString& line) const
{
    if (!line.startsWith(Marker))
        return line;
    const auto decoded = QByteArray::fromBase64Encoding(line.mid(Marker.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Too short or not base64: no value this store made, so a password that merely looks marked.
    if (!decoded || decoded.decoded.size() < overhead)
        return line;
    // A damaged key file is no key: the value is one this user's key cannot open.
    const KeyFile file = readKey(keyFile_);
    if (file.state != KeyFile::Key)
        return std::nullopt;
    const QByteArray& key = file.key;

    const QByteArray& sealed = decoded.decoded;
    QByteArray plain(sealed.size() - overhead, Qt::Uninitialized);
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    if (crypto_secretbox_open_easy(
            reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
            static_cast<unsigned long long>(sealed.size() - crypto_secretbox_NONCEBYTES), nonce,
            reinterpret_cast<const unsigned char*>(key.constData())) != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}
