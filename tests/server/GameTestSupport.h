#pragma once

// A server with every game command registered, over a temporary program folder, and players who
// each send from an address of their own.

#include "ElementKind.h"
#include "ElementList.h"
#include "MailBox.h"
#include "LineFile.h"
#include "QtPrinters.h"
#include "RegistryRow.h"
#include "ServerCommands.h"
#include "ServerFixture.h"

#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

class GameTest : public testing::Test, public ServerFixture {
protected:
    static constexpr const char* NoMask = "----------";
    static constexpr const char* AllRights = "**********";

    // Registers a player (password "pw") before begin().
    void player(const QString& nick, const QString& level = QStringLiteral("0"),
                const QString& place = QStringLiteral("hall"), const QString& objects = QString(),
                const QString& mask = QString::fromLatin1(NoMask))
    {
        game_.player({.nick = nick,
                      .level = level,
                      .place = place,
                      .objects = objects,
                      .atrib = RegistryRow::atribWithMask(mask)});
        addresses_.insert(nick, QStringLiteral("10.0.0.%1").arg(addresses_.size() + 1));
    }

    void begin()
    {
        game_.write();
        start();
        registerServerCommands(server->commands(), *server);
    }

    // Each of them sends a png, so that they are online at their address; nothing sent is kept.
    void online(const QStringList& nicks)
    {
        for (const QString& nick : nicks)
            say(nick, QStringLiteral("png:"));
        udp.clear();
    }

    // message: code + ":" + arguments.
    void say(const QString& nick, const QString& message)
    {
        receive(address(nick), QStringLiteral("u/#") + nick + QStringLiteral("|pw|") + message);
    }

    QString address(const QString& nick) const { return addresses_.value(nick); }
    QStringList to(const QString& nick) const { return sentTo(address(nick)); }
    const PlayerRecord& record(const QString& nick) { return registry().row(registry().FindNick(nick)); }

    void element(const QString& name, const QStringList& lines) const
    {
        LineFile::write(programDir + ElementFile::fileName(name), lines);
    }
    QStringList elementLines(const QString& name) const
    {
        return fileLines(programDir + ElementFile::fileName(name));
    }
    QByteArray elementBytes(const QString& name) const
    {
        QFile file(programDir + ElementFile::fileName(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void list(ElementKind kind, const QStringList& names) const
    {
        ElementList(names).write(programDir + ElementList::fileName(kind));
    }
    // A position listed as one, with the given objects lying there.
    void position(const QString& name, const QString& objects = QString()) const
    {
        QStringList names = ElementList::read(programDir + ElementList::fileName(ElementKind::Position)).list.names();
        names.append(name);
        list(ElementKind::Position, names);
        element(name, {name + QStringLiteral(".jpg"), objects, QString(), QStringLiteral("5"),
                       QStringLiteral("000 000 010 010 0 2 hall")});
    }

private:
    GameFolderBuilder game_ = game().registry();
    QHash<QString, QString> addresses_;
};
