/*
 * Converts element replies to and from line lists through LineFile's shared join and split.
 */
#include "ElementReply.h"

#include "LineFile.h"

ElementReply ElementReply::ofLines(const QStringList& lines)
{
    return ElementReply{LineFile::joinLines(lines)};
}

QStringList ElementReply::lines() const
{
    return LineFile::splitLines(text);
}
