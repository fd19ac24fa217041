/*
 * Every change replaces or extends lines_ and then emits changed().
 */
#include "LineList.h"

void LineList::setLines(const QStringList& lines)
{
    lines_ = lines;
    emit changed();
}

void LineList::append(const QString& line)
{
    lines_.append(line);
    emit changed();
}

#include "moc_LineList.cpp"
