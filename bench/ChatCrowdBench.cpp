// Twenty players chatting in one place, over real UDP against the built server: each player is a
// whole client core (transport, receive dispatcher, chat log) on a loopback address of its own,
// and each says one line a second, the players spread over the second. Prints how many of the
// lines reached every player (the sender's own copy included) and how long the deliveries took,
// the slowest among them.
//     bench_chat_crowd [seconds, 10] [players, 20]
// Binds the fixed ports: run it inside a network namespace of its own (netiso).
#include "CoreOnLoopback.h"

#include "ChatInput.h"
#include "ChatLog.h"
#include "Connection.h"
#include "GameFolderBuilder.h"
#include "ServerProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

QString address(int player)
{
    return QStringLiteral("127.0.0.%1").arg(10 + player);
}

void waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The server's window needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int count = argc > 2 ? std::clamp(atoi(argv[2]), 2, 200) : 20;

    QStringList addresses;
    for (int i = 0; i < count; ++i)
        addresses << address(i);
    if (!ServerProcess::waitForFreePorts(addresses + QStringList{"127.0.0.250"}, 10)) {
        std::fprintf(stderr, "the fixed ports are taken (run inside netiso)\n");
        return 1;
    }
    ServerProcess server;
    GameFolderBuilder(server.programDir)
        .config()
        .registry()
        .rules({"0", "Seja gentil."})
        .element("hall", {"hall.jpg", "", "", "5"})
        .write();
    if (!server.start(QStringLiteral(TALEWYNHOST_PATH))) {
        std::fprintf(stderr, "the server did not start: %s\n", server.output.constData());
        return 1;
    }

    // Every player enters the hall; the server registers each at its first datagram.
    std::vector<std::unique_ptr<CoreOnLoopback>> players;
    for (int i = 0; i < count; ++i) {
        players.push_back(std::make_unique<CoreOnLoopback>(address(i)));
        ClientCore& core = players.back()->core;
        core.firstActivation();
        players.back()->settle(QStringLiteral("p%1").arg(i), QStringLiteral("pw"));
        core.connection().connectOrDisconnect();
        waitUntil([&] { return core.player().connected; }, 3000);
        if (!core.player().connected) {
            std::fprintf(stderr, "player %d did not enter the game: %s\n", i,
                         qPrintable(core.status().text()));
            return 1;
        }
    }

    // A line's text names it; its send moment and the deliveries it got.
    QElapsedTimer clock;
    clock.start();
    QHash<QString, qint64> sentAt;
    std::vector<qint64> delays;  // microseconds
    QHash<QString, int> reached;
    for (auto& player : players) {
        ChatLog& log = player->core.chatLog();
        QObject::connect(&log, &ChatLog::paragraphsAdded, [&, logged = &log](qsizetype first) {
            const qint64 now = clock.nsecsElapsed() / 1000;
            for (qsizetype i = first; i < logged->paragraphs().size(); ++i) {
                const QString& text = logged->paragraphs()[i].text;
                const auto sent = sentAt.constFind(text);
                if (sent == sentAt.constEnd())
                    continue;
                delays.push_back(now - *sent);
                ++reached[text];
            }
        });
    }

    const int lines = seconds * count;
    int said = 0;
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    pace.setInterval(1000 / count);
    QObject::connect(&pace, &QTimer::timeout, [&] {
        if (said == lines) {
            pace.stop();
            return;
        }
        const int speaker = said % count;
        const QString text = QStringLiteral("linha %1 de p%2").arg(said).arg(speaker);
        sentAt.insert(text, clock.nsecsElapsed() / 1000);
        players[size_t(speaker)]->core.chatInput().keyPressed(Qt::Key_Return, false, text);
        ++said;
    });
    pace.start();
    waitUntil([&] { return said == lines && qsizetype(delays.size()) == qsizetype(lines) * count; },
              seconds * 1000 + 5000);

    std::sort(delays.begin(), delays.end());
    int whole = 0;
    for (const int n : reached)
        whole += n == count ? 1 : 0;
    const auto at = [&](double share) {
        return delays.empty() ? 0.0 : double(delays[size_t(share * double(delays.size() - 1))]) / 1000.0;
    };
    std::printf("players: %d in one place, %d s, one line a second each\n", count, seconds);
    std::printf("lines said: %d; reached every player: %d; deliveries: %zu of %lld\n", said, whole,
                delays.size(), qlonglong(lines) * count);
    std::printf("delivery ms: median %.3f, 99%% %.3f, slowest %.3f\n", at(0.5), at(0.99),
                delays.empty() ? 0.0 : double(delays.back()) / 1000.0);
    return whole == lines ? 0 : 2;
}
