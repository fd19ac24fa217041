#pragma once

#include "ButtonFaces.h"

#include <QWidget>

class PictureButton;
class QCheckBox;
class SettingEdit;
struct ServerSettings;

// The settings strip's first page: the game's lines 1 to 4 of config.ini and the button that
// creates the server's own main master.
class GamePage : public QWidget {
    Q_OBJECT
public:
    GamePage(ServerSettings& settings, const ButtonFaces& faces, QWidget* parent = nullptr);

    SettingEdit* Nick = nullptr;
    SettingEdit* Senha = nullptr;
    SettingEdit* Jogo = nullptr;
    SettingEdit* Url = nullptr;
    PictureButton* Bk5 = nullptr;

    void showSettings();

private:
    ServerSettings& settings_;
};

// The settings strip's second page: the directory host, the HTTP proxy, and the hints switch.
class ConfigPage : public QWidget {
    Q_OBJECT
public:
    ConfigPage(ServerSettings& settings, QWidget* parent = nullptr);

    SettingEdit* IpAdv = nullptr;
    SettingEdit* Proxy = nullptr;
    SettingEdit* PrPort = nullptr;
    QCheckBox* Cb1 = nullptr;

    void showSettings();

private:
    ServerSettings& settings_;
};
