#pragma once

#include <QByteArray>
#include <QFile>
#include <QMap>

#include <cstdlib>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

// The folders of the fuzz targets that keep one world from input to input: listed and emptied
// through the C library, which costs a fraction of what QDir costs under the sanitizers. Paths
// are in the file system's encoding and end with "/".
namespace FuzzFolder {

struct Entry {
    QByteArray name;
    ino_t inode = 0;
    bool folder = false;
};

// The entries of folder but "." and "..".
inline std::vector<Entry> entries(const QByteArray& folder)
{
    std::vector<Entry> found;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                found.push_back({name, entry->d_ino, entry->d_type == DT_DIR});
        }
        ::closedir(dir);
    }
    return found;
}

inline void empty(const QByteArray& folder);

// Removes one entry of folder: a file, or a folder with everything in it.
inline void remove(const QByteArray& folder, const Entry& entry)
{
    const QByteArray path = folder + entry.name;
    if (entry.folder) {
        empty(path + '/');
        ::rmdir(path.constData());
    } else {
        ::unlink(path.constData());
    }
}

// Removes everything in folder, which stays.
inline void empty(const QByteArray& folder)
{
    for (const Entry& entry : entries(folder))
        remove(folder, entry);
}

// Every file below folder with its bytes, by its path under folder: what the checks compare.
inline QMap<QByteArray, QByteArray> contents(const QByteArray& folder, const QByteArray& under = {})
{
    QMap<QByteArray, QByteArray> files;
    for (const Entry& entry : entries(folder + under)) {
        const QByteArray name = under + entry.name;
        if (entry.folder) {
            files.insert(contents(folder, name + '/'));
            continue;
        }
        QFile file(QFile::decodeName(folder + name));
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        files.insert(name, file.readAll());
    }
    return files;
}

}  // namespace FuzzFolder
