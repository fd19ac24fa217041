#include "ObjectList.h"

namespace ObjectList {

QString append(const QString& list, const QString& name)
{
    return list + name + u':';
}

namespace {

// Where the first entry named name starts in the list; -1 when none is.
qsizetype entryOf(const QString& list, const QString& name)
{
    qsizetype start = 0;
    while (start < list.size()) {
        const qsizetype end = list.indexOf(u':', start);
        if (end < 0)
            break;
        if (QStringView(list).mid(start, end - start) == name)
            return start;
        start = end + 1;
    }
    return -1;
}

}  // namespace

QString remove(const QString& list, const QString& name)
{
    const qsizetype start = entryOf(list, name);
    if (start < 0)
        return list;
    return list.left(start) + list.mid(start + name.size() + 1);
}

bool contains(const QString& list, const QString& name)
{
    return entryOf(list, name) >= 0;
}

QStringList requestedNames(const QString& list)
{
    if (list.isEmpty())
        return {};
    QStringList names = list.split(u':');
    // The text after the last ":" is empty once the final ":" is there.
    if (!list.endsWith(u':'))
        return names;
    names.removeLast();
    return names;
}

}  // namespace ObjectList
