/*
 * Builds the first settings page: four labelled edits bound to the game's Nick, Senha, Jogo and
 * Url settings, and the picture button Bk5, whose press is passed on as mainMasterAsked.
 * showSettings copies the current settings into the edits, here at construction and again whenever
 * the owner calls it.
 */
#include "GameSettingsPage.h"

#include "PictureButton.h"
#include "ServerSettings.h"
#include "SettingEdit.h"
#include "SettingField.h"

GameSettingsPage::GameSettingsPage(ServerSettings& settings, const ButtonFaces& faces, QWidget* parent)
    : QWidget(parent), settings_(settings)
{
    setObjectName(QStringLiteral("Default"));
    Nick = SettingField::add(this, "Nick", QStringLiteral("Nome:"), 4, QRect(42, 2, 104, 18), settings_.Nick,
                             16);
    Senha = SettingField::add(this, "Senha", QStringLiteral("Senha:"), 154, QRect(194, 2, 92, 18),
                              settings_.Senha, 10, true);
    Jogo = SettingField::add(this, "Jogo", QStringLiteral("Jogo:"), 4, QRect(42, 21, 104, 18), settings_.Jogo,
                             16);
    Url = SettingField::add(this, "Url", QStringLiteral("Url:"), 4, QRect(42, 40, 244, 18), settings_.Url);
    // Bk5 shows no hint of its own.
    Bk5 = PictureButton::withCaption(this, QStringLiteral("Bk5"), 194, 23, faces, QStringLiteral("Criar"), 22,
                                     QColor(0, 0, 128));
    connect(Bk5, &PictureButton::mouseDown, this, &GameSettingsPage::mainMasterAsked);
    // Fills the edits from settings_ at once, so the page shows the settings before the owner's
    // first call.
    showSettings();
}

void GameSettingsPage::showSettings()
{
    Nick->showSetting(settings_.Nick);
    Senha->showSetting(settings_.Senha);
    Jogo->showSetting(settings_.Jogo);
    Url->showSetting(settings_.Url);
}

#include "moc_GameSettingsPage.cpp"
