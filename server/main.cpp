// talewynhost without its window: loads config.ini and the registry from the program's folder,
// serves the game socket on port 8876, and saves both when stopped by SIGINT or SIGTERM.
#include "OperatorSink.h"
#include "ServerHost.h"
#include "StopSignals.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

class ConsoleSink final : public OperatorSink {
public:
    void showStatus(const QString& text) override { print(stdout, text); }
    void showError(const QString& text) override { print(stderr, text); }

private:
    static void print(FILE* stream, const QString& text)
    {
        std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
        std::fflush(stream);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ConsoleSink sink;
    ServerHost host(ServerHost::executableFolder(), ServerHost::currentFolder(), sink);
    host.create();

    QString error;
    if (!host.activate(&error)) {
        // Another server may be running on this folder: leave its files alone.
        sink.showError(error);
        return 1;
    }
    sink.showStatus(QStringLiteral("Servidor pronto na porta %1.").arg(GameServer::ServerPort));

    StopSignals stops;
    QObject::connect(&stops, &StopSignals::stopRequested, &app, &QCoreApplication::quit);
    const int code = app.exec();
    host.shutdown();
    return code;
}
