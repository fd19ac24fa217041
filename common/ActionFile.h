#pragma once

#include <QString>
#include <QStringList>

// An action's element file: its author line, then script lines (" " first), broadcast lines
// ("#" first, run by every client of the place), labels (":" + name) and comments.
class ActionFile {
public:
    static constexpr int AuthorLineIndex = 0;

    enum class LineKind { Script, Broadcast, Label, Empty, Comment };

    ActionFile() = default;
    explicit ActionFile(QStringList lines) : lines_(std::move(lines)) {}

    const QStringList& lines() const { return lines_; }
    QString authorLine() const { return lines_.value(AuthorLineIndex); }

    // The author line never begins with " ", "#" or ":", so it reads as a comment and is never run.
    static LineKind kindOf(const QString& line);

    // The text after the first character: a script command, a broadcast line's text, a label name.
    static QString body(const QString& line) { return line.mid(1); }

private:
    QStringList lines_;
};
