#pragma once

#include "ButtonFaces.h"

#include <QWidget>

class PictureButton;
class SettingEdit;
struct ServerSettings;

// The settings strip's first page: the game's lines 1 to 4 of config.ini and the button Bk5 that
// creates the server's own main master.
class GameSettingsPage : public QWidget {
    Q_OBJECT
public:
    GameSettingsPage(ServerSettings& settings, const ButtonFaces& faces, QWidget* parent = nullptr);

    void showSettings();

signals:
    // Bk5 was pressed: the server's own main master is to be created.
    void mainMasterAsked();

private:
    ServerSettings& settings_;
    SettingEdit* Nick = nullptr;
    SettingEdit* Senha = nullptr;
    SettingEdit* Jogo = nullptr;
    SettingEdit* Url = nullptr;
    PictureButton* Bk5 = nullptr;
};
