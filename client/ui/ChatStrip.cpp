#include "ChatStrip.h"

#include "ButtonFamilies.h"
#include "SkinLayout.h"

#include <QPlainTextEdit>
#include <QWidget>

ChatStrip::ChatStrip(QWidget* form, ButtonFamilies& buttons) : QObject(form)
{
    Memo1 = new QPlainTextEdit(form);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(SkinLayout::Memo1);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(10);
    Memo1->setFont(font);

    Bs3 = buttons.sprite(form, "Bs3", SkinLayout::Bs3.topLeft(), QStringLiteral("Mensagem PVT"));
    Email = buttons.sprite(form, "Email", SkinLayout::Email.topLeft());
    K7 = buttons.sprite(form, "K7", SkinLayout::K7.topLeft());
}
