#pragma once

#include <QString>
#include <QStringList>

// The one form of every list of objects: a player's carried objects and the objects lying in a
// place. Each entry is an object name followed by ":"; "" is the empty list.
namespace ObjectList {

// The list with one more entry at its end.
QString append(const QString& list, const QString& name);

// The list without its first entry whose name equals name exactly; the other entries keep their
// order. A list without such an entry comes back unchanged. Text after the last ":" is no entry.
QString remove(const QString& list, const QString& name);

// Whether the list has an entry whose name equals name exactly.
bool contains(const QString& list, const QString& name);

// The names of a request list: a missing final ":" is supplied, then the text is cut at every ":"
// (so ":" alone gives one empty name, and "" gives none).
QStringList requestedNames(const QString& list);

}  // namespace ObjectList
