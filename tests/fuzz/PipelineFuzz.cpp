// The server's receive pipeline over a fake endpoint, a fake clock and the demo game: the input is
// a run of datagrams, each ended by a NUL byte. A datagram's first byte picks its source address
// (its two low bits: 127.0.0.2 to 127.0.0.5) and how many seconds pass before it arrives (the
// rest), so runs reach the day's roll-over and the limits of a minute; the other bytes are the
// datagram, at most the size a socket hands over. (The files that the stop path writes have
// targets of their own.)
//
// One server serves every input. After each, the folder gets back the demo's files and the server
// forgets its session, then starts as the program starts it (the day log opened, the first
// activation); so every input starts from the same folder and the same server, and what a run
// allocates is freed within it, as the leak check between inputs expects. With
// TALEWYN_FUZZ_CHECK=1 in the environment each input also runs on a server made for it alone,
// and both must send, tell, keep and write the same: tools/fuzz.sh checks the seeds so.
#include "FakeClock.h"
#include "FakeEndpoint.h"
#include "FakeSecretStore.h"
#include "Frames.h"
#include "FuzzFolder.h"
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

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The demo game as the server keeps it (Windows-1252, CR LF), with players who can log in: a
// principal master, a master of level 7 and a new player. Its files lie in a folder of their own,
// and the program folder holds links to them: the server replaces a file by renaming a new one
// over it, never writing one in place, so an entry that still is the demo file's link holds the
// demo's text, and one link puts back a file that a run replaced or removed.
class DemoFolder {
public:
    QTemporaryDir dir;
    QString programDir = dir.path() + QStringLiteral("/programa/");
    QString logDir = dir.path() + QStringLiteral("/cwd/");

    DemoFolder()
    {
        QDir().mkpath(demoDir_);
        QDir().mkpath(programDir);
        QDir().mkpath(logDir);
        QHash<QByteArray, QByteArray> texts;
        const QDir demo(QStringLiteral(TALEWYN_DEMO_DIR));
        for (const QString& name : demo.entryList(QDir::Files)) {
            QFile file(demo.filePath(name));
            file.open(QIODevice::ReadOnly);
            QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            if (lines.last().isEmpty())
                lines.removeLast();
            texts.insert(QFile::encodeName(name), TextCodec::encode(LineFile::joinLines(lines)));
        }
        texts.insert("cadastro.txt",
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
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            QFile file(QFile::decodeName(demoPath_ + it.key()));
            if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
                std::abort();
        }
        for (const FuzzFolder::Entry& entry : FuzzFolder::entries(demoPath_)) {
            byName_.insert(entry.name, files_.size());
            files_.push_back({entry.name, entry.inode, texts.value(entry.name)});
        }
        restore();
    }

    // Links back every demo file that a run replaced or removed and removes what a run added; the
    // logs go.
    void restore()
    {
        std::vector<bool> kept(files_.size());
        for (const FuzzFolder::Entry& entry : FuzzFolder::entries(programPath_)) {
            const size_t index = byName_.value(entry.name, files_.size());
            if (index < files_.size() && files_[index].inode == entry.inode && !entry.folder)
                kept[index] = true;
            else
                FuzzFolder::remove(programPath_, entry);
        }
        for (size_t i = 0; i < files_.size(); ++i) {
            const QByteArray& name = files_[i].name;
            if (!kept[i] && ::link((demoPath_ + name).constData(), (programPath_ + name).constData()) != 0) {
                std::perror("fuzz_pipeline: cannot link a demo file into the program folder");
                std::abort();
            }
        }
        FuzzFolder::empty(logPath_);
        guardOne();
    }

    // Whether every demo file still holds its text, read whole: for the checks.
    bool demoIntact() const
    {
        const QMap<QByteArray, QByteArray> now = FuzzFolder::contents(demoPath_);
        if (size_t(now.size()) != files_.size())
            return false;
        for (const DemoFile& file : files_) {
            if (now.value(file.name) != file.text)
                return false;
        }
        return true;
    }

private:
    struct DemoFile {
        QByteArray name;
        ino_t inode = 0;
        QByteArray text;
    };

    // A write in place would change the demo file itself and every later run with it: one file is
    // read back at each restore, in turn, and a change stops the target.
    void guardOne()
    {
        const DemoFile& demo = files_[next_++ % files_.size()];
        QFile file(QFile::decodeName(demoPath_ + demo.name));
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != demo.text) {
            std::fprintf(stderr, "fuzz_pipeline: the demo file %s was written in place; the restore between "
                                 "inputs relies on files being replaced\n",
                         demo.name.constData());
            std::abort();
        }
    }

    QString demoDir_ = dir.path() + QStringLiteral("/demo/");
    QByteArray demoPath_ = QFile::encodeName(demoDir_);
    QByteArray programPath_ = QFile::encodeName(programDir);
    QByteArray logPath_ = QFile::encodeName(logDir);
    std::vector<DemoFile> files_;
    QHash<QByteArray, size_t> byName_;
    size_t next_ = 0;
};

// What a run leaves that a later one could see or a crash depend on: for the checks.
struct Outcome {
    std::vector<SentDatagram> sent;
    QStringList statuses;
    QStringList errors;
    std::vector<PlayerRecord> rows;
    QString registers;
    QMap<QByteArray, QByteArray> program;
    QMap<QByteArray, QByteArray> logs;

    bool operator==(const Outcome& other) const
    {
        auto sameSent = [](const SentDatagram& a, const SentDatagram& b) {
            return a.host == b.host && a.port == b.port && a.text == b.text;
        };
        return std::equal(sent.begin(), sent.end(), other.sent.begin(), other.sent.end(), sameSent) &&
               statuses == other.statuses && errors == other.errors && rows == other.rows &&
               registers == other.registers && program == other.program && logs == other.logs;
    }
};

// A server over the demo folder with the fakes it reaches the world through.
struct ServerWorld {
    DemoFolder& folder;
    ServerSettings settings;
    FakeEndpoint udp;
    FakeClock clock;
    RecordingSink sink;
    FakeSecretStore secrets;
    GameServer server{folder.programDir, folder.logDir, settings, udp, clock, sink, secrets};

    explicit ServerWorld(DemoFolder& demo) : folder(demo)
    {
        registerServerCommands(server.commands(), server);
    }

    // The start of a session, on a restored folder.
    void start(bool keep)
    {
        server.forgetSession();
        // Assigned anew rather than cleared, so that their memory goes as well: the leak check
        // between inputs counts the allocations of a run, and one left over starts it.
        settings = ServerSettings();
        udp.sent = {};
        udp.sentCount = 0;
        udp.keep = keep;
        clock.time = QDateTime(QDate(2024, 3, 10), QTime(23, 58, 0));
        sink.statuses = {};
        sink.errors = {};
        server.dayLog().setLogSent(true);
        server.openDayLog();
        server.firstActivation();
    }

    void run(const QByteArray& input)
    {
        for (const QByteArray& chunk : input.split('\0')) {
            if (chunk.isEmpty())
                continue;
            const auto head = static_cast<unsigned char>(chunk[0]);
            clock.time = clock.time.addSecs(head >> 2);
            const QString source = QStringLiteral("127.0.0.") + QString::number(2 + (head & 3));
            server.UDP1DataReceived(chunk.mid(1, Frames::DatagramLimit), source);
            server.finishTurn();
        }
        // A checkpoint's thread has ended, and the lines of the run reach the file.
        server.registry().waitForCheckpoint();
        server.dayLog().close();
    }

    Outcome outcome()
    {
        Outcome o{udp.sent, sink.statuses, sink.errors, {}, server.registers().payload(), {}, {}};
        for (int r = 0; r < server.registry().RegistryCount(); ++r)
            o.rows.push_back(server.registry().row(r));
        o.program = FuzzFolder::contents(QFile::encodeName(folder.programDir));
        o.logs = FuzzFolder::contents(QFile::encodeName(folder.logDir));
        return o;
    }
};

bool checking()
{
    static const bool on = qEnvironmentVariableIntValue("TALEWYN_FUZZ_CHECK") == 1;
    return on;
}

DemoFolder* folder = nullptr;
ServerWorld* world = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);  // the server's timers need a thread with events
    static DemoFolder demo;
    static ServerWorld server(demo);
    folder = &demo;
    world = &server;
    world->start(checking());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = FuzzInput::bytes(data, size);
    world->run(input);
    if (checking()) {
        // The same input on a server made for it alone, over the same folder, restored.
        const Outcome reused = world->outcome();
        folder->restore();
        if (!folder->demoIntact()) {
            std::fprintf(stderr, "fuzz_pipeline: a run changed a demo file in place\n");
            std::abort();
        }
        auto fresh = std::make_unique<ServerWorld>(*folder);
        fresh->start(true);
        fresh->run(input);
        if (!(fresh->outcome() == reused)) {
            std::fprintf(stderr, "fuzz_pipeline: this input runs otherwise on the server that ran the inputs "
                                 "before it than on a new server: the reset between inputs left something\n");
            std::abort();
        }
    }
    folder->restore();
    world->start(checking());
    return 0;
}
