#pragma once

// The built server with the demo game as the repository keeps it, laid out as the run script lays
// it out: the text files in the program's folder, with the passwords a test gives its players.
#include "ServerProcess.h"

#include <QDir>
#include <QFile>
#include <QMap>

#ifndef TALEWYN_DEMO_DIR
#error "the demo folder: TALEWYN_DEMO_DIR"
#endif

namespace DemoServer {

inline const QString Demo = QStringLiteral(TALEWYN_DEMO_DIR "/");

// A demo file as the repository keeps it (UTF-8, LF), by line.
inline QStringList demoLines(const QString& name)
{
    QFile file(Demo + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

// Every text file of the demo; each registered nick in passwords gets its password (the master's is
// also the server's own, line 2 of config.ini); places: the nicks that start elsewhere.
inline void layOut(const ServerProcess& server, const QMap<QString, QString>& passwords,
                   const QMap<QString, QString>& places = {})
{
    for (const QString& name : QDir(Demo).entryList(QDir::Files))
        server.writeFile(name, demoLines(name));
    QStringList registry = demoLines(QStringLiteral("cadastro.txt"));
    for (QString& row : registry) {
        QStringList fields = row.split(u',');
        if (fields.size() < 11 || !passwords.contains(fields[1]))
            continue;
        fields[2] = passwords[fields[1]];
        if (places.contains(fields[1]))
            fields[5] = places[fields[1]];
        row = fields.join(u',');
    }
    server.writeFile(QStringLiteral("cadastro.txt"), registry);
    QStringList config = demoLines(QStringLiteral("config.ini"));
    config[1] = passwords.value(config[0]);
    server.writeFile(QStringLiteral("config.ini"), config);
}

// The registry row of a nick in the server's file.
inline QStringList row(const ServerProcess& server, const QString& nick)
{
    for (const QString& line : server.readFile(server.programDir + QStringLiteral("cadastro.txt"))) {
        const QStringList fields = line.split(u',');
        if (fields.value(1) == nick)
            return fields;
    }
    return {};
}

}  // namespace DemoServer
