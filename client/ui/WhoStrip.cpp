#include "WhoStrip.h"

#include "ButtonFamilies.h"
#include "Fonts.h"
#include "PictureButton.h"
#include "SkinLayout.h"
#include "SkinRegion.h"
#include "UiStyle.h"

#include <QLabel>
#include <QWidget>

WhoStrip::WhoStrip(QWidget* form, ButtonFamilies& buttons) : QObject(form)
{
    WhoBitmap = QImage(SkinLayout::Imgf.size(), QImage::Format_RGB32);
    WhoBitmap.fill(ColourKey);

    Imgf = new QLabel(form);
    Imgf->setObjectName(QStringLiteral("Imgf"));
    Imgf->setGeometry(SkinLayout::Imgf);
    Imgf->setAttribute(Qt::WA_TranslucentBackground);
    clear();

    Bt3 = buttons.small(form, "Bt3", SkinLayout::Bt3.topLeft(), QStringLiteral("Detalhes do jogador"));
    Label10 = UiStyle::caption(form, QStringLiteral("Jogador"), SkinLayout::Label10.x(),
                               SkinLayout::Label10.y(), Fonts::formFont(), QColor(0, 0, 128));
    Label10->setObjectName(QStringLiteral("Label10"));
}

void WhoStrip::clear()
{
    // The key colour is see-through on the strip.
    QImage empty(SkinLayout::Imgf.size(), QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    Imgf->setPixmap(QPixmap::fromImage(empty));
}
