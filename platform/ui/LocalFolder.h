#pragma once

#include <QByteArray>
#include <QString>

// The folder a local page was opened in: the page, its pictures and the pages its links lead to
// are read only from inside it. Paths are compared after resolving "..", "." and symbolic links,
// so neither leads out.
class LocalFolder {
public:
    LocalFolder() = default;
    explicit LocalFolder(const QString& folder);

    bool isEmpty() const { return root_.isEmpty(); }

    // Whether path names a file that lies inside the folder.
    bool contains(const QString& path) const;

    // The file's bytes, at most limit of them; false with a readable text when the file is not
    // inside the folder, cannot be read or is larger than limit.
    bool read(const QString& path, qint64 limit, QByteArray& bytes, QString& error) const;

private:
    QString root_;  // canonical, without a trailing "/"; empty: no folder (it does not exist)
};
