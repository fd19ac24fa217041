#pragma once

#include <QString>

// The names under which game files lie in the cache. They come from the server (positions, sounds,
// photos), so a name stands for a file only when it is plain.
namespace GameFileName {

// Not empty, no "\", "/" or ":" (no folder part, no drive), no control character, not "." or "..".
bool isPlain(const QString& name);

// A plain name that may be fetched into the cache. When the cache is the program's own folder (an
// empty Jogo), the client's own files are refused too, in any letter case: jogo.ini, jogadores.txt,
// jogos.txt, redir.txt, news.txt, indice.txt, 0.htm, 0000.htm, the cache's list cache.txt and the
// program itself.
bool isUsable(const QString& name, bool cacheIsProgramDir);

}  // namespace GameFileName
