// An element list: read from a file, every name put in its sorted place in a new list, which must
// then hold them in the list order, and written back.
#include "ElementList.h"
#include "FuzzInput.h"

#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("posições.txt"));
    FuzzInput::put(path, FuzzInput::bytes(data, size));

    const ElementList read = ElementList::read(path).list;
    ElementList sorted;
    for (const QString& name : read.names()) {
        sorted.insertSorted(name);
        if (!sorted.contains(name))
            std::abort();
    }
    const QStringList& names = sorted.names();
    for (qsizetype i = 1; i < names.size(); ++i) {
        if (ElementList::sortsBefore(names[i], names[i - 1]))
            std::abort();
    }
    sorted.write(path);
    return 0;
}
