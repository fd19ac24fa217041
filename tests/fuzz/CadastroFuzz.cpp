// cadastro.txt loaded, saved and loaded again: the second save writes the lines of the first,
// and the lookups' index answers as a walk of the rows would, also after rows change.
#include "FuzzInput.h"
#include "PlayerRegistry.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString asciiUpper(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return upper;
}

// FindNick and FindPlayer give the first row that a walk from row 1 would find.
void checkLookups(PlayerRegistry& registry)
{
    QHash<QString, int> firstExact;
    QHash<QString, int> firstLoose;
    for (int r = 1; r < registry.RegistryCount(); ++r) {
        if (!firstExact.contains(registry.row(r).Nick))
            firstExact.insert(registry.row(r).Nick, r);
        if (const QString upper = asciiUpper(registry.row(r).Nick); !firstLoose.contains(upper))
            firstLoose.insert(upper, r);
    }
    for (int r = 1; r < registry.RegistryCount(); ++r) {
        const PlayerRecord record = registry.row(r);
        check(registry.FindNick(record.Nick) == firstExact.value(record.Nick));
        const int loose = firstLoose.value(asciiUpper(record.Nick));
        const bool passwordMatches = asciiUpper(registry.row(loose).Senha) == asciiUpper(record.Senha);
        check(registry.FindPlayer(record.Nick, record.Senha) == (passwordMatches ? loose : -1));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cadastro.txt"));
    FuzzInput::put(path, FuzzInput::bytes(data, size));

    PlayerRegistry registry(path);
    registry.LoadRegistry();
    checkLookups(registry);
    registry.SaveRegistry();
    const QByteArray first = fileBytes(path);

    registry.LoadRegistry();
    registry.SaveRegistry();
    check(fileBytes(path) == first);

    // Rows removed, renamed and appended: the index follows.
    if (registry.isPlayerRow(1)) {
        const PlayerRecord moved = registry.row(1);
        registry.removeRow(1);
        registry.appendRow(moved);
    }
    if (registry.isPlayerRow(2))
        registry.setField(2, Column::Nick, registry.row(1).Nick.toLower());
    checkLookups(registry);
    return 0;
}
