// Chat lines into a shown chat view, as a long evening of play adds them: microseconds per line
// for each thousand, and the last thousand against the first (goal: a ratio under 2, so a long run
// does not slow the chat down). With a count and a size, lines of that many bytes come as a
// server's "msg" does, the way a server that sends without end would: the figures then also give
// the memory the process holds (goal: under 300 MB for 150,000 lines of 2,000 bytes) and what the
// chat keeps. Runs offscreen unless a platform is set.
// A third number breaks each line that often (1: a line of line breaks alone, as many paragraphs
// as a datagram can hold).
//     bench_chat_view [lines, 20000] [bytes a line] [characters between line breaks]
#include "ChatLog.h"
#include "ChatView.h"
#include "Fonts.h"
#include "GamePage.h"
#include "ServerLink.h"
#include "StatusSink.h"
#include "TextHolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The chat sends only for rules with a header "1", which this run has none of.
struct NoServer final : ServerLink {
    bool SendToServer(const QString&) override { return false; }
};
struct NoStatus final : StatusSink {
    void ShowStatus(int, const QString&) override {}
    void showText(const QString&) override {}
};

// The process's resident memory now and at its peak, in MB.
std::pair<double, double> memoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {0, 0};
    const QString text = QString::fromLatin1(status.readAll());
    const auto field = [&text](const char* name) {
        const QRegularExpression line(QStringLiteral("%1:\\s+(\\d+) kB").arg(QLatin1String(name)));
        return line.match(text).captured(1).toDouble() / 1024.0;
    };
    return {field("VmRSS"), field("VmHWM")};
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fonts::installSubstitutes();
    const int lines = argc > 1 ? std::max(1000, atoi(argv[1])) : 20000;
    const int size = argc > 2 ? std::clamp(atoi(argv[2]), 10, 2040) : 0;
    const int breakEvery = argc > 3 ? std::max(1, atoi(argv[3])) : 0;

    TextHolder regras;
    NoServer server;
    NoStatus status;
    ChatLog log(regras, server, status);
    GamePage page;
    ChatView view(page, log);
    page.resize(504, 331);
    page.show();
    QCoreApplication::processEvents();
    const double startRss = memoryMb().first;
    std::printf("start: %.0f MB\n", startRss);
    std::fflush(stdout);

    const int block = std::max(1000, lines / 20);
    double first = 0;
    double last = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= lines; ++i) {
        if (size == 0) {
            log.AddChatLine(ChatColours::Black,
                            QStringLiteral("Jogador%1: a mensagem número %1, longa o bastante para quebrar a "
                                           "linha na largura da vista do chat")
                                .arg(i % 7));
        } else {
            // Words of five letters and a blank, as a flood of text would break into lines.
            QString text = QStringLiteral("Jogador%1: ").arg(i % 7);
            while (text.size() < size)
                text += breakEvery > 0 && text.size() % breakEvery == 0
                            ? QChar(u'\r')
                            : QStringLiteral("abcde ").at(text.size() % 6);
            log.handleMsg(text);
        }
        // The view is drawn as the event loop would between datagrams.
        QCoreApplication::processEvents();
        if (i % block == 0) {
            const double perLine = static_cast<double>(clock.nsecsElapsed()) / 1000.0 / block;
            const auto [rss, peak] = memoryMb();
            std::printf(
                "lines %6d-%6d: %8.1f us per line, %6.0f MB (peak %.0f MB), the chat keeps %lld paragraphs, "
                "%.1f MB\n",
                i - block + 1, i, perLine, rss, peak, static_cast<long long>(log.paragraphs().size()),
                static_cast<double>(log.bytes()) / 1024.0 / 1024.0);
            std::fflush(stdout);
            if (i == block)
                first = perLine;
            last = perLine;
            clock.restart();
        }
    }
    std::printf("first %d: %.1f us, last %d: %.1f us, ratio %.2f (goal: under 2)\n", block, first, block,
                last, last / first);
    std::printf("peak memory: %.0f MB (goal: under 300 MB)\n", memoryMb().second);
    return 0;
}
