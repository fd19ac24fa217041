#pragma once

#include <QString>
#include <QStringList>

// A position's element file: background picture, the objects lying here, the initial action, the
// author line, then one link line per hot area.
class PositionFile {
public:
    static constexpr int PictureLine = 0;
    static constexpr int ObjectsLine = 1;
    static constexpr int InitialActionLine = 2;
    static constexpr int AuthorLineIndex = 3;
    static constexpr int FirstLinkLine = 4;
    static constexpr int MaxLinks = 15;
    // The client shows nothing of a shorter position.
    static constexpr int MinimumLines = 4;

    PositionFile() = default;
    explicit PositionFile(QStringList lines) : lines_(std::move(lines)) {}

    const QStringList& lines() const { return lines_; }

    // A line beyond the end of the text reads as empty.
    QString line(int index) const { return lines_.value(index); }

    QString picture() const { return line(PictureLine); }
    QString objects() const { return line(ObjectsLine); }
    QString initialAction() const { return line(InitialActionLine); }
    QString authorLine() const { return line(AuthorLineIndex); }

    // Lines 4 on, one per hot area, as many as the file holds.
    QStringList linkLines() const { return lines_.mid(FirstLinkLine); }

    bool isComplete() const { return lines_.size() >= MinimumLines; }

    // Objects can be dropped into or taken from a position only when it has its objects line.
    bool hasObjectsLine() const { return lines_.size() > ObjectsLine; }

    // Replaces the objects line; the file must have one.
    void setObjects(const QString& objects) { lines_[ObjectsLine] = objects; }

private:
    QStringList lines_;
};
