#pragma once

#include "FreshnessList.h"
#include "GameFiles.h"

#include <QString>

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
    // unlisted copy is used as it is; otherwise the file is fetched, and a copy whose fetch fails
    // is deleted: an error page or an empty file never stays in the cache. A fetch asked for while
    // another download waits fails at once and keeps the copy. Throws EventError when the file
    // cannot be made, and the conversion error of a FreshnessList value that is no number.
    bool EnsureGameFile(const QString& dir, const QString& name) override;

    // "exc": the FreshnessList := the payload's lines.
    void handleExc(const QString& payload);
    // "url": the Url setting := the payload, as sent; used from the next download on. A payload
    // holding a line break or another control character is refused with a status text (it would
    // end up as lines of its own in jogo.ini): the Url stays as it was. Tells whether it was taken.
    bool handleUrl(const QString& payload);

    const FreshnessList& freshness() const { return freshness_; }

private:
    QString programDir_;
    ClientSettings& settings_;
    ClientDownloader& downloader_;
    StatusSink& status_;
    FreshnessList freshness_;
};
