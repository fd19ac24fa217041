#pragma once

#include <QObject>
#include <QStringList>

// A list of text lines that the client keeps and a list box shows: the box follows changed().
class LineList : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QStringList& lines() const { return lines_; }
    void setLines(const QStringList& lines);
    void append(const QString& line);
    void clear() { setLines({}); }

signals:
    void changed();

private:
    QStringList lines_;
};
