#include "OnlineListPage.h"

#include "Fonts.h"

#include <QTextEdit>

OnlineListPage::OnlineListPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Jogo1"));
    Lista = new QTextEdit(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setGeometry(0, 0, 176, 271);
    Lista->setReadOnly(true);
    Lista->setLineWrapMode(QTextEdit::NoWrap);
    Lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Lista->setFont(Fonts::font(QStringLiteral("Courier New"), 13, true));
}
