// Decoding one scene picture (502 x 237, the size of Tela) with the JPEG layer.
#include "JpegDecoder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// A picture with gradients and some noise, so that it compresses like a photograph rather than
// like a flat colour. Made with Qt's own writer: only the decoding is measured.
QByteArray scenePicture()
{
    QImage image(502, 237, QImage::Format_RGB32);
    QRandomGenerator noise(1234);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(noise.bounded(40));
            image.setPixel(x, y, qRgb((x / 2 + n) % 256, (y + n) % 256, (x + y) / 3 % 256));
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

void DecodeScenePicture(benchmark::State& state)
{
    const QByteArray bytes = scenePicture();
    if (!JpegDecoder::decode(bytes).ok()) {
        state.SkipWithError("the sample picture does not decode");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(JpegDecoder::decode(bytes));
    state.counters["jpeg_bytes"] = double(bytes.size());
}
BENCHMARK(DecodeScenePicture)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);  // Qt finds its image writers through the application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
