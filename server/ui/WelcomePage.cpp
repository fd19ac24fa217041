/*
 * Builds the fixed welcome page: a logo and a scene image side by side along the top, and under
 * the logo a navy greeting and a maroon pointer to the manual, both wrapped.
 */
#include "WelcomePage.h"

#include "Artwork.h"
#include "Fonts.h"
#include "UiStyle.h"

#include <QLabel>

WelcomePage::WelcomePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Default"));
    Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    // Each image is requested at the size of its label's geometry: 380 × 120 here and 328 × 218
    // for the scene.
    Image3->setPixmap(
        QPixmap::fromImage(Artwork::image(QStringLiteral("welcome-logo.png"), QSize(380, 120))));
    Image3->setGeometry(28, 30, 380, 120);

    Image4 = new QLabel(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setPixmap(
        QPixmap::fromImage(Artwork::image(QStringLiteral("welcome-scene.png"), QSize(328, 218))));
    Image4->setGeometry(430, 30, 328, 218);

    Label1 = UiStyle::caption(
        this,
        QStringLiteral(
            "Bem vindo ao novo sistema para criação e edição de jogos RPG e adventures , para a internet"),
        34, 176, Fonts::font(QStringLiteral("Arial"), 17, true), QColor(0, 0, 128));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    // The caption's own geometry is replaced by a 370 × 72 box, so the greeting wraps inside the
    // left column and ends at x 404, before the scene at x 430.
    Label1->setGeometry(34, 176, 370, 72);

    Label2 =
        UiStyle::caption(this,
                         QStringLiteral("Para conhecer o sistema, leia o manual técnico: ele se abre pelo "
                                        "primeiro botão do alto da janela, à esquerda."),
                         34, 268, Fonts::font(QStringLiteral("Arial"), 13), QColor(128, 0, 0));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    // Label1 ends at y 248, so this text starts 20 px below it.
    Label2->setGeometry(34, 268, 370, 40);
}

#include "moc_WelcomePage.cpp"
