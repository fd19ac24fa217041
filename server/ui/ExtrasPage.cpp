/*
 * Holds the small artwork pictures in labels on the Extras page and hands out their pixmaps:
 * buttonFaces pairs Bt0a with Bt0b, and the three lamp getters return the off, red and blue lamps.
 * Each picture is loaded at a fixed size through Artwork::image.
 */
#include "ExtrasPage.h"

#include "Artwork.h"

#include <QLabel>

namespace {

// Each label is placed at (x, 10) and sized to the requested picture size; the labels stand side
// by side in one row.
QLabel* picture(QWidget* parent, const QString& name, const QString& file, QSize size, int x)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(QPixmap::fromImage(Artwork::image(file, size)));
    label->setGeometry(x, 10, size.width(), size.height());
    return label;
}

}  // namespace

ExtrasPage::ExtrasPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Extras"));
    Bt0a = picture(this, QStringLiteral("Bt0a"), QStringLiteral("Bt0a.bmp"), QSize(18, 14), 10);
    Bt0b = picture(this, QStringLiteral("Bt0b"), QStringLiteral("Bt0b.bmp"), QSize(18, 14), 40);
    Lzoff = picture(this, QStringLiteral("Lzoff"), QStringLiteral("Lzoff.bmp"), QSize(12, 12), 70);
    Lzverm = picture(this, QStringLiteral("Lzverm"), QStringLiteral("Lzverm.bmp"), QSize(12, 12), 90);
    Lzazul = picture(this, QStringLiteral("Lzazul"), QStringLiteral("Lzazul.bmp"), QSize(12, 12), 110);
}

ButtonFaces ExtrasPage::buttonFaces() const
{
    return {Bt0a->pixmap(), Bt0b->pixmap()};
}

QPixmap ExtrasPage::lampOff() const
{
    return Lzoff->pixmap();
}

QPixmap ExtrasPage::lampRed() const
{
    return Lzverm->pixmap();
}

QPixmap ExtrasPage::lampBlue() const
{
    return Lzazul->pixmap();
}

#include "moc_ExtrasPage.cpp"
