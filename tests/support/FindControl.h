#pragma once

// The controls and parts of a window as its tests and benchmarks find them, as in any Qt program:
// a control by its object name and type, a part (a page, a strip) by its type. Each is the only
// one of its kind under the root; none, or more than one, throws, which fails the test.

#include <QList>
#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

template <class T>
T* findControl(const QObject& root, const QString& name)
{
    const QList<T*> found = root.template findChildren<T*>(name);
    if (found.size() != 1)
        throw std::logic_error(std::to_string(found.size()) + " controls named " + name.toStdString());
    return found.front();
}

template <class T>
T* findPart(const QObject& root)
{
    const QList<T*> found = root.template findChildren<T*>();
    if (found.size() != 1)
        throw std::logic_error(std::to_string(found.size()) + " parts of the type " +
                               T::staticMetaObject.className());
    return found.front();
}
