/*
 * Sorts an action file's line by its first character alone.
 */
#include "ActionFile.h"

ActionFile::LineKind ActionFile::kindOf(const QString& line)
{
    // An empty line is checked first, before line[0] is read.
    if (line.isEmpty())
        return LineKind::Empty;
    switch (line[0].unicode()) {
    case u' ':
        return LineKind::Script;
    case u'#':
        return LineKind::Broadcast;
    case u':':
        return LineKind::Label;
    default:
        return LineKind::Comment;
    }
}
