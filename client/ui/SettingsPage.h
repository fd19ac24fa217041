#pragma once

#include <QWidget>

class ButtonFamilies;
class EventGuard;
class GamesLists;
class PictureButton;
class QListWidget;
class QPlainTextEdit;
class SettingEdit;
struct ClientSettings;

// Abook's page 0, "Config": the player's nick, password, game and base URL on the left; the games
// lists' controls (adding the current game to my games, the available games and a game's
// information) on the right.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    // The settings, the games lists and the guard must outlive the page.
    SettingsPage(ClientSettings& settings, ButtonFamilies& buttons, GamesLists& games, EventGuard& guard,
                 QWidget* parent = nullptr);

    // The edits show the settings as they stand (after jogo.ini was read, after a message).
    void showSettings();
    // Nick, Senha and Jogo are disabled while connected.
    void setIdentityEditable(bool editable);

    // The games lists' handlers.
    void Bx8Click();
    void Bx12Click();
    void QueJogsClick(int row);

private:
    void showAvailable();
    void showInformation();

    ClientSettings& settings_;
    GamesLists& games_;
    EventGuard& guard_;
    SettingEdit* Nick = nullptr;
    SettingEdit* Senha = nullptr;
    SettingEdit* Jogo = nullptr;
    SettingEdit* Url = nullptr;
    PictureButton* Bx8 = nullptr;
    PictureButton* Bx12 = nullptr;
    QListWidget* QueJogs = nullptr;
    QPlainTextEdit* Memo4 = nullptr;
};
