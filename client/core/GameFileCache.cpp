#include "GameFileCache.h"

#include "ClientDownloader.h"
#include "ClientSettings.h"
#include "DownloadFile.h"
#include "GameFileName.h"
#include "LineFile.h"
#include "PackedTime.h"
#include "Sons.h"
#include "StatusSink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

GameFileCache::GameFileCache(QString programDir, ClientSettings& settings, ClientDownloader& downloader,
                             StatusSink& status)
    : programDir_(std::move(programDir)), settings_(settings), downloader_(downloader), status_(status)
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
    // It exists, as a rule; a new one holds what this player's games showed: the owner's alone.
    LineFile::makeFolder(dir, LineFile::Access::OwnerOnly);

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

bool GameFileCache::handleUrl(const QString& payload)
{
    // C0, DEL and C1 (the bytes Windows-1252 leaves undefined decode to C1), CR and LF among them.
    for (const QChar c : payload) {
        if (c.category() == QChar::Other_Control) {
            status_.ShowStatus(Sons::Erro, QStringLiteral("Url básica recusada: caractere de controle"));
            return false;
        }
    }
    settings_.Url = payload;
    return true;
}
