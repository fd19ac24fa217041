/*
 * Builds the settings page. The four edits on the left write each change straight into the
 * ClientSettings field they were made for. The right side's button and list clicks ask GamesLists
 * for work, each through the event guard. GamesLists answers later by signalling, and the page
 * refills its list or information box from the lists it then reads.
 */
#include "SettingsPage.h"

#include "ButtonFamilies.h"
#include "ClientSettings.h"
#include "EventGuard.h"
#include "GamesLists.h"
#include "ListClicks.h"
#include "PageStyle.h"
#include "PictureButton.h"
#include "SettingEdit.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

// The lambda keeps a reference to the settings field, so every edit lands in ClientSettings at
// once, and that field must outlive the edit. The caption sits 3 pixels lower so it lines up with
// the 20-pixel-high edit.
SettingEdit* settingEdit(QWidget* page, const char* name, const QString& label, int y, QString& value,
                         int typingLimit = 0, bool password = false)
{
    PageStyle::caption(page, label, 8, y + 3);
    auto* edit =
        new SettingEdit(page, QString::fromLatin1(name), QRect(80, y, 164, 20), typingLimit, password);
    QObject::connect(edit, &SettingEdit::settingEdited, page,
                     [&value](const QString& text) { value = text; });
    return edit;
}

}  // namespace

SettingsPage::SettingsPage(ClientSettings& settings, ButtonFamilies& buttons, GamesLists& games,
                           EventGuard& guard, QWidget* parent)
    : QWidget(parent), settings_(settings), games_(games), guard_(guard)
{
    setObjectName(QStringLiteral("Config"));
    PageStyle::caption(this, QStringLiteral("Configurações pessoais"), 8, 4, true);
    // Senha is the only edit made as a password edit. Url is given no typing limit.
    Nick = settingEdit(this, "Nick", QStringLiteral("Seu nick:"), 26, settings_.Nick, 16);
    Senha = settingEdit(this, "Senha", QStringLiteral("Sua senha:"), 52, settings_.Senha, 12, true);
    Jogo = settingEdit(this, "Jogo", QStringLiteral("Jogo:"), 78, settings_.Jogo, 12);
    Url = settingEdit(this, "Url", QStringLiteral("Url básica:"), 104, settings_.Url);

    // My games: the current game, nick and password added to the list.
    Bx8 = buttons.bar(this, "Bx8", {8, 300}, QStringLiteral("Acrescentar à sua lista"), 26);

    // The available games, asked of the game directory, and the information about one of them.
    PageStyle::caption(this, QStringLiteral("Jogos disponíveis:"), 256, 4, true);
    Bx12 = buttons.bar(this, "Bx12", {360, 6});
    QueJogs = new QListWidget(this);
    QueJogs->setObjectName(QStringLiteral("QueJogs"));
    QueJogs->setGeometry(256, 22, 116, 300);
    Memo4 = new QPlainTextEdit(this);
    Memo4->setObjectName(QStringLiteral("Memo4"));
    Memo4->setGeometry(378, 22, 122, 300);
    Memo4->setReadOnly(true);

    connect(Bx8, &PictureButton::clicked, this, &SettingsPage::Bx8Click);
    connect(Bx12, &PictureButton::clicked, this, &SettingsPage::Bx12Click);
    ListClicks::follow(QueJogs, [this](int row) { QueJogsClick(row); });
    // Both lists change only when these signals arrive, not when the buttons are clicked.
    connect(&games_, &GamesLists::availableChanged, this, &SettingsPage::showAvailable);
    connect(&games_, &GamesLists::informationChanged, this, &SettingsPage::showInformation);

    // The edits start out showing the values the settings hold now.
    showSettings();
}

void SettingsPage::showSettings()
{
    Nick->showSetting(settings_.Nick);
    Senha->showSetting(settings_.Senha);
    Jogo->showSetting(settings_.Jogo);
    Url->showSetting(settings_.Url);
}

void SettingsPage::setIdentityEditable(bool editable)
{
    // Url is left out, so it stays editable whatever the connection state.
    for (SettingEdit* edit : {Nick, Senha, Jogo})
        edit->setEnabled(editable);
}

void SettingsPage::Bx8Click()
{
    // Each handler does its work only through the guard's run.
    guard_.run([this] { games_.addCurrentGame(); });
}

void SettingsPage::Bx12Click()
{
    guard_.run([this] { games_.askAvailableGames(); });
}

void SettingsPage::QueJogsClick(int row)
{
    guard_.run([this, row] { games_.askGameInformation(row); });
}

void SettingsPage::showAvailable()
{
    // Clearing first makes the list replace the old names instead of adding to them.
    QueJogs->clear();
    QueJogs->addItems(games_.available());
}

void SettingsPage::showInformation()
{
    // Plain text, shown from its first line whatever its length.
    Memo4->setPlainText(games_.information().join(u'\n'));
    // Moving both the cursor and the scroll bar to the start shows a long text from its first
    // line, not from wherever the last one was scrolled.
    Memo4->moveCursor(QTextCursor::Start);
    Memo4->verticalScrollBar()->setValue(0);
}

#include "moc_SettingsPage.cpp"
