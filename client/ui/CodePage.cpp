#include "CodePage.h"

#include "ButtonFamilies.h"
#include "PageStyle.h"
#include "PictureButton.h"

#include <QLabel>
#include <QPlainTextEdit>

CodePage::CodePage(ButtonFamilies& buttons, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Codigo"));
    Memo3 = new QPlainTextEdit(this);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->setGeometry(3, 3, 195, 250);
    Memo3->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(8);
    Memo3->setFont(font);

    Bx7 = buttons.bar(this, "Bx7", {3, 258});
    Label40 = PageStyle::caption(this, QStringLiteral("Alterar"), 29, 256);
    Label40->setObjectName(QStringLiteral("Label40"));
}
