// 20,000 chat lines into a shown chat view, as a long evening of play adds them: microseconds per
// line for each thousand, and the last thousand against the first (goal: a ratio under 2, so a
// long run does not slow the chat down). Runs offscreen unless a platform is set.
#include "ChatLog.h"
#include "ChatView.h"
#include "Fonts.h"
#include "GamePage.h"
#include "ServerLink.h"
#include "StatusSink.h"
#include "TextHolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextEdit>

#include <cstdio>

namespace {

// The chat sends only for rules with a header "1", which this run has none of.
struct NoServer final : ServerLink {
    bool SendToServer(const QString&) override { return false; }
};
struct NoStatus final : StatusSink {
    void ShowStatus(int, const QString&) override {}
    void showText(const QString&) override {}
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fonts::installSubstitutes();

    TextHolder regras;
    NoServer server;
    NoStatus status;
    ChatLog log(regras, server, status);
    GamePage page;
    ChatView view(page, log);
    page.resize(504, 331);
    page.show();

    constexpr int Lines = 20000;
    constexpr int Block = 1000;
    double first = 0;
    double last = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= Lines; ++i) {
        log.AddChatLine(ChatColours::Black,
                        QStringLiteral("Jogador%1: a mensagem número %1, longa o bastante para quebrar a linha "
                                       "na largura da vista do chat")
                            .arg(i % 7));
        // The view is drawn as the event loop would between datagrams.
        QCoreApplication::processEvents();
        if (i % Block == 0) {
            const double perLine = static_cast<double>(clock.nsecsElapsed()) / 1000.0 / Block;
            std::printf("lines %5d-%5d: %8.1f us per line\n", i - Block + 1, i, perLine);
            if (i == Block)
                first = perLine;
            last = perLine;
            clock.restart();
        }
    }
    std::printf("first 1000: %.1f us, last 1000: %.1f us, ratio %.2f (goal: under 2)\n", first, last,
                last / first);
    return 0;
}
