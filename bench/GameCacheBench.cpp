// The game-file cache against a hostile server: sixty "wav" messages, each naming another sound of
// 16 MiB less 1 KiB, which the client core fetches from a local web host into its cache. Prints
// how much the cache holds, in bytes and files, after each ten, and how long they took.
//   bench_game_cache [sounds, 60]
#include "ClientCoreHarness.h"

#include "QtHttpFetcher.h"
#include "TestHttpServer.h"
#include "TextCodec.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// What the program folder's game folders hold: bytes and files.
std::pair<qint64, int> cacheHolds(const QString& programDir)
{
    qint64 bytes = 0;
    int files = 0;
    QDirIterator it(programDir, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        QDirIterator inside(it.next(), QDir::Files | QDir::Hidden);
        while (inside.hasNext()) {
            bytes += QFileInfo(inside.next()).size();
            ++files;
        }
    }
    return {bytes, files};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int sounds = argc > 1 ? std::atoi(argv[1]) : 60;
    QTemporaryDir dir;
    const QString programDir = dir.path() + u'/';
    TestHttpServer web;
    ClientCoreHarness<FakeEndpoint, QtHttpFetcher> client(
        ClientOptions{QString(), testDeployment(web.base().chopped(1)), QString()}, programDir);
    client.udp.keep = false;
    ClientCore& core = *client.core;
    core.firstActivation();
    core.settings().Server = QStringLiteral("127.0.0.1");
    core.settings().Jogo = QStringLiteral("farol");
    core.settings().Url = web.base();
    core.transport().SendToServer(QStringLiteral("png:"));  // the server whose messages are heard

    const QByteArray sound(16 * 1024 * 1024 - 1024, 's');
    for (int k = 0; k < sounds; ++k)
        web.route("/farol/som" + QByteArray::number(k) + ".wav", {200, sound});
    QElapsedTimer clock;
    clock.start();
    for (int k = 0; k < sounds; ++k) {
        emit client.udp.datagramReceived(TextCodec::encode(QStringLiteral("u/#wav:som%1").arg(k)),
                                         QStringLiteral("127.0.0.1"), 8876);
        if ((k + 1) % 10 == 0 || k + 1 == sounds) {
            const auto [bytes, files] = cacheHolds(programDir);
            std::printf("after %2d sounds: the cache holds %.0f MiB in %d files (%.1f s)\n", k + 1,
                        bytes / 1048576.0, files, clock.elapsed() / 1000.0);
        }
    }
    return 0;
}
