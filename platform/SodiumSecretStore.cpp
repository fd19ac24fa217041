#include "SodiumSecretStore.h"

#include "EventError.h"
#include "LineFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Marks a protected line; what follows is base64 of nonce + sealed password (UTF-8).
constexpr QLatin1StringView Marker{"@prot1:"};

QByteArray readKey(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray key = file.read(crypto_secretbox_KEYBYTES + 1);
    return key.size() == crypto_secretbox_KEYBYTES ? key : QByteArray();
}

// The key file is made once, readable by its owner only; a concurrent first use by a second
// process loses the race to O_EXCL and reads the winner's key.
QByteArray loadOrCreateKey(const QString& path)
{
    QByteArray key = readKey(path);
    if (!key.isEmpty())
        return key;
    if (QFileInfo::exists(path))
        throw EventError(QStringLiteral("Chave de proteção de senhas inválida: ") + path);

    // The folders it lacks (the user's config folder too, on a first run) are made the owner's alone.
    const QString folder = QFileInfo(path).absolutePath();
    if (!LineFile::makeFolders(folder, LineFile::Access::OwnerOnly))
        throw EventError(QStringLiteral("Não foi possível criar a pasta ") + folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    key.resize(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        key = readKey(path);
        if (key.isEmpty())
            throw EventError(QStringLiteral("Não foi possível criar a chave de proteção de senhas: ") + path);
        return key;
    }
    const bool written = ::write(fd, key.constData(), key.size()) == key.size();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(name.constData());
        throw EventError(QStringLiteral("Não foi possível gravar a chave de proteção de senhas: ") + path);
    }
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
    const QByteArray key = readKey(keyFile_);
    if (key.isEmpty())
        return std::nullopt;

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
