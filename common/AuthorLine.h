#pragma once

#include <QChar>
#include <QString>

// Who may edit an element: "*" + nick (that player alone) or a level digit (that level or higher).
namespace AuthorLine {

inline constexpr QChar OwnerMark{u'*'};

// Characters of an owner's nick that are compared.
inline constexpr int NickLength = 50;

// The author line of an element made by nick.
inline QString forNick(const QString& nick)
{
    return OwnerMark + nick;
}

// Whether the player named nick, of the given level character, may edit an element carrying this
// author line. A "*" line needs the nick letter for letter; then the line's first character must
// not be above the level (a "*" never is). An empty line (an edited text can hold one) lets
// nobody edit.
bool permitsEdit(const QString& authorLine, const QString& nick, QChar level);

}  // namespace AuthorLine
