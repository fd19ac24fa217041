#include "ObjectList.h"

namespace ObjectList {

QString append(const QString& list, const QString& name)
{
    return list + name + u':';
}

QString remove(const QString& list, const QString& name)
{
    qsizetype start = 0;
    while (start < list.size()) {
        const qsizetype end = list.indexOf(u':', start);
        if (end < 0)
            break;
        if (QStringView(list).mid(start, end - start) == name)
            return list.left(start) + list.mid(end + 1);
        start = end + 1;
    }
    return list;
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
