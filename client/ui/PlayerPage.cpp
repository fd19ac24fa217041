#include "PlayerPage.h"

#include "ButtonFamilies.h"
#include "ClientArtwork.h"
#include "LineList.h"
#include "PageStyle.h"
#include "PictureButton.h"
#include "SkinLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

struct Field {
    QLineEdit* PlayerPage::*edit;
    const char* name;
    const char* label;
    int width;
    int typingLimit;  // 0: none
    const char* hint;
};

// The rows of the left column, top to bottom.
const std::array<Field, 13> Fields{{
    {&PlayerPage::Edit3, "Edit3", "Nick:", 100, 16, ""},
    {&PlayerPage::Edit4, "Edit4", "Senha:", 100, 16, ""},
    {&PlayerPage::Edit6, "Edit6", "Nível:", 20, 1, "( 0 a 9 )"},
    {&PlayerPage::Edit7, "Edit7", "Local", 100, 16, "( nome do local )"},
    {&PlayerPage::Edit8, "Edit8", "Condição:", 20, 1, "( ! = online  ? = suspenso  - = ausente )"},
    {&PlayerPage::Edit5, "Edit5", "Objetos:", 180, 0, ""},
    {&PlayerPage::Edit9, "Edit9", "Foto:", 100, 0, "( arquivo )"},
    {&PlayerPage::Edit10, "Edit10", "Energia:", 60, 0, "( valor )"},
    {&PlayerPage::Edit11, "Edit11", "Força:", 60, 0, "( valor )"},
    {&PlayerPage::Edit12, "Edit12", "Dinheiro:", 60, 0, "( valor )"},
    {&PlayerPage::Edit13, "Edit13", "Sorte:", 60, 0, "( valor )"},
    {&PlayerPage::Edit14, "Edit14", "Defesa:", 60, 0, "( valor )"},
    {&PlayerPage::Edit15, "Edit15", "Poder:", 60, 0, "( valor )"},
}};

constexpr std::array<const char*, 10> PermissionCaptions{"... alterar propriedades dos jogadores",
                                                         "... alterar objetos dos jogadores",
                                                         "... alterar local do jogador",
                                                         "... alterar condição do jogador",
                                                         "... carregar até 5 objetos",
                                                         "... editar objetos",
                                                         "... editar jogo",
                                                         "... criar objeto",
                                                         "... criar ação",
                                                         "... criar posição"};

struct Admin {
    PictureButton* PlayerPage::*button;
    const char* name;
    const char* caption;
};

const std::array<Admin, 9> AdminButtons{{
    {&PlayerPage::Bx1, "Bx1", "Criar um novo jogador"},
    {&PlayerPage::Bx2, "Bx2", "Remover o jogador do jogo"},
    {&PlayerPage::Bx3, "Bx3", "Suspender a participação"},
    {&PlayerPage::Bx4, "Bx4", "Alterar os dados do jogador"},
    {&PlayerPage::Bx5, "Bx5", "Acrescentar à lista"},
    {&PlayerPage::Bx6, "Bx6", "Dados atuais"},
    {&PlayerPage::Bx9, "Bx9", "Objetos do jogador"},
    {&PlayerPage::Bx10, "Bx10", "Jogadores registrados"},
    {&PlayerPage::Bx11, "Bx11", "mestres"},
}};

QLabel* named(QLabel* label, const char* name)
{
    label->setObjectName(QString::fromUtf8(name));
    return label;
}

}  // namespace

PlayerPage::PlayerPage(ButtonFamilies& buttons, LineList& jogadores, QWidget* parent)
    : QWidget(parent), jogadores_(jogadores)
{
    setObjectName(QStringLiteral("Jogador"));

    int y = 4;
    for (const Field& field : Fields) {
        PageStyle::caption(this, QString::fromUtf8(field.label), 4, y + 1);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(field.name));
        edit->setGeometry(62, y, field.width, 16);
        if (field.typingLimit > 0)
            edit->setMaxLength(field.typingLimit);
        this->*field.edit = edit;
        if (*field.hint)
            PageStyle::caption(this, QString::fromUtf8(field.hint), 66 + field.width, y + 1);
        y += 18;
    }
    Edit5->setReadOnly(true);

    Mago = named(new QLabel(this), "Mago");
    Mago->setGeometry(QRect(QPoint(4, 244), SkinLayout::Portrait));
    Jogadores = new QListWidget(this);
    Jogadores->setObjectName(QStringLiteral("Jogadores"));
    Jogadores->setGeometry(90, 244, 110, 84);
    connect(&jogadores_, &LineList::changed, this, &PlayerPage::showJogadores);
    showJogadores();
    PageStyle::caption(this, QStringLiteral("Total de jogadores:"), 204, 250);
    TotalJog = named(PageStyle::caption(this, QStringLiteral("0"), 204, 266, true), "TotalJog");

    PageStyle::caption(this, QStringLiteral("Permissão:"), 292, 3);
    Img10 = named(new QLabel(this), "Img10");
    Img10->setGeometry(352, 5, 90, 9);
    Img10->setPixmap(
        QPixmap::fromImage(ClientArtwork::image(QStringLiteral("Img10.bmp"), SkinLayout::PermissionBitmap)));
    Img10->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int n = 0; n < 10; ++n) {
        QLabel* label = PageStyle::caption(
            this, QString::fromUtf8(PermissionCaptions[static_cast<size_t>(n)]), 292, 18 + 13 * n);
        label->setObjectName(QStringLiteral("Prm%1").arg(n));
        label->setGeometry(292, 18 + 13 * n, 210, 12);
        label->setCursor(Qt::PointingHandCursor);
        Prm[static_cast<size_t>(n)] = label;
    }

    int k = 0;
    for (const Admin& admin : AdminButtons)
        this->*admin.button =
            buttons.bar(this, admin.name, {292, 156 + 16 * k++}, QString::fromUtf8(admin.caption), 26);
    Lb49 = named(PageStyle::caption(this, QString(), 292, 302), "Lb49");
    Lb49->setGeometry(292, 302, 210, 14);
}

void PlayerPage::showJogadores()
{
    Jogadores->clear();
    Jogadores->addItems(jogadores_.lines());
}

std::array<QLineEdit*, 13> PlayerPage::edits() const
{
    return {Edit3, Edit4, Edit6, Edit7, Edit8, Edit5, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Edit15};
}
