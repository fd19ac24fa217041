#include "GameFileCache.h"

#include "ClientDownloader.h"
#include "ClientSettings.h"
#include "DownloadFile.h"
#include "GameFileName.h"
#include "PackedTime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

GameFileCache::GameFileCache(QString programDir, ClientSettings& settings, ClientDownloader& downloader)
    : programDir_(std::move(programDir)), settings_(settings), downloader_(downloader)
{
}

QString GameFileCache::gameFileCache() const
{
    return programDir_ + settings_.Jogo + u'/';
}

bool GameFileCache::EnsureGameFile(const QString& dir, const QString& name)
{
    const bool programDir = QDir::cleanPath(dir) == QDir::cleanPath(programDir_);
    if (!GameFileName::isUsable(name, programDir))
        return false;
    QDir().mkdir(dir);  // it exists, as a rule

    const QString path = dir + name;
    const QFileInfo copy(path);
    if (copy.isFile() &&
        freshness_.check(name, PackedTime::of(copy.lastModified())) != FreshnessList::Verdict::Stale)
        return true;

    // A handler that runs inside another download's wait gets nothing, and the copy stays.
    if (downloader_.busy())
        return false;
    // The game's name is a segment of the address: it too is percent-encoded.
    const QString base = settings_.Url + QString::fromLatin1(QUrl::toPercentEncoding(settings_.Jogo)) + u'/';
    if (downloader_.DownloadFile(dir, base, name) == DownloadResult::Ok)
        return true;
    if (QFileInfo::exists(path))
        QFile::remove(path);
    return false;
}

void GameFileCache::handleExc(const QString& payload)
{
    freshness_.replace(payload);
}

void GameFileCache::handleUrl(const QString& payload)
{
    settings_.Url = payload;
}
