/*
 * Holds a single 201 x 272 photo label that is stretched and starts hidden. showPhoto shows it
 * before decoding, so a file that fails to decode leaves the label visible with its earlier
 * picture.
 */
#include "PhotoPage.h"

#include "JpegDecoder.h"

#include <QLabel>

PhotoPage::PhotoPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Jogador1"));
    Img4 = new QLabel(this);
    Img4->setObjectName(QStringLiteral("Img4"));
    Img4->setGeometry(0, 0, 201, 272);
    Img4->setScaledContents(true);
    Img4->hide();
}

void PhotoPage::showPhoto(const QString& path)
{
    Img4->show();
    const JpegDecoder::Result photo = JpegDecoder::decodeFile(path);
    if (photo.ok())
        Img4->setPixmap(QPixmap::fromImage(photo.image));
}

void PhotoPage::hidePhoto()
{
    Img4->hide();
}

#include "moc_PhotoPage.cpp"
