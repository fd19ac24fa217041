/*
 * Protects by putting Marker before the password's UTF-8 in base64; open reverses that.
 */
#include "FakeSecretStore.h"

#include <QByteArray>

QString FakeSecretStore::protect(const QString& password) const
{
    if (password.isEmpty())
        return QString();
    return Marker + QString::fromLatin1(password.toUtf8().toBase64());
}

std::optional<QString> FakeSecretStore::open(const QString& line) const
{
    // A line without the marker comes back unchanged, as a password kept in clear.
    if (!line.startsWith(Marker))
        return line;
    return QString::fromUtf8(QByteArray::fromBase64(line.mid(Marker.size()).toLatin1()));
}
