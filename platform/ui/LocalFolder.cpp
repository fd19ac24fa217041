/*
 * Limits file reads to one folder: its path is resolved once to a canonical root, contains
 * compares each file's canonical path against it, and read checks that before opening.
 */
#include "LocalFolder.h"

#include <QFile>
#include <QFileInfo>

LocalFolder::LocalFolder(const QString& folder) : root_(QFileInfo(folder).canonicalFilePath()) {}

bool LocalFolder::contains(const QString& path) const
{
    if (root_.isEmpty())
        return false;
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    // The added "/" keeps a sibling such as /book2 from matching root /book; isFile rejects the
    // root itself.
    return file.isFile() && !canonical.isEmpty() && canonical.startsWith(root_ + u'/');
}

bool LocalFolder::read(const QString& path, qint64 limit, QByteArray& bytes, QString& error) const
{
    // Checked first so a missing file gets its own message, since contains also fails for it.
    if (!QFileInfo::exists(path)) {
        error = QStringLiteral("Arquivo não encontrado.");
        return false;
    }
    if (!contains(path)) {
        error = QStringLiteral("O arquivo fica fora da pasta do livro.");
        return false;
    }
    QFile file(QFileInfo(path).canonicalFilePath());
    // The size is checked before reading, and read(limit) still returns at most limit bytes.
    if (file.size() > limit) {
        error = QStringLiteral("Arquivo grande demais.");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    bytes = file.read(limit);
    return true;
}
