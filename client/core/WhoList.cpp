/*
 * Keeps the who-is-here list and turns each "who" into a row of cached photos for the strip.
 * ShowWhoIsHere stores the entries, fetches each named photo and emits whoIsHereShown with only
 * the photos it got. A drawing counter lets a newer "who" or clear() end an older drawing still
 * waiting on a download. nickAt maps a strip x back to the stored entries.
 */
#include "WhoList.h"

#include "GameFiles.h"

#include <algorithm>

WhoList::WhoList(GameFiles& files, QObject* parent) : QObject(parent), files_(files) {}

void WhoList::ShowWhoIsHere(const WhoPayload& who)
{
    // Taken before any download: a nested call raises drawing_, which the check after each fetch
    // then sees.
    const quint64 drawing = ++drawing_;
    whos_ = who.entries;
    // The drawing works from its own copy: a "who" handled inside a download replaces Whos.
    const std::vector<WhoPayload::Entry> whos = whos_;
    // Three players give max(240, 120) = 240; seven give 280.
    const int width = std::max(StripWidth, PhotoWidth * static_cast<int>(whos.size()));
    QList<Photo> photos;
    QStringList shown;
    for (size_t k = 0; k < whos.size(); ++k) {
        const QString& photo = whos[k].photo;
        if (photo.isEmpty())
            continue;
        const QString dir = files_.gameFileCache();
        const QString name = photo + QStringLiteral(".bmp");
        const bool ready = files_.EnsureGameFile(dir, name);
        if (drawing != drawing_)
            return;
        if (ready) {
            photos.append({static_cast<int>(k), dir + name});
            shown.append(name);
        }
    }
    files_.showing(GameFiles::Shown::WhoIsHere, shown);
    emit whoIsHereShown(width, photos);
}

void WhoList::clear()
{
    ++drawing_;
    whos_.clear();
    files_.showing(GameFiles::Shown::WhoIsHere, {});
    emit cleared();
}

std::optional<QString> WhoList::nickAt(int x) const
{
    if (x < 0)
        return std::nullopt;
    // x 85 gives k = 2, the third player.
    const size_t k = static_cast<size_t>(x / PhotoWidth);
    if (k >= whos_.size())
        return std::nullopt;
    return whos_[k].nick;
}

#include "moc_WhoList.cpp"
