#include "ObjectStrip.h"

#include "SkinLayout.h"

#include <QLabel>
#include <QWidget>

ObjectStrip::ObjectStrip(QWidget* form) : QObject(form)
{
    Objs = new QLabel(form);
    Objs->setObjectName(QStringLiteral("Objs"));
    Objs->setGeometry(SkinLayout::Objs);
    Objs->setAttribute(Qt::WA_TranslucentBackground);

    Panel1 = new QWidget(form);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(610, 455, 20, 20);
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, Qt::black);
    Panel1->setPalette(palette);
    Panel1->setAutoFillBackground(true);
    Image3 = new QLabel(Panel1);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(0, 0, 20, 20);
}
