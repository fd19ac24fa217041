#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Every reader and writer of element files goes through here. The game content was made where
// file names ignore letter case, so a name finds its file without regard to case: the exact name
// first, else the one file whose name matches ignoring case (the first in name order should
// several). A write replaces the file so found, else creates the exact name. The ElementName rule
// is the callers' business: the content editor writes whatever name its operator types.
class ElementFiles {
public:
    // ProgramDir with its trailing "/".
    explicit ElementFiles(QString programDir);

    const QString& programDir() const { return programDir_; }

    // The path of the element's file; empty when there is none.
    QString find(const QString& name) const;

    // The path of any file of the program folder (a picture the content names), found as element
    // files are; empty when there is none.
    QString findFile(const QString& fileName) const;

    // Where a write of the element goes.
    QString writePath(const QString& name) const;

    // The file's whole text, unchanged; nullopt when it is missing or cannot be read.
    std::optional<QString> readText(const QString& name) const;

    // The file's lines; nullopt when it is missing or cannot be read.
    std::optional<QStringList> readLines(const QString& name) const;

    // Writes the lines, each followed by CR LF, replacing the file atomically. Throws WriteError
    // when the file cannot be written (the old one stays whole).
    void writeLines(const QString& name, const QStringList& lines) const;

    // Writes a text as the whole file, unchanged but for every line break (CR, LF or CR LF), which
    // becomes CR LF. Throws EventError as writeLines.
    void writeText(const QString& name, const QString& text) const;

    // Every line break of the text as CR LF; nothing else changes.
    static QString withCrLf(const QString& text);

private:
    QString programDir_;
};
