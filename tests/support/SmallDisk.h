#pragma once

#include <QString>

// A small file system of its own (tmpfs) mounted on a folder of the test, in a mount namespace
// that the test's thread takes for itself (programs it starts then see it too): it can be filled
// to its last byte and freed again, as a full disk. Where the test may not have a mount namespace
// or mount a file system, unavailable() says why, and the test skips.
class SmallDisk {
public:
    // folder: an empty folder that exists; bytes: the file system's size.
    SmallDisk(const QString& folder, qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const QString& unavailable() const { return unavailable_; }

    // A file of its own takes every free byte: from here on a new file's first byte fails. false
    // when it could not be filled.
    bool fill();
    // That file goes: the disk has room again.
    void free();

private:
    QString folder_;
    QString unavailable_;
    bool mounted_ = false;
};
