/*
 * Provides the drawing and output steps the generated pictures go through: painting helpers for
 * bevels, grooves, rivets and frame slabs, then flattenOnKey to make a transparent canvas opaque
 * against the key colour, toPalette to reduce it to an 8-bit palette by median cut, and save or
 * saveJpeg to write it. The painting helpers save and restore any QPainter state they change,
 * except rivet, which leaves its pen and brush set. Flattening must come before toPalette, which
 * reads only RGB and ignores alpha.
 */
#include "Paint.h"

#include "Fonts.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace Paint {

// Qt leaves a new QImage's pixels undefined, so the fill is needed for untouched areas to read as
// transparent later.
QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage flattenOnKey(const QImage& argb)
{
    // Converting first lets the loop read every pixel as a non-premultiplied QRgb, whatever format
    // the caller passed.
    const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = in[x];
            // Alpha 127 becomes the key, while alpha 128 keeps its colour with the alpha dropped,
            // so half-covered antialiased edges stay visible rather than pink.
            line[x] = qAlpha(c) < 128 ? Key.rgb() : qRgb(qRed(c), qGreen(c), qBlue(c));
        }
    }
    return out;
}

namespace {

// A median-cut cell: the pixels it holds (duplicates included), the spread of its widest channel,
// and which channel that is (0 red, 1 green, 2 blue).
struct Box {
    std::vector<QRgb> colours;
    int range = 0;
    int channel = 0;
};

int channelOf(QRgb c, int channel)
{
    return channel == 0 ? qRed(c) : channel == 1 ? qGreen(c) : qBlue(c);
}

// Finds the per-channel minimum and maximum and records the largest spread; ties go to the lower
// channel because the test is strict. An empty box keeps range -1.
void measure(Box& box)
{
    int lo[3] = {255, 255, 255};
    int hi[3] = {0, 0, 0};
    for (const QRgb c : box.colours) {
        for (int ch = 0; ch < 3; ++ch) {
            lo[ch] = std::min(lo[ch], channelOf(c, ch));
            hi[ch] = std::max(hi[ch], channelOf(c, ch));
        }
    }
    box.range = -1;
    for (int ch = 0; ch < 3; ++ch) {
        if (hi[ch] - lo[ch] > box.range) {
            box.range = hi[ch] - lo[ch];
            box.channel = ch;
        }
    }
}

}  // namespace

QImage toPalette(const QImage& opaque, const std::vector<QColor>& exact)
{
    const QImage src = opaque.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> colours;
    colours.reserve(static_cast<size_t>(src.width()) * static_cast<size_t>(src.height()));
    for (int y = 0; y < src.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            // Forcing alpha to 255 makes the comparison with QColor::rgb(), which is opaque,
            // exact.
            const QRgb c = line[x] | 0xFF000000;
            // Pixels already in exact are left out of the cut so no palette slot is spent on them.
            const bool reserved =
                std::any_of(exact.begin(), exact.end(), [c](const QColor& e) { return e.rgb() == c; });
            if (!reserved)
                colours.push_back(c);
        }
    }
    // Median cut: split the box with the widest channel range at its median until the palette
    // is full. Every pixel counts, so large areas get the finer shades.
    const int wanted = 256 - static_cast<int>(exact.size());
    std::vector<Box> boxes;
    if (!colours.empty()) {
        boxes.push_back(Box{std::move(colours)});
        measure(boxes.back());
    }
    // wanted caps the table at 256 entries with the exact colours included.
    while (static_cast<int>(boxes.size()) < wanted) {
        auto widest = std::max_element(boxes.begin(), boxes.end(),
                                       [](const Box& a, const Box& b) { return a.range < b.range; });
        // Stops when no box can be split: either there are no colours at all or every box holds a
        // single colour, since a range of 0 means all its pixels are equal.
        if (widest == boxes.end() || widest->range <= 0)
            break;
        Box& box = *widest;
        const int ch = box.channel;
        std::sort(box.colours.begin(), box.colours.end(),
                  [ch](QRgb a, QRgb b) { return channelOf(a, ch) < channelOf(b, ch); });
        // Splitting at size/2 keeps both halves non-empty, because a box with range above 0 has at
        // least two pixels; five pixels give a lower box of two and an upper box of three. No box
        // is ever empty, so the division below never sees n = 0.
        const auto middle = box.colours.begin() + static_cast<std::ptrdiff_t>(box.colours.size() / 2);
        Box upper{std::vector<QRgb>(middle, box.colours.end())};
        // The reference box is still valid here because push_back, which may move the vector,
        // comes only after both measures.
        box.colours.erase(middle, box.colours.end());
        measure(box);
        measure(upper);
        boxes.push_back(std::move(upper));
    }
    QList<QRgb> table;
    for (const QColor& e : exact)
        table.push_back(e.rgb());
    for (const Box& box : boxes) {
        long long sum[3] = {0, 0, 0};
        for (const QRgb c : box.colours) {
            sum[0] += qRed(c);
            sum[1] += qGreen(c);
            sum[2] += qBlue(c);
        }
        const auto n = static_cast<long long>(box.colours.size());
        const QRgb mean =
            qRgb(static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n));
        // Two boxes can average to the same colour; the duplicate is dropped, so the table can end
        // up shorter than 256.
        if (!table.contains(mean))
            table.push_back(mean);
    }
    // Each pixel is mapped to a table entry without dithering, so flat areas such as the panel
    // stay one index.
    return src.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
}

void bevel(QPainter& p, const QRect& rect, const QColor& light, const QColor& dark, int width, bool sunken)
{
    // A sunken bevel just swaps the two colours.
    const QColor topLeft = sunken ? dark : light;
    const QColor bottomRight = sunken ? light : dark;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Ring i is inset by i pixels on every side; with width 2 the rings are rect and rect shrunk
    // by one. Antialiasing is off so each line covers exactly one pixel row or column.
    for (int i = 0; i < width; ++i) {
        const QRect r = rect.adjusted(i, i, -i, -i);
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    p.restore();
}

void etchedRect(QPainter& p, const QRect& r, const QColor& light, const QColor& shadow)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(light);
    // The light copy, one pixel down and right, is drawn first so the shadow overdraws it where
    // they cross, leaving each dark line with a light one beside it.
    p.drawRect(r.translated(1, 1));
    p.setPen(shadow);
    p.drawRect(r);
    p.restore();
}

void etchedLine(QPainter& p, int x0, int x1, int y, const QColor& light, const QColor& shadow)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(shadow);
    p.drawLine(x0, y, x1, y);
    p.setPen(light);
    p.drawLine(x0, y + 1, x1, y + 1);
    p.restore();
}

void rivet(QPainter& p, QPointF centre, const QColor& light, const QColor& dark)
{
    // The gradient centre sits one pixel up and left of the dome, so the highlight falls on the
    // upper left.
    QRadialGradient g(centre - QPointF(1, 1), 4);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    // The pen and brush set here stay on the painter after the call.
    p.setPen(QPen(dark, 1));
    p.setBrush(g);
    p.drawEllipse(centre, 3, 3);
}

QFont font(const QString& family, int pixels, bool bold)
{
    QFont f = Fonts::font(family, pixels, bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QImage downscale(const QImage& large, QSize size)
{
    // The aspect ratio is ignored, so a size out of proportion to the source distorts it; smooth
    // scaling averages pixels, which gives the soft edges.
    return large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void slab(QPainter& p, const QPainterPath& body, const QPainterPath& rim, QSizeF size)
{
    // The fill runs over the whole size, not the path's bounds, so shapes drawn with the same size
    // share one gradient.
    QLinearGradient frame(0, 0, 0, size.height());
    frame.setColorAt(0, Tone::FrameTop);
    frame.setColorAt(1, Tone::FrameBottom);
    p.fillPath(body, frame);
    QLinearGradient edge(0, 0, size.width(), size.height());
    edge.setColorAt(0, Tone::FrameLight);
    edge.setColorAt(1, Tone::FrameDark);
    p.strokePath(rim, QPen(QBrush(edge), 1.2));
}

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void save(const QImage& image, const QString& path)
{
    // QImage::save picks the format from the file suffix, such as .bmp or .png.
    if (!image.save(path)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

void saveJpeg(const QImage& image, const QString& path, int quality)
{
    // RGB888 gives three bytes per pixel in R, G, B order, matching input_components and JCS_RGB
    // below, so scanlines go to libjpeg unchanged.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // With the standard error manager, libjpeg's fatal errors end the process rather than
    // returning here.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so it must come after the colour space is set and
    // before the quality.
    jpeg_set_defaults(&info);
    // TRUE forces baseline-compatible quantisation tables.
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Each jpeg_write_scanlines call advances next_scanline by one, which ends the loop after
        // the last row.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffered data is flushed at close, so a failed write may show up only here.
    if (std::fclose(file) != 0) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

}  // namespace Paint
