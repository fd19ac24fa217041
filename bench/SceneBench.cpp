// The scene: a cached position (a 502 x 237 JPEG background, 15 link pictures) and its five
// objects shown from their "pos" and "obp" datagrams, in the window offscreen. Goal: under 5 ms a
// show.
#include "ClientCore.h"
#include "ClientHost.h"
#include "ClientWindow.h"
#include "LineFile.h"
#include "TextCodec.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString text(const QStringList& lines)
{
    return LineFile::joinLines(lines);
}

// The program folder holds jogo.ini and a cache folder with every picture the datagrams name. Each
// iteration hands one "pos" and five "obp" datagrams straight to the dispatcher, so no network
// time is measured.
void ShowACachedPosition(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString programDir = dir.path() + QStringLiteral("/");
    LineFile::write(programDir + "jogo.ini",
                    {"visitante", "segredo", "127.0.0.1", "", "80", " ", "farol", "127.0.0.1:1/"});
    // The pictures go into this cache folder so the position finds them cached and nothing is
    // downloaded while timing.
    const QString cache = programDir + "farol/";
    QDir().mkpath(cache);
    QImage background(502, 237, QImage::Format_RGB32);
    QPainter painter(&background);
    // painter.end() must come before the save so that the painting is finished when the image is
    // written.
    painter.fillRect(background.rect(), QLinearGradient(0, 0, 502, 237));
    painter.end();
    background.save(cache + "fundo.jpg", "JPG", 88);
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(QColor(30, 120, 60));
    // One picture under two names: obj.bmp for the objects, link.bmp for every link line.
    picture.save(cache + "obj.bmp", "BMP");
    picture.save(cache + "link.bmp", "BMP");

    QStringList position{"fundo.jpg", "a:b:c:d:e:", "", "*mestre"};
    // The numbers are zero-padded to three digits: i = 0 gives "000 010 030 050", i = 14 gives
    // "420 010 450 050".
    for (int i = 0; i < 15; ++i)
        position << QStringLiteral("%1 010 %2 050 3 2 lugar link.bmp Para lá")
                        .arg(i * 30, 3, 10, QChar(u'0'))
                        .arg(i * 30 + 30, 3, 10, QChar(u'0'));
    // Encoded once, outside the timed loop, so encoding is not measured.
    const QByteArray pos = TextCodec::encode("u/#pos:" + text(position));
    const QByteArray obp = TextCodec::encode(
        "u/#obp:" + text({"obj.bmp", "Um objeto", "", "0", "", "", "", "", "*mestre", "obj"}));

    ClientHost::Options options;
    options.bindAddress = QStringLiteral("127.0.0.1");
    options.keyFile = dir.path() + QStringLiteral("/senhas.key");
    ClientHost host(programDir, options);
    ClientWindow window(host.core());
    window.show();
    // Events are processed for up to 5 ms a pass until the window reports itself activated.
    while (!window.activated())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ClientCore& core = host.core();
    core.transport().SendToServer("png:");  // the server at 127.0.0.1 is heard from now on
    for (auto _ : state) {
        core.dispatcher().UDP1DataReceived(pos, "127.0.0.1", 8876);
        for (int i = 0; i < 5; ++i)
            core.dispatcher().UDP1DataReceived(obp, "127.0.0.1", 8876);
    }
    // 200 is five times the 40-pixel width of obj.bmp, one for each obp datagram sent per
    // iteration.
    if (core.strips().objPosWidth() != 200)
        state.SkipWithError("the objects were not shown");
}
BENCHMARK(ShowACachedPosition)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is built, since the platform is read when it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
