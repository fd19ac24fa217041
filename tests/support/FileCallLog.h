#pragma once

#include "FileCalls.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>

// Watches the programs' file calls (FileCalls) while it lives: each is noted as "<call> <path>",
// the path taken relative to a base folder ("." for the base itself) and a temporary file's random
// digits left out ("cadastro.txt.tmp"). A test may make calls fail: fail answers an errno for a
// call and its noted path, 0 to let it run.
class FileCallLog {
public:
    QStringList calls;
    std::function<int(FileCalls::Call call, const QString& path)> fail;

    explicit FileCallLog(const QString& base)
        : base_(base.endsWith(u'/') ? base.chopped(1) : base),
          watcher_([this](FileCalls::Call call, const QByteArray& path) {
              const QString noted = note(QFile::decodeName(path));
              calls.append(name(call) + u' ' + noted);
              return fail ? fail(call, noted) : 0;
          })
    {
    }

    // The calls noted for one path, in order.
    QStringList on(const QString& path) const
    {
        QStringList found;
        for (const QString& call : calls) {
            if (call.section(u' ', 1) == path)
                found.append(call.section(u' ', 0, 0));
        }
        return found;
    }

    static QString name(FileCalls::Call call)
    {
        switch (call) {
            case FileCalls::Call::Create:
                return QStringLiteral("create");
            case FileCalls::Call::Write:
                return QStringLiteral("write");
            case FileCalls::Call::SyncFile:
                return QStringLiteral("sync");
            case FileCalls::Call::Rename:
                return QStringLiteral("rename");
            case FileCalls::Call::SyncFolder:
                return QStringLiteral("syncfolder");
            case FileCalls::Call::Remove:
                return QStringLiteral("remove");
            case FileCalls::Call::Truncate:
                return QStringLiteral("truncate");
        }
        return {};
    }

private:
    QString note(const QString& path) const
    {
        QString relative = path;
        if (relative == base_)
            relative = QStringLiteral(".");
        else if (relative.startsWith(base_ + u'/'))
            relative = relative.mid(base_.size() + 1);
        static const QRegularExpression digits(QStringLiteral("\\.tmp[0-9a-f]{1,8}$"));
        return relative.replace(digits, QStringLiteral(".tmp"));
    }

    QString base_;
    FileCalls::ScopedWatcher watcher_;
};
