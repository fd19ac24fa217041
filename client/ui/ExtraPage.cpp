/*
 * Builds the never-shown page of reference pictures: each is a label loaded from a bitmap named
 * after it. The pictures' pixmaps are handed out in pairs or by index to the controls that copy
 * them.
 */
#include "ExtraPage.h"

#include "ClientArtwork.h"
#include "SkinLayout.h"

#include <QLabel>

namespace {

QLabel* picture(QWidget* page, const char* name, QPoint at, QSize size)
{
    auto* label = new QLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    // The file is the picture's object name plus ".bmp", so Bt0a asks for "Bt0a.bmp", passed along
    // with its slot's size.
    label->setPixmap(QPixmap::fromImage(ClientArtwork::image(QString::fromLatin1(name) + ".bmp", size)));
    label->setGeometry(QRect(at, size));
    return label;
}

}  // namespace

ExtraPage::ExtraPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Extra"));
    using namespace SkinLayout;
    Bt0a = picture(this, "Bt0a", {4, 4}, SmallButton);
    Bt0b = picture(this, "Bt0b", {28, 4}, SmallButton);
    Sb1 = picture(this, "Sb1", {52, 4}, BarButton);
    Sbb = picture(this, "Sbb", {78, 4}, BarButton);
    L0 = picture(this, "L0", {104, 4}, Lamp);
    L1 = picture(this, "L1", {122, 4}, Lamp);
    L2 = picture(this, "L2", {140, 4}, Lamp);
    Mago0 = picture(this, "Mago0", {4, 30}, Portrait);
    Mago1 = picture(this, "Mago1", {90, 30}, Portrait);
    Mago2 = picture(this, "Mago2", {176, 30}, Portrait);
    Mago3 = picture(this, "Mago3", {262, 30}, Portrait);
}

ButtonFaces ExtraPage::smallFaces() const
{
    // The pair is the two faces, Bt0a then Bt0b, in that order.
    return {Bt0a->pixmap(), Bt0b->pixmap()};
}

ButtonFaces ExtraPage::barFaces() const
{
    return {Sb1->pixmap(), Sbb->pixmap()};
}

QPixmap ExtraPage::lamp(int n) const
{
    const QLabel* const faces[] = {L0, L1, L2};
    // n must lie in 0 to 2: it indexes the array directly.
    return faces[n]->pixmap();
}

QPixmap ExtraPage::portrait(int n) const
{
    const QLabel* const portraits[] = {Mago0, Mago1, Mago2, Mago3};
    // n must lie in 0 to 3, for the same reason.
    return portraits[n]->pixmap();
}

#include "moc_ExtraPage.cpp"
