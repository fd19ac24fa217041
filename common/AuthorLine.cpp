/*
 * Checks an author line against a nick and a level; because characters compare by code, "*" sits
 * below every digit, so an owner's line passes the level test.
 */
#include "AuthorLine.h"

namespace AuthorLine {

bool permitsEdit(const QString& authorLine, const QString& nick, QChar level)
{
    if (authorLine.isEmpty())
        return false;
    if (authorLine[0] == OwnerMark && authorLine.mid(1, NickLength) != nick)
        return false;
    return authorLine[0] <= level;
}

}  // namespace AuthorLine
