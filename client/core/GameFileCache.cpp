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

#include <algorithm>

GameFileCache::GameFileCache(QString programDir, ClientSettings& settings, ClientDownloader& downloader,
                             StatusSink& status)
    : programDir_(std::move(programDir)),
      settings_(settings),
      downloader_(downloader),
      status_(status),
      room_(programDir_)
{
    room_.setInUse([this](const QString& path) { return isShown(path); });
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
        freshness_.check(name, PackedTime::of(copy.lastModified())) != FreshnessList::Verdict::Stale) {
        room_.used(path);
        return true;
    }

    // A handler that runs inside another download's wait gets nothing, and the copy stays.
    if (downloader_.busy())
        return false;
    // The game's name is a segment of the address: it too is percent-encoded.
    const QString base = settings_.Url + QString::fromLatin1(QUrl::toPercentEncoding(settings_.Jogo)) + u'/';
    // A copy there was stays until a whole new one replaces it.
    if (downloader_.DownloadReplacing(dir, base, name) != DownloadResult::Ok)
        return false;
    QString error;
    if (room_.admit(path, &error))
        return true;
    status_.ShowStatus(Sons::Erro, error);
    return false;
}

void GameFileCache::showing(Shown part, const QStringList& names)
{
    QSet<QString>& paths = shown_[size_t(part)];
    paths.clear();
    for (const QString& name : names)
        paths.insert(gameFileCache() + name);
}

void GameFileCache::showingToo(Shown part, const QString& name)
{
    shown_[size_t(part)].insert(gameFileCache() + name);
}

bool GameFileCache::isShown(const QString& path) const
{
    return std::any_of(shown_.begin(), shown_.end(),
                       [&](const QSet<QString>& paths) { return paths.contains(path); });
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
