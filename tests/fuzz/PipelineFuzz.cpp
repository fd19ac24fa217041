// The server's receive pipeline over a fake endpoint, a fake clock and the demo game: the input is
// a run of datagrams, each ended by a NUL byte. A datagram's first byte picks its source address
// (its two low bits: 127.0.0.2 to 127.0.0.5) and how many seconds pass before it arrives (the
// rest), so runs reach the day's roll-over and the limits of a minute; the other bytes are the
// datagram, at most the size a socket hands over. Every run starts from the same folder. (The
// files that the stop path writes have targets of their own.)
#include "FakeClock.h"
#include "FakeEndpoint.h"
#include "FakeSecretStore.h"
#include "Frames.h"
#include "FuzzInput.h"
#include "GameFolderBuilder.h"
#include "GameServer.h"
#include "LineFile.h"
#include "RecordingSink.h"
#include "ServerCommands.h"
#include "ServerSettings.h"
#include "TextCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <memory>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// The demo game as the server keeps it (Windows-1252, CR LF), with players who can log in: a
// principal master, a master of level 7 and a new player.
class DemoFolder {
public:
    QTemporaryDir dir;
    QString programDir = dir.path() + QStringLiteral("/programa/");
    QString logDir = dir.path() + QStringLiteral("/cwd/");

    DemoFolder()
    {
        QDir().mkpath(programDir);
        QDir().mkpath(logDir);
        const QDir demo(QStringLiteral(TALEWYN_DEMO_DIR));
        for (const QString& name : demo.entryList(QDir::Files)) {
            QFile file(demo.filePath(name));
            file.open(QIODevice::ReadOnly);
            QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            if (lines.last().isEmpty())
                lines.removeLast();
            pristine_.insert(name, TextCodec::encode(LineFile::joinLines(lines)));
        }
        pristine_.insert(QStringLiteral("cadastro.txt"),
                         TextCodec::encode(LineFile::joinLines(
                             GameFolderBuilder(programDir)
                                 .players({{.nick = "mestre",
                                            .password = "m",
                                            .level = "9",
                                            .atrib = QString(Atrib::MainMasterAtrib),
                                            .vida = "31/12/2099"},
                                           {.nick = "bia",
                                            .password = "b",
                                            .level = "7",
                                            .place = "jardim",
                                            .objects = "chave:",
                                            .atrib = RegistryRow::atribWithMask("****------"),
                                            .vida = "31/12/2099"},
                                           {.nick = "ana", .password = "a", .vida = "31/12/2099"}})
                                 .registryLines())));
        restore();
    }

    // Puts back every file a run changed, added or removed; the logs go. The server replaces a
    // file by renaming a new one over it, so a file whose inode and time are those of the last
    // restore is unchanged.
    void restore()
    {
        QHash<QString, QByteArray> missing = pristine_;
        for (const QString& name : namesIn(programDir)) {
            const QString path = programDir + name;
            const auto kept = stamps_.constFind(name);
            if (!pristine_.contains(name))
                QFile::remove(path);
            else if (kept != stamps_.cend() && *kept == stampOf(path))
                missing.remove(name);
        }
        for (auto it = missing.cbegin(); it != missing.cend(); ++it) {
            const QString path = programDir + it.key();
            QFile::remove(path);
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(it.value());
            file.close();
            stamps_.insert(it.key(), stampOf(path));
        }
        for (const QString& name : namesIn(logDir))
            QFile::remove(logDir + name);
    }

private:
    // The folder's entries but "." and "..": readdir is much quicker than QDir under the sanitizers.
    static QStringList namesIn(const QString& folder)
    {
        QStringList names;
        if (DIR* dir = ::opendir(QFile::encodeName(folder).constData())) {
            while (const dirent* entry = ::readdir(dir)) {
                const QByteArray name(entry->d_name);
                if (name != "." && name != "..")
                    names.append(QFile::decodeName(name));
            }
            ::closedir(dir);
        }
        return names;
    }

    static QByteArray stampOf(const QString& path)
    {
        struct stat info {};
        ::stat(QFile::encodeName(path).constData(), &info);
        return QByteArray::number(qulonglong(info.st_ino)) + ' ' + QByteArray::number(qlonglong(info.st_mtim.tv_sec)) +
               ' ' + QByteArray::number(qlonglong(info.st_mtim.tv_nsec)) + ' ' +
               QByteArray::number(qlonglong(info.st_size));
    }

    QHash<QString, QByteArray> pristine_;
    QHash<QString, QByteArray> stamps_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);  // the registry's save timer needs a thread with events
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static DemoFolder folder;

    ServerSettings settings;
    FakeEndpoint udp;
    udp.keep = false;
    FakeClock clock;
    clock.time = QDateTime(QDate(2024, 3, 10), QTime(23, 58, 0));
    RecordingSink sink;
    FakeSecretStore secrets;
    auto server = std::make_unique<GameServer>(folder.programDir, folder.logDir, settings, udp, clock, sink, secrets);
    registerServerCommands(*server);
    server->dayLog().logSent = true;
    server->openDayLog();
    server->firstActivation();

    const QByteArray input = FuzzInput::bytes(data, size);
    for (const QByteArray& chunk : input.split('\0')) {
        if (chunk.isEmpty())
            continue;
        const auto head = static_cast<unsigned char>(chunk[0]);
        clock.time = clock.time.addSecs(head >> 2);
        const QString source = QStringLiteral("127.0.0.") + QString::number(2 + (head & 3));
        server->UDP1DataReceived(chunk.mid(1, Frames::DatagramLimit), source);
    }

    server.reset();
    folder.restore();
    return 0;
}
