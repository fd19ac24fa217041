/*
 * Checks names sent by the server before they are joined to a cache folder: isPlain rejects
 * anything that could reach outside the folder, and isUsable also shields the client's own files
 * when the cache folder is the program folder.
 */
#include "GameFileName.h"

#include <array>

namespace GameFileName {

namespace {

constexpr std::array<QLatin1StringView, 10> OwnFiles{
    QLatin1StringView("jogo.ini"),  QLatin1StringView("jogadores.txt"), QLatin1StringView("jogos.txt"),
    QLatin1StringView("redir.txt"), QLatin1StringView("news.txt"),      QLatin1StringView("indice.txt"),
    QLatin1StringView("0.htm"),     QLatin1StringView("0000.htm"),      QLatin1StringView("talewyn"),
    QLatin1StringView("cache.txt")};

}  // namespace

bool isPlain(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name) {
        if (c == u'\\' || c == u'/' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool isUsable(const QString& name, bool cacheIsProgramDir)
{
    if (!isPlain(name))
        return false;
    // A game's own folder holds none of those files, so any plain name is usable there.
    if (!cacheIsProgramDir)
        return true;
    for (const QLatin1StringView own : OwnFiles) {
        if (name.compare(own, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

}  // namespace GameFileName
