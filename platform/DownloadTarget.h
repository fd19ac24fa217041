#pragma once

#include <QByteArray>
#include <QString>

// The file a download writes into: a temporary file beside the target, under a name that
// LineFile knows for one (a crash's leftover is removed as the saves' are), readable and writable
// by its owner only whatever the umask. The target takes its name only in commit(), once the
// data are synced; until then, and whatever fails, the target is as it was. A target that is
// neither committed nor kept is removed with it.
class DownloadTarget {
public:
    explicit DownloadTarget(QString targetPath);
    ~DownloadTarget();
    DownloadTarget(const DownloadTarget&) = delete;
    DownloadTarget& operator=(const DownloadTarget&) = delete;

    // Creates the temporary file; false, with a readable text, when it cannot be made.
    bool open(QString* error);
    // Appends bytes; false, with the system's reason, when they could not all be written.
    bool write(const QByteArray& bytes, QString* error);
    // Syncs the data, then renames the temporary file over the target and syncs the folder.
    bool commit(QString* error);
    // Removes the temporary file; the target is left as it was.
    void discard();

    const QString& targetPath() const { return target_; }

private:
    QString failure(const char* what, int err) const;

    QString target_;
    QString temporary_;
    int fd_ = -1;
};
