#pragma once

#include <QWidget>

class EventGuard;
class GamesLists;
class LineList;
class QCheckBox;
class QListWidget;
class SettingEdit;
class Sons;
struct ClientSettings;

// Abook1's page 0, beside the settings page: my games, the HTTP proxy and its port, the game
// server, and the two check boxes "Sem som" and "Rolagem do texto" (not saved).
class SettingsSidePage : public QWidget {
    Q_OBJECT
public:
    // Everything given must outlive the page.
    SettingsSidePage(ClientSettings& settings, LineList& jogos, Sons& sons, GamesLists& games, EventGuard& guard,
                     QWidget* parent = nullptr);

    void showSettings();

    // The boxes' click handlers.
    void CdsClick();
    void RolClick();
    // A pick in my games (row -1: beside the entries).
    void JogosClick(int row);

signals:
    // Rol was clicked: the chat view's scroll lock follows it, and the chat input takes the focus.
    void scrollLockChanged(bool locked);

private:
    void showJogos();

    ClientSettings& settings_;
    LineList& jogos_;
    Sons& sons_;
    GamesLists& games_;
    EventGuard& guard_;
    QListWidget* Jogos = nullptr;
    SettingEdit* Proxy = nullptr;
    SettingEdit* PrPort = nullptr;
    SettingEdit* Server = nullptr;
    QCheckBox* Cds = nullptr;
    QCheckBox* Rol = nullptr;
};
