/*
 * Builds the player page from two static tables. Each field row binds an edit member to a string
 * of the core's field record. Each admin row binds a button member to its name and caption, so
 * construction walks the tables instead of naming each widget. Typing writes into the core's
 * fields, and the core's signals for fields, total, mask, page opened and list changed redraw the
 * matching part of the page. Clicks on buttons, list items and permission labels run their core
 * work through the event guard.
 */
#include "PlayerPage.h"

#include "ButtonFamilies.h"
#include "ClientArtwork.h"
#include "EventGuard.h"
#include "ExtraPage.h"
#include "LineList.h"
#include "OwnPlayerState.h"
#include "PageStyle.h"
#include "PermissionMask.h"
#include "PictureButton.h"
#include "PlayerAdministration.h"
#include "PlayerDetails.h"
#include "SettingEdit.h"
#include "SkinLayout.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

// One row of the left column: the edit member to set, the matching string in the core's fields,
// the object name, the caption, the edit's width in pixels, the typing limit and a hint; an empty
// hint adds no caption.
struct PlayerPage::Field {
    QLineEdit* PlayerPage::*edit;
    QString PlayerPageFields::*value;
    const char* name;
    const char* label;
    int width;
    int typingLimit;  // 0: none
    const char* hint;
};

// The rows of the left column, top to bottom.
const std::array<PlayerPage::Field, 13> PlayerPage::Fields{{
    {&PlayerPage::Edit3, &PlayerPageFields::nick, "Edit3", "Nick:", 100, 16, ""},
    {&PlayerPage::Edit4, &PlayerPageFields::password, "Edit4", "Senha:", 100, 16, ""},
    {&PlayerPage::Edit6, &PlayerPageFields::level, "Edit6", "Nível:", 20, 1, "( 0 a 9 )"},
    {&PlayerPage::Edit7, &PlayerPageFields::place, "Edit7", "Local", 100, 16, "( nome do local )"},
    {&PlayerPage::Edit8, &PlayerPageFields::condition, "Edit8", "Condição:", 20, 1,
     "( ! = online  ? = suspenso  - = ausente )"},
    {&PlayerPage::Edit5, &PlayerPageFields::objects, "Edit5", "Objetos:", 180, 0, ""},
    {&PlayerPage::Edit9, &PlayerPageFields::photo, "Edit9", "Foto:", 100, 0, "( arquivo )"},
    {&PlayerPage::Edit10, &PlayerPageFields::energia, "Edit10", "Energia:", 60, 0, "( valor )"},
    {&PlayerPage::Edit11, &PlayerPageFields::forca, "Edit11", "Força:", 60, 0, "( valor )"},
    {&PlayerPage::Edit12, &PlayerPageFields::dinheiro, "Edit12", "Dinheiro:", 60, 0, "( valor )"},
    {&PlayerPage::Edit13, &PlayerPageFields::sorte, "Edit13", "Sorte:", 60, 0, "( valor )"},
    {&PlayerPage::Edit14, &PlayerPageFields::defesa, "Edit14", "Defesa:", 60, 0, "( valor )"},
    {&PlayerPage::Edit15, &PlayerPageFields::poder, "Edit15", "Poder:", 60, 0, "( valor )"},
}};

// One administration button: the member to set, its object name and its caption. What a click does
// is decided in bindButtons, not here.
struct PlayerPage::Admin {
    PictureButton* PlayerPage::*button;
    const char* name;
    const char* caption;
};

const std::array<PlayerPage::Admin, 9> PlayerPage::AdminButtons{{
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

namespace {

// Captions of Prm0 to Prm9; label n toggles permission n, which showMarks draws from mask
// character n, in cell n + 1.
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

// Img10's cells: position p at (9p - 8, 1), 7 x 7; the mark lies at (90, 1).
constexpr int MarkSide = 7;
constexpr QPoint MarkAt{90, 1};
constexpr QPoint BackgroundPixel{1, 1};

// Sets the object name and returns the same label, so a widget can be made and named in one
// expression.
QLabel* named(QLabel* label, const char* name)
{
    label->setObjectName(QString::fromUtf8(name));
    return label;
}

}  // namespace

// The order matters: buildPortraitAndList creates Mago before showPortrait fills it, and
// buildButtons sets every Bx member before binding their clicks.
PlayerPage::PlayerPage(ButtonFamilies& buttons, Parts parts, QWidget* parent) : QWidget(parent), parts_(parts)
{
    setObjectName(QStringLiteral("Jogador"));
    buildFields();
    buildPortraitAndList();
    buildPermissions();
    buildButtons(buttons);
    showPortrait();
}

// Rows sit 18 pixels apart from y 4, with captions at x 4 and edits at x 62. A hint sits 4 pixels
// past the edit's right edge: Edit6, 20 wide, puts "( 0 a 9 )" at x 86, and Poder's row lands at y
// 220.
void PlayerPage::buildFields()
{
    PlayerDetails& details = parts_.details;
    int y = 4;
    for (const Field& field : Fields) {
        PageStyle::caption(this, QString::fromUtf8(field.label), 4, y + 1);
        auto* edit = new SettingEdit(this, QString::fromLatin1(field.name), QRect(62, y, field.width, 16),
                                     field.typingLimit);
        // The lambda keeps the row's member pointer by value and details by reference, so each
        // keystroke's text goes straight into that one field of the core, which must outlive the
        // page.
        connect(edit, &SettingEdit::settingEdited, this,
                [&details, value = field.value](const QString& text) { details.fields().*value = text; });
        // Stores the edit through the row's member pointer, so the loop alone sets Edit3 to
        // Edit15.
        this->*field.edit = edit;
        if (*field.hint)
            PageStyle::caption(this, QString::fromUtf8(field.hint), 66 + field.width, y + 1);
        y += 18;
    }
    // Edit5, the objects, shows the core's value but takes no typing.
    Edit5->setReadOnly(true);
    // Fills the edits once now, then on every fieldsChanged from the core.
    showFields();
    connect(&details, &PlayerDetails::fieldsChanged, this, &PlayerPage::showFields);
}

void PlayerPage::buildPortraitAndList()
{
    // Under the fields: the own level's portrait, the personal list and the number of players.
    PlayerDetails& details = parts_.details;
    Mago = named(new QLabel(this), "Mago");
    Mago->setGeometry(QRect(QPoint(4, 244), SkinLayout::Portrait));
    Jogadores = new QListWidget(this);
    Jogadores->setObjectName(QStringLiteral("Jogadores"));
    Jogadores->setGeometry(90, 244, 110, 84);
    // Connected before the first fill, so any change to the list after this point refills it.
    connect(&parts_.jogadores, &LineList::changed, this, &PlayerPage::showJogadores);
    showJogadores();
    connect(Jogadores, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const QString nick = item->text();
        // A clicked nick is handed to the core through the guard, like the page's other core work.
        parts_.guard.run([this, &nick] { parts_.details.pickListedPlayer(nick); });
    });
    // On two lines between the list and the button column.
    QLabel* total = PageStyle::caption(this, QStringLiteral("Total de jogadores:"), 204, 250);
    total->setWordWrap(true);
    // The caption ends at y 278, just above TotalJog at y 280.
    total->setGeometry(204, 250, 84, 28);
    TotalJog = named(PageStyle::caption(this, details.TotalJog(), 204, 280, true), "TotalJog");
    // adjustSize refits the label to each new total, so a longer number is not cut off.
    connect(&details, &PlayerDetails::totalChanged, TotalJog, [this](const QString& total) {
        TotalJog->setText(total);
        TotalJog->adjustSize();
    });
}

void PlayerPage::buildPermissions()
{
    PageStyle::caption(this, QStringLiteral("Permissão:"), 292, 3);
    Img10 = named(new QLabel(this), "Img10");
    Img10->setGeometry(352, 5, 90, 9);
    // Kept as a 32-bit RGB image that showMarks paints over in place each time; converted so its
    // pixels copy and fill uniformly.
    permissionBitmap_ = ClientArtwork::image(QStringLiteral("Img10.bmp"), SkinLayout::PermissionBitmap)
                            .convertToFormat(QImage::Format_RGB32);
    Img10->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    showMarks();
    connect(&parts_.details, &PlayerDetails::maskChanged, this, &PlayerPage::showMarks);
    // Ten labels 13 pixels apart from y 18, so Prm9 sits at y 135. Each is a click target watched
    // by this page's eventFilter.
    for (int n = 0; n < 10; ++n) {
        QLabel* label = PageStyle::caption(
            this, QString::fromUtf8(PermissionCaptions[static_cast<size_t>(n)]), 292, 18 + 13 * n);
        label->setObjectName(QStringLiteral("Prm%1").arg(n));
        label->setGeometry(292, 18 + 13 * n, 210, 12);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        Prm[static_cast<size_t>(n)] = label;
    }
}

void PlayerPage::buildButtons(ButtonFamilies& buttons)
{
    // The administration buttons, and under them the line of an object's description.
    int k = 0;
    // Buttons go down from y 156 in 16-pixel steps, with k rising once per row, so Bx11, the
    // ninth, lands at y 284.
    for (const Admin& admin : AdminButtons)
        this->*admin.button =
            buttons.bar(this, admin.name, {292, 156 + 16 * k++}, QString::fromUtf8(admin.caption), 26);
    // Bound only now, after the loop above has set every Bx member.
    bindButtons();
    Lb49 = named(PageStyle::caption(this, QString(), 292, 302), "Lb49");
    Lb49->setGeometry(292, 302, 210, 14);
    // Each time the page opens, the description line is cleared and the portrait redrawn from the
    // own level as it stands then.
    connect(&parts_.details, &PlayerDetails::pageOpened, this, [this] {
        Lb49->clear();
        showPortrait();
    });
}

void PlayerPage::bindButtons()
{
    PlayerAdministration& admin = parts_.administration;
    // Seven buttons map one to one onto administration methods, each run through the guard; Bx5
    // and Bx9 are wired separately below.
    const std::pair<PictureButton*, void (PlayerAdministration::*)()> work[] = {
        {Bx1, &PlayerAdministration::createPlayer},       {Bx2, &PlayerAdministration::removePlayer},
        {Bx3, &PlayerAdministration::suspendOrReinstate}, {Bx4, &PlayerAdministration::savePlayer},
        {Bx6, &PlayerAdministration::askCurrentData},     {Bx10, &PlayerAdministration::askRegisteredPlayers},
        {Bx11, &PlayerAdministration::askMasters},
    };
    for (const auto& [button, click] : work)
        connect(button, &PictureButton::clicked, this,
                [this, &admin, click = click] { parts_.guard.run([&admin, click] { (admin.*click)(); }); });
    // Bx5 calls the core directly, without the guard; Bx9 only re-emits as objectsAsked for
    // whoever owns the page.
    connect(Bx5, &PictureButton::clicked, this, [this] { parts_.details.addNickToJogadores(); });
    connect(Bx9, &PictureButton::clicked, this, &PlayerPage::objectsAsked);
}

void PlayerPage::showJogadores()
{
    // Rebuilt whole from the core's lines, so order and repeats follow the core.
    Jogadores->clear();
    Jogadores->addItems(parts_.jogadores.lines());
}

void PlayerPage::showFields()
{
    const PlayerPageFields& fields = parts_.details.fields();
    for (const Field& field : Fields)
        static_cast<SettingEdit*>(this->*field.edit)->showSetting(fields.*field.value);
}

void PlayerPage::showMarks()
{
    // Cell p reads mask character p - 1, and cells past a short mask are cleared. For example, a
    // mask granting positions 1 and 3 puts marks at x 1 and x 19 and fills every other cell.
    const QString& mask = parts_.details.ViewedMask();
    const QColor background = permissionBitmap_.pixelColor(BackgroundPixel);
    QPainter painter(&permissionBitmap_);
    // The background pixel and the mark are both read from the kept image before any cell is
    // painted, so the painting never changes the mark being copied.
    const QImage mark = permissionBitmap_.copy(QRect(MarkAt, QSize(MarkSide, MarkSide)));
    for (int p = 1; p <= PermissionMask::Length; ++p) {
        const QPoint cell(9 * p - 8, 1);
        if (p <= mask.size() && mask[p - 1] == PermissionMask::Granted)
            painter.drawImage(cell, mark);
        else
            painter.fillRect(QRect(cell, QSize(MarkSide, MarkSide)), background);
    }
    // The painter is ended before the image becomes a pixmap, so every cell drawn is in it.
    painter.end();
    Img10->setPixmap(QPixmap::fromImage(permissionBitmap_));
}

void PlayerPage::showPortrait()
{
    const std::optional<int> portrait = PlayerDetails::portraitOf(parts_.player.level);
    // With no portrait for the own level, Mago keeps whatever it last showed.
    if (!portrait)
        return;
    Mago->setPixmap(parts_.extra.portrait(*portrait));
}

QString PlayerPage::shownNick() const
{
    return Edit3->text();
}

void PlayerPage::showObjectDescription(const QString& description)
{
    Lb49->setText(description);
}

bool PlayerPage::eventFilter(QObject* watched, QEvent* event)
{
    // A permission label acts on its click: the left button released over it. A right button, or
    // a press that leaves the label before its release, grants and withdraws nothing.
    if (event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    // The event is never consumed here: every path returns the base filter's answer, so the label
    // still receives its release.
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    for (int n = 0; n < PermissionMask::Length; ++n) {
        const QLabel* label = Prm[static_cast<size_t>(n)];
        if (watched != label)
            continue;
        // position() is in the label's own coordinates, so rect().contains tells whether the
        // release is still over the label.
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint()))
            parts_.guard.run([this, n] { parts_.details.togglePermission(n); });
        break;
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_PlayerPage.cpp"
