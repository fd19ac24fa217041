#pragma once

#include <QWidget>

class EventGuard;
class OnlineList;
class PlayerDetails;
class QTextEdit;

// Abook1's page 1, beside the game: the online list Lista, one nick per line coloured by level.
class OnlineListPage : public QWidget {
    Q_OBJECT
public:
    OnlineListPage(OnlineList& list, PlayerDetails& details, EventGuard& guard, QWidget* parent = nullptr);

    // Lista shows the core's lines, each in its colour and style.
    void showList();
    // Any button: Label10 := the nick on the clicked line (empty below the last one), sound 8, the
    // player page, the chat input. at: in Lista's viewport.
    void ListaMouseDown(QPoint at);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OnlineList& list_;
    PlayerDetails& details_;
    EventGuard& guard_;
    QTextEdit* Lista = nullptr;
};
