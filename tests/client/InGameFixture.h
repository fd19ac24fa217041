#pragma once

// The client core of a player in the game: connected to the server at 127.0.0.1 with its first
// "ddj" handled, the game files served by the local HTTP server.

#include "ClientCoreFixture.h"

#include <QDir>
#include <QFile>

class InGameFixture : public ClientCoreFixture {
public:
    InGameFixture()
    {
        connectable();
        settings().Jogo = QStringLiteral("farol");
        settings().Url = web.base();
        core->transport().SendToServer(QStringLiteral("png:"));
        enterAs(u'5', QStringLiteral("**********"));
        udp.clear();
        sounds.calls.clear();
    }

    // A "ddj" with the own level and permission mask.
    void enterAs(QChar level, const QString& mask)
    {
        receive(QStringLiteral("u/#ddj:") + level + QStringLiteral("!hall||foto:") + mask +
                QStringLiteral(":0:0:0:0:0:0|"));
    }

    QString cacheFolder() { return core->cache().gameFileCache(); }

    // A file already in the game's cache folder (unlisted, so used without a download).
    void cached(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(cacheFolder());
        QFile file(cacheFolder() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    int requests() const { return static_cast<int>(web.seen().size()); }
};
