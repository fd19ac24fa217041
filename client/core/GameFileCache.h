#pragma once

#include "FreshnessList.h"
#include "GameCacheRoom.h"
#include "GameFiles.h"

#include <QSet>
#include <QString>

#include <array>

class ClientDownloader;
class StatusSink;
struct ClientSettings;

// The GameFileCache: a folder per game, ProgramDir + Jogo + "/", into which every picture and sound
// of the game is fetched from Url + Jogo + "/" before it is used, and the FreshnessList that makes
// cached copies expire. The directory's "exc" and "url" messages replace the list and the base URL.
class GameFileCache final : public GameFiles {
public:
    GameFileCache(QString programDir, ClientSettings& settings, ClientDownloader& downloader,
                  StatusSink& status);

    QString gameFileCache() const override;

    // False at once for a name that is not usable (GameFileName), touching nothing. A fresh or
    // unlisted copy is used as it is; otherwise the file is fetched, and takes its name only once
    // the whole body arrived and was synced: a fetch that fails (an error page, an empty answer,
    // a full disk) keeps the copy there was, stale or none, to be fetched again when next needed.
    // A fetch asked for while another download waits fails at once and keeps the copy. A file
    // fetched is admitted into the total of all games' caches (GameCacheRoom); one that finds no
    // room is removed again, with a status text. Throws EventError when the file cannot be made
    // or written, and the conversion error of a FreshnessList value that is no number.
    bool EnsureGameFile(const QString& dir, const QString& name) override;

    void showing(Shown part, const QStringList& names) override;
    void showingToo(Shown part, const QString& name) override;
    // Whether a part shows or plays the file at path.
    bool isShown(const QString& path) const;

    // "exc": the FreshnessList := the payload's lines.
    void handleExc(const QString& payload);
    // "url": the Url setting := the payload, as sent; used from the next download on. A payload
    // holding a line break or another control character is refused with a status text (it would
    // end up as lines of its own in jogo.ini): the Url stays as it was. Tells whether it was taken.
    bool handleUrl(const QString& payload);

    // At the start: what all games' caches hold is counted, and what downloads cut short by a
    // crash left in them goes.
    void takeStock() { room_.takeStock(gameFileCache()); }

    const FreshnessList& freshness() const { return freshness_; }
    GameCacheRoom& room() { return room_; }

private:
    QString programDir_;
    ClientSettings& settings_;
    ClientDownloader& downloader_;
    StatusSink& status_;
    FreshnessList freshness_;
    GameCacheRoom room_;
    // What each part shows, as paths: a change of Jogo leaves them naming the files they show.
    std::array<QSet<QString>, 6> shown_;
};
