#pragma once

#include <QString>
#include <QStringList>

// An object's element file: ten lines, from its picture to the name under which it is carried.
class ObjectRecord {
public:
    enum Line {
        Picture = 0,          // a 40 x 40 bitmap, magenta transparent
        Description = 1,
        DoubleClickAction = 2,
        Counter = 3,
        ActionAtZero = 4,
        Contents = 5,
        Free6 = 6,
        Free7 = 7,
        Author = 8,
        Name = 9,
        LineCount = 10
    };

    // Object names served to players are shorter than this.
    static constexpr int NameLimit = 20;

    ObjectRecord() = default;
    explicit ObjectRecord(QStringList lines) : lines_(std::move(lines)) {}

    const QStringList& lines() const { return lines_; }

    // A line that the file lacks reads as empty.
    QString line(Line which) const { return lines_.value(which); }

    QString picture() const { return line(Picture); }
    QString description() const { return line(Description); }
    QString doubleClickAction() const { return line(DoubleClickAction); }
    QString authorLine() const { return line(Author); }
    QString name() const { return line(Name); }

private:
    QStringList lines_;
};
