// The child of the crash test: the client core over its program folder, saving its files and
// fetching the game's files again and again until it is killed.
//   client_save_loop <program folder> <web base>          round after round: the three data files
//                                                          saved, every cached game file made
//                                                          stale and fetched anew
//   client_save_loop <program folder> <web base> start     the next start: the first activation,
//                                                          then the end
#include "ClientCoreHarness.h"
#include "CrashRounds.h"
#include "QtHttpFetcher.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString programDir = QString::fromLocal8Bit(argv[1]);
    const QString web = QString::fromLocal8Bit(argv[2]);

    ClientCoreHarness<FakeEndpoint, QtHttpFetcher> client(
        ClientOptions{QString(), Deployment{web.chopped(1), {}, {}, QStringLiteral("localhost")}, QString()},
        programDir);
    client.udp.keep = false;
    ClientCore& core = *client.core;
    core.guard().setErrorBox([](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
    core.firstActivation();
    if (argc > 3)
        return 0;

    ClientSettings& settings = core.settings();
    settings.Jogo = QStringLiteral("farol");
    settings.Url = web;
    QString stale;
    for (const CrashRounds::GameFile& file : CrashRounds::gameFiles())
        stale += file.name + QStringLiteral("\r\n2147483647\r\n");
    for (int round = 0;; ++round) {
        settings.Nick = CrashRounds::nick(round);
        settings.Senha = CrashRounds::password(round);
        settings.Server = CrashRounds::server(round);
        core.lists().Jogadores.setLines(CrashRounds::jogadores(round));
        core.lists().Jogos.setLines(CrashRounds::jogos(round));
        for (const QString& failure : core.files().save()) {
            std::fprintf(stderr, "%s\n", qPrintable(failure));
            return 1;
        }
        core.cache().handleExc(stale);
        for (const CrashRounds::GameFile& file : CrashRounds::gameFiles()) {
            if (!core.cache().EnsureGameFile(core.cache().gameFileCache(), file.name))
                return 1;
        }
    }
}
