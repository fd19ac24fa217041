// The reader's web view against pages of one long word: the seconds from navigating to a local
// page to the page laid out and painted, for words of 200 KB, 1 MiB and 4 MiB (less what wraps
// it: a page is at most WebView::MaxBytes), as HTML and as plain text, and for the kinds of word a
// hostile page may try instead: a word in thousands of bold pieces (beside words of four letters
// in as many pieces, which cost nearly as much: the formats' cost), blanks that <nobr> keeps from
// breaking, blanks hidden in titles between the pieces of a word, and one line of <pre>.
// With --unbounded the same pages go also to a bare QTextBrowser, as the view took them before
// its pages were bounded (the 4 MiB word then takes twenty minutes or more).
//
//   bench_long_word [--unbounded] [kib...]   (default 200, 1024 and 4096)
#include "WebView.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

struct Kind {
    const char* name;
    const char* file;  // .htm or .txt
    // The page's text, about that many bytes, at most the view's page bound.
    std::function<QByteArray(qsizetype)> page;
};

QByteArray html(const QByteArray& body)
{
    return "<html><body><p>" + body + "</p></body></html>";
}

// The body of a page of at most size bytes, pieces repeated.
QByteArray repeated(const QByteArray& piece, qsizetype size)
{
    const qsizetype room = std::min<qsizetype>(size, WebView::MaxBytes - 64);
    return piece.repeated(int(room / piece.size()));
}

QByteArray letters(qsizetype size)
{
    return repeated("abcdefghijklmnopqrstuvwxyz", size);
}

const Kind Kinds[] = {
    {"one word", "a.htm", [](qsizetype size) { return html(letters(size)); }},
    {"one word, plain text", "a.txt", [](qsizetype size) { return letters(size); }},
    {"one word in bold pieces", "a.htm", [](qsizetype size) { return html(repeated("ab<b>cd</b>", size)); }},
    {"words in bold pieces", "a.htm", [](qsizetype size) { return html(repeated("ab<b>cd</b> ", size)); }},
    {"words in <nobr>", "a.htm", [](qsizetype size) { return html("<nobr>" + repeated("abcd ", size)); }},
    {"blanks hidden in titles", "a.htm",
     [](qsizetype size) { return html(repeated("abcdefgh<title><br></title>a b<i></i>", size)); }},
    {"one line of <pre>", "a.htm",
     [](qsizetype size) { return "<html><body><pre>" + repeated("abcd ", size) + "</pre></body></html>"; }},
};

double seconds(const std::function<void()>& show, const std::function<bool()>& busy)
{
    QElapsedTimer clock;
    clock.start();
    show();
    while (busy())
        QTest::qWait(1);
    return double(clock.elapsed()) / 1000.0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool unbounded = false;
    QList<qsizetype> sizes;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--unbounded")
            unbounded = true;
        else
            sizes << qsizetype(std::atol(argv[i])) * 1024;
    }
    if (sizes.isEmpty())
        sizes = {200 * 1024, 1024 * 1024, 4 * 1024 * 1024};

    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    for (const Kind& kind : Kinds) {
        for (const qsizetype size : sizes) {
            const QByteArray page = kind.page(size);
            QFile file(folder + kind.file);
            if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size())
                return 1;
            file.close();

            WebView view;
            view.resize(553, 425);
            view.show();
            QTest::qWait(20);
            const double bounded =
                seconds([&] { view.navigateLocal(folder, kind.file); },
                        [&] {
                            if (view.loading() || view.document()->isEmpty())
                                return true;
                            view.document()->documentLayout()->documentSize();  // the whole layout
                            view.repaint();
                            return false;
                        });
            std::printf("%-26s %7.0f KB: view %6.2f s", kind.name, double(page.size()) / 1000.0, bounded);
            if (unbounded) {
                QTextBrowser bare;
                bare.resize(553, 425);
                bare.show();
                QTest::qWait(20);
                const QString text = QString::fromLatin1(page);
                const double before = seconds(
                    [&] {
                        if (QByteArray(kind.file).endsWith(".txt"))
                            bare.setPlainText(text);
                        else
                            bare.setHtml(text);
                        bare.document()->documentLayout()->documentSize();
                        bare.repaint();
                    },
                    [] { return false; });
                std::printf(", unbounded %8.2f s", before);
            }
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    return 0;
}
