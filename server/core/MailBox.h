#pragma once

#include <QString>
#include <QStringList>

// The mail boxes of the players: ProgramDir + Nick + ".eml", one stored mail line per line, oldest
// first. A box is named by the Nick as registered, letter case included (two players may differ
// only in case), and exists only for a Nick that is a plain file name.
class MailBox {
public:
    // ProgramDir with its trailing "/".
    explicit MailBox(QString programDir);

    // Not empty, not "." or "..", and free of "\", "/", ":" and control characters.
    static bool isPlainFileName(const QString& text);

    // The box of a nick that is a plain file name.
    QString path(const QString& nick) const;

    // The stored lines; a missing box (or a nick without a box) holds none. A box that exists but
    // cannot be read throws EventError, so that no later write replaces the mail it holds.
    QStringList read(const QString& nick) const;

    // Whether the box exists and holds a line.
    bool hasMail(const QString& nick) const;

    // Appends one line and writes the box, readable by its owner only; throws WriteError when it
    // cannot be written, and EventError for a nick that has no box.
    void append(const QString& nick, const QString& line) const;

    // Writes the box with these lines only, as append writes it; throws as append does.
    void write(const QString& nick, const QStringList& lines) const;

    // Deletes the box and syncs its folder; throws WriteError when it cannot be deleted or the
    // deletion made durable (the mail would come again). A nick that has no box deletes nothing.
    void remove(const QString& nick) const;

private:
    QString programDir_;
};
