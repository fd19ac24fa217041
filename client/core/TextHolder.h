#pragma once

#include "LineFile.h"

#include <QString>
#include <QStringList>

// One of the client's hidden text holders, Regras: the last text a handling put there (rules,
// a screen, an object, a player list), read by line. A line beyond the end reads as empty.
class TextHolder {
public:
    void setText(const QString& text)
    {
        text_ = text;
        lines_ = LineFile::splitLines(text);
    }

    const QString& text() const { return text_; }
    const QStringList& lines() const { return lines_; }
    QString line(qsizetype index) const { return lines_.value(index); }

private:
    QString text_;
    QStringList lines_;
};
