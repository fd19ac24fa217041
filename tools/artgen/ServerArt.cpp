/*
 * Draws the server's interface bitmaps with QPainter and writes them into one folder through
 * generate: the 796 x 578 window skin, the picture button at rest and pressed, the exit button's
 * three faces, three lamps, the welcome logo and scene, and two e-book titles. Most pictures start
 * on a canvas filled with the panel colour, so their edges blend with the pages. All but the
 * welcome scene end in toPalette with the panel colour kept exact; the skin is first flattened on
 * the key colour, so its corners and notches become see-through. The pictures share no state, so
 * generate can call them in any order.
 */
#include "ServerArt.h"

#include "Paint.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

using namespace Paint;

namespace ServerArt {

namespace {

QImage skin()
{
    const int W = 796;
    const int H = 578;
    // A transparent canvas leaves the rounded corners and notches unpainted, so flattenOnKey later
    // turns them into the key.
    QImage img = canvas(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The body: a rounded slab with a notch at each side between the main area and the bottom strip.
    QPainterPath body = roundedRect(QRectF(0, 0, W, H), 16);
    QPainterPath notches;
    // Circles of radius 7 centred on the left and right edges at y 507, the height of the rivets
    // and groove between the two panels, so half of each is cut from the body.
    notches.addEllipse(QPointF(0, 507), 7, 7);
    notches.addEllipse(QPointF(W, 507), 7, 7);
    body = body.subtracted(notches);
    // The rim is inset 1.5 pixels with a radius one smaller, so the 1.2-wide stroke lies inside
    // the body; the same notches are cut from it so the rim follows their curves too.
    slab(p, body, roundedRect(QRectF(1.5, 1.5, W - 3, H - 3), 15).subtracted(notches), QSizeF(W, H));

    // Top bar: the flat panel colour (the pages take their colour from it), raised from the frame.
    const QRectF bar(6, 4, 784, 68);
    p.fillPath(roundedRect(bar, 6), Tone::Panel);
    QLinearGradient barRim(0, bar.top(), 0, bar.bottom());
    barRim.setColorAt(0, Tone::PanelLight);
    barRim.setColorAt(1, Tone::PanelShadow.darker(130));
    // Inset half a pixel so the 1-pixel stroke lands on whole pixels.
    p.strokePath(roundedRect(bar.adjusted(0.5, 0.5, -0.5, -0.5), 6), QPen(QBrush(barRim), 1));

    // Grooves around the settings strip and the two small button groups.
    etchedRect(p, QRect(52, 5, 296, 65));
    etchedRect(p, QRect(21, 19, 30, 40));

    // The lamp's socket.
    p.setPen(QPen(Tone::PanelShadow, 1));
    p.setBrush(Tone::PanelShadow.darker(115));
    p.drawEllipse(QPointF(405.5, 30.5), 8.5, 8.5);
    p.setPen(QPen(Tone::PanelLight, 1));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: this lit arc
    // runs from -45 to 135 degrees along the socket's edge.
    p.drawArc(QRectF(397, 22, 17, 17), -45 * 16, 180 * 16);

    // Name plate above the page buttons, and the rule above the status line.
    p.setFont(font(QStringLiteral("Liberation Serif"), 15, true));
    p.setPen(Tone::PanelLight);
    // The light copy goes one pixel right and down, then the ink copy on top, so the name looks
    // engraved.
    p.drawText(QPointF(421, 19), QStringLiteral("Talewyn"));
    p.setPen(Tone::Ink);
    p.drawText(QPointF(420, 18), QStringLiteral("Talewyn"));
    p.setFont(font(QStringLiteral("Liberation Sans"), 10, true));
    p.setPen(Tone::Maroon);
    p.drawText(QPointF(486, 17), QStringLiteral("servidor  e  editor  de  jogos"));
    etchedLine(p, 650, 735, 12);
    etchedLine(p, 400, 738, 55);

    // The exit button's well.
    p.setPen(QPen(Tone::PanelShadow, 1.2));
    p.setBrush(Tone::PanelShadow);
    // The well's circle spans 743 to 784 across and 28 to 69 down, the same box the lit arc uses
    // below.
    p.drawEllipse(QPointF(763.5, 48.5), 20.5, 20.5);
    p.setPen(QPen(Tone::PanelLight, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(743, 28, 41, 41), -60 * 16, 210 * 16);

    // Main area and bottom strip: panels sunk into the frame.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(7, 74, 784, 429), Tone::Panel);
    // Sunken: dark on the top and left, light on the bottom and right, two pixels deep.
    bevel(p, QRect(7, 74, 784, 429), Tone::FrameLight, Tone::FrameDark, 2, true);
    p.fillRect(QRect(8, 511, 780, 62), Tone::Panel);
    bevel(p, QRect(8, 511, 780, 62), Tone::FrameLight, Tone::FrameDark, 2, true);
    p.setRenderHint(QPainter::Antialiasing);

    // Rivets in the band between the two panels.
    rivet(p, QPointF(24, 507));
    rivet(p, QPointF(772, 507));
    p.setPen(QPen(Tone::FrameDark, 1));
    // A dark and a light line on half-pixel rows, so each covers one whole row, running between
    // the rivets ten pixels clear of each centre.
    p.drawLine(QPointF(34, 506.5), QPointF(762, 506.5));
    p.setPen(QPen(Tone::FrameLight, 1));
    p.drawLine(QPointF(34, 507.5), QPointF(762, 507.5));
    p.end();

    // The page panels take their colour from the pixel at (55, 8): it must be the panel colour.
    QImage flat = flattenOnKey(img);
    // Setting the pixel after flattening and listing Panel in exact makes that palette entry
    // exactly the panel colour, whatever antialiasing left there.
    flat.setPixel(55, 8, Tone::Panel.rgb());
    // Key and Panel become the first two palette entries, in that order.
    return toPalette(flat, {Key, Tone::Panel});
}

// The 18 x 14 picture button: a steel-blue key, raised at rest, sunk and lit when pressed.
QImage buttonFace(bool pressed)
{
    QImage img(18, 14, QImage::Format_RGB32);
    img.fill(Tone::Panel);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offset puts the 1-pixel outline on pixel centres: a 17 x 13 key inside 18 x
    // 14.
    const QRectF key(0.5, 0.5, 17, 13);
    QLinearGradient body(0, 0, 0, 14);
    // Pressed reverses the gradient, dark at the top, for a sunken look.
    body.setColorAt(0, pressed ? QColor(26, 48, 84) : QColor(104, 138, 178));
    body.setColorAt(1, pressed ? QColor(58, 88, 128) : QColor(30, 58, 98));
    p.setPen(QPen(Tone::FrameDark, 1));
    p.setBrush(body);
    p.drawRoundedRect(key, 3, 3);
    if (!pressed) {
        p.setPen(QPen(QColor(196, 214, 234), 1));
        p.drawLine(QPointF(3, 1.6), QPointF(15, 1.6));
        p.setPen(Qt::NoPen);
        // A translucent white sheen over the upper part, only at rest.
        p.setBrush(QColor(255, 255, 255, 46));
        p.drawRoundedRect(QRectF(2, 2, 14, 4.5), 2, 2);
    } else {
        p.setPen(QPen(QColor(8, 16, 30), 1));
        p.drawLine(QPointF(3, 1.6), QPointF(15, 1.6));
    }
    // Pressed moves the arrow one pixel right and down, as if pushed in.
    const qreal dx = pressed ? 1 : 0;
    QPainterPath arrow;
    arrow.moveTo(7 + dx, 4 + dx);
    arrow.lineTo(12 + dx, 7 + dx);
    arrow.lineTo(7 + dx, 10 + dx);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(pressed ? Tone::Gold : QColor(232, 238, 246));
    p.drawPath(arrow);
    p.end();
    return toPalette(img, {Tone::Panel});
}

// One 37 x 37 face of the exit button: a red power key in a metal bezel.
void exitFace(QPainter& p, int top, int state)  // 0 rest, 1 pressed, 2 released
{
    // c is the face's centre; top selects which 37-pixel slot of the strip it is drawn into.
    const QPointF c(18.5, top + 18.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Tone::FrameDark);
    p.drawEllipse(c, 18, 18);
    QLinearGradient bezel(0, top, 0, top + 37);
    bezel.setColorAt(0, Tone::PanelLight);
    bezel.setColorAt(1, Tone::FrameBottom);
    p.setBrush(bezel);
    p.drawEllipse(c, 16.8, 16.8);
    // state indexes these arrays directly, so it must be 0, 1 or 2; pressed is darkest, released
    // brightest.
    const QColor hi[] = {QColor(214, 72, 58), QColor(138, 28, 22), QColor(240, 112, 84)};
    const QColor lo[] = {QColor(112, 16, 16), QColor(64, 6, 6), QColor(150, 32, 22)};
    // The pressed face drops the dome and the power mark by one pixel.
    const qreal sink = state == 1 ? 1.0 : 0.0;
    QRadialGradient dome(c + QPointF(-4, -5 + sink), 16);
    dome.setColorAt(0, hi[state]);
    dome.setColorAt(1, lo[state]);
    p.setPen(QPen(QColor(50, 6, 6), 1));
    p.setBrush(dome);
    p.drawEllipse(c + QPointF(0, sink), 13, 13);
    // The glossy highlight is left off the pressed face.
    if (state != 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawEllipse(QRectF(c.x() - 8, c.y() - 11, 16, 8));
    }
    // The power mark.
    const QPointF m = c + QPointF(0, sink + 1);
    QPen mark(state == 1 ? QColor(230, 200, 190) : QColor(255, 244, 238), 2.4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(mark);
    p.setBrush(Qt::NoBrush);
    // Starts at 55 degrees and sweeps 290 clockwise, leaving a 70-degree gap centred at the top
    // through which the vertical stroke runs.
    p.drawArc(QRectF(m.x() - 7, m.y() - 7, 14, 14), 55 * 16, -290 * 16);
    p.drawLine(m + QPointF(0, -9), m + QPointF(0, -2));
}

QImage exitButton()
{
    // Three faces stacked: 3 x 37 = 111 rows, at tops 0, 37 and 74.
    QImage img(37, 111, QImage::Format_RGB32);
    img.fill(Tone::Panel);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    exitFace(p, 0, 0);
    exitFace(p, 37, 1);
    exitFace(p, 74, 2);
    p.end();
    return toPalette(img, {Tone::Panel});
}

QImage lamp(const QColor& hi, const QColor& lo)
{
    QImage img(12, 12, QImage::Format_RGB32);
    img.fill(Tone::Panel);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient centre sits up and left of the lamp's centre at (6, 6) so the colour is
    // brightest there; the small white ellipse adds a glint on the same side.
    QRadialGradient g(QPointF(4.5, 4.5), 7);
    g.setColorAt(0, hi);
    g.setColorAt(1, lo);
    p.setPen(QPen(Tone::FrameDark, 1));
    p.setBrush(g);
    p.drawEllipse(QPointF(6, 6), 5.3, 5.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(3, 2.5, 3.5, 2.5));
    p.end();
    return toPalette(img, {Tone::Panel});
}

// The welcome page's emblem and name.
QImage welcomeLogo()
{
    QImage img(380, 120, QImage::Format_RGB32);
    img.fill(Tone::Panel);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Shield.
    QPainterPath shield;
    shield.moveTo(12, 10);
    shield.lineTo(84, 10);
    shield.lineTo(84, 58);
    shield.cubicTo(84, 86, 60, 102, 48, 110);
    shield.cubicTo(36, 102, 12, 86, 12, 58);
    shield.closeSubpath();
    QLinearGradient blue(0, 10, 0, 110);
    blue.setColorAt(0, QColor(40, 70, 130));
    blue.setColorAt(1, QColor(10, 22, 64));
    p.setPen(QPen(Tone::FrameDark, 4));
    p.setBrush(Qt::NoBrush);
    // The shadow outline is drawn first, offset down and right with a wider dark pen, so the gold
    // outline and blue fill cover all but its lower right edge.
    p.drawPath(shield.translated(1.5, 2));
    p.setPen(QPen(Tone::Gold, 3));
    p.setBrush(blue);
    p.drawPath(shield);
    // Tower on the shield.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 220, 200));
    p.drawRect(QRectF(38, 40, 20, 44));
    // Three battlements at x 36, 45 and 54, each six wide, spanning 36 to 60 over the 20-wide body
    // from 38 to 58.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(36 + i * 9, 33, 6, 8));
    p.setBrush(Tone::Gold);
    p.drawRect(QRectF(45, 52, 6, 9));
    p.setBrush(QColor(10, 22, 64));
    p.drawRect(QRectF(44, 70, 8, 14));
    // Rays of light.
    p.setPen(QPen(QColor(255, 226, 140, 200), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 54), QPointF(20, 50));
    p.drawLine(QPointF(66, 54), QPointF(76, 50));
    // Name.
    const QFont name = font(QStringLiteral("Liberation Serif"), 54, true);
    p.setFont(name);
    p.setPen(Tone::PanelLight);
    // A light copy two pixels right and down under the ink copy: the same engraving as in the
    // skin, larger.
    p.drawText(QPointF(104, 70), QStringLiteral("Talewyn"));
    p.setPen(Tone::Ink);
    p.drawText(QPointF(102, 68), QStringLiteral("Talewyn"));
    p.setFont(font(QStringLiteral("Liberation Sans"), 14, true));
    p.setPen(Tone::Maroon);
    p.drawText(QPointF(106, 96), QStringLiteral("servidor e editor de jogos"));
    p.setPen(QPen(Tone::Gold.darker(120), 2));
    p.drawLine(QPointF(106, 104), QPointF(360, 104));
    p.end();
    return toPalette(img, {Tone::Panel});
}

// The welcome page's picture: a lit tower on a hill at dusk, in a bevelled frame.
QImage welcomeScene()
{
    const int W = 320;
    const int H = 210;
    // No fill is needed: the sky gradient below covers every pixel.
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, H);
    sky.setColorAt(0, QColor(14, 20, 58));
    sky.setColorAt(0.55, QColor(92, 62, 110));
    sky.setColorAt(0.8, QColor(226, 128, 82));
    sky.setColorAt(1, QColor(250, 190, 110));
    p.fillRect(img.rect(), sky);
    // Stars.
    unsigned seed = 7;
    // A linear congruential step with a fixed seed, so the stars fall in the same places on every
    // run; each call returns 15 bits, 0 to 32767.
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        // x spans the full width, y only the upper half (0 to 104), and alpha runs from 90 to 249.
        const qreal x = next() % W;
        const qreal y = next() % (H / 2);
        const int a = 90 + static_cast<int>(next() % 160);
        p.setBrush(QColor(255, 255, 240, a));
        p.drawEllipse(QPointF(x, y), 0.8, 0.8);
    }
    p.setBrush(QColor(250, 244, 220));
    p.drawEllipse(QPointF(250, 44), 14, 14);
    // A translucent disc in the upper sky colour, offset right and up, covers most of the moon to
    // leave a crescent.
    p.setBrush(QColor(14, 20, 58, 210));
    p.drawEllipse(QPointF(257, 40), 12, 12);
    // Mountains, far to near.
    const QColor ranges[] = {QColor(84, 66, 104), QColor(58, 46, 82), QColor(30, 30, 52)};
    for (int r = 0; r < 3; ++r) {
        QPainterPath hill;
        hill.moveTo(0, H);
        for (int x = 0; x <= W; x += 4) {
            // Baselines at 0.62, 0.72 and 0.82 of H (about 130, 151 and 172) minus two sine waves,
            // so each nearer range sits lower and is drawn over the farther ones.
            const double y = H * (0.62 + 0.1 * r) - 18 * std::sin(x * (0.017 + 0.006 * r) + r * 1.7) -
                             9 * std::sin(x * 0.051 + r);
            hill.lineTo(x, y);
        }
        hill.lineTo(W, H);
        hill.closeSubpath();
        p.fillPath(hill, ranges[r]);
    }
    // Tower on the near hill, with lit windows and a beam.
    p.setBrush(QColor(255, 230, 150, 70));
    QPainterPath beam;
    beam.moveTo(96, 84);
    beam.lineTo(0, 60);
    beam.lineTo(0, 104);
    beam.closeSubpath();
    p.drawPath(beam);
    p.setBrush(QColor(18, 16, 30));
    p.drawRect(QRectF(86, 84, 20, 72));
    p.drawRect(QRectF(82, 78, 28, 8));
    p.setBrush(QColor(255, 214, 120));
    p.drawEllipse(QPointF(96, 72), 7, 7);
    p.drawRect(QRectF(93, 100, 5, 7));
    p.drawRect(QRectF(93, 124, 5, 7));
    // A path winding down.
    QPainterPath path;
    path.moveTo(96, 156);
    path.cubicTo(130, 170, 60, 185, 120, H);
    p.setPen(QPen(QColor(200, 150, 100), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.end();
    // Frame.
    QImage framed(W + 8, H + 8, QImage::Format_RGB32);
    framed.fill(Tone::Panel);
    QPainter f(&framed);
    bevel(f, framed.rect(), Tone::PanelLight, Tone::FrameDark, 2);
    bevel(f, framed.rect().adjusted(2, 2, -2, -2), Tone::FrameDark, Tone::PanelLight, 2);
    f.drawImage(4, 4, img);
    f.end();
    // Returned without a palette, so generate writes it as a full-colour PNG.
    return framed;
}

// The e-book page's titles: a small book (the manual) or a pen nib (the workshop) and the name,
// engraved on the panel.
QImage bookTitle(int width, int height, const QString& name, bool workshop)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Tone::Panel);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Icons and text are placed around the vertical middle: 10.5 for the 21-pixel manual title, 12
    // for the 24-pixel workshop one.
    const qreal mid = height / 2.0;
    if (workshop) {
        QPainterPath nib;
        nib.moveTo(4, mid + 8);
        nib.lineTo(9, mid - 7);
        nib.lineTo(14, mid + 8);
        nib.quadTo(9, mid + 11, 4, mid + 8);
        p.setPen(QPen(Tone::FrameDark, 1));
        p.setBrush(Tone::Gold);
        p.drawPath(nib);
        p.drawLine(QPointF(9, mid - 2), QPointF(9, mid + 9));
    } else {
        p.setPen(QPen(Tone::FrameDark, 1));
        p.setBrush(Tone::Navy);
        p.drawRoundedRect(QRectF(3.5, mid - 7.5, 12, 15), 1.5, 1.5);
        p.setPen(QPen(Tone::Gold, 1.2));
        p.drawLine(QPointF(6, mid - 4), QPointF(13, mid - 4));
        p.drawLine(QPointF(6, mid - 1.5), QPointF(11, mid - 1.5));
    }
    const QFont face = font(QStringLiteral("Liberation Serif"), workshop ? 19 : 15, true);
    p.setFont(face);
    // The larger workshop font gets a lower baseline.
    const QPointF at(21, mid + (workshop ? 6.5 : 5.0));
    p.setPen(Tone::PanelLight);
    p.drawText(at + QPointF(1, 1), name);
    p.setPen(Tone::Ink);
    p.drawText(at, name);
    p.setPen(QPen(Tone::Gold.darker(120), 1));
    // A gold rule along the bottom, from x 21 under the name to two pixels short of the right
    // edge.
    p.drawLine(QPointF(21, height - 1.5), QPointF(width - 2, height - 1.5));
    p.end();
    return toPalette(img, {Tone::Panel});
}

}  // namespace

void generate(const QString& folder)
{
    // save ends the program on the first failed write, so later files are then not written.
    save(skin(), folder + QStringLiteral("/skin.bmp"));
    save(buttonFace(false), folder + QStringLiteral("/Bt0a.bmp"));
    save(buttonFace(true), folder + QStringLiteral("/Bt0b.bmp"));
    save(exitButton(), folder + QStringLiteral("/btSair.bmp"));
    save(lamp(QColor(190, 196, 198), QColor(70, 76, 80)), folder + QStringLiteral("/Lzoff.bmp"));
    save(lamp(QColor(255, 120, 104), QColor(150, 0, 0)), folder + QStringLiteral("/Lzverm.bmp"));
    save(lamp(QColor(150, 196, 255), QColor(0, 40, 170)), folder + QStringLiteral("/Lzazul.bmp"));
    save(welcomeLogo(), folder + QStringLiteral("/welcome-logo.png"));
    save(welcomeScene(), folder + QStringLiteral("/welcome-scene.png"));
    save(bookTitle(93, 21, QStringLiteral("Manual"), false), folder + QStringLiteral("/Image1.bmp"));
    save(bookTitle(129, 24, QStringLiteral("Workshop"), true), folder + QStringLiteral("/Image8.bmp"));
}

}  // namespace ServerArt
