#pragma once

#include "NotebookPage.h"
#include "WindowShell.h"

class ButtonFamilies;
class ChatStrip;
class ChatView;
class ClientCore;
class CodePage;
class ConnectionStrip;
class EditKeySounds;
class ExtraPage;
class GamePage;
class GameScene;
class IndexPage;
class OnlineListPage;
class PhotoPage;
class PlayerPage;
class QLabel;
class QStackedWidget;
class ReaderButtons;
class ReaderPage;
class SettingsPage;
class ScriptScene;
class SettingsSidePage;
class SpriteButton;
class StatusStrip;
class ObjectStrip;
class ViewButtons;
class WhoStrip;

// The client's one main window, TForm1: borderless, shaped by its skin, with the two page
// notebooks Abook (the main view) and Abook1 (the side view), five pages each, and the strips and
// buttons around them. Its handlers keep their names and do one thing each: ask the core, then show
// what changed. Each page and strip is a class of its own.
class ClientWindow : public WindowShell {
    Q_OBJECT
public:
    // The notebooks' pages, the same number in both.
    using Page = Notebook::Page;
    using enum Notebook::Page;

    // FormCreate: the skin region, the focus reports bound to the application's state, both
    // notebooks on page 0. The core must outlive the window.
    explicit ClientWindow(ClientCore& core, QWidget* parent = nullptr);
    ~ClientWindow() override;

    // The first activation, once per run: jogo.ini, the lists, the colours, the game socket.
    void FormActivate() override;
    // Shutdown, once: "off:" when connected, then the files. Every ordinary end of the program
    // comes here: the exit button, closing the window, SIGINT and SIGTERM.
    void FormDestroy();

    // The application was activated or deactivated.
    void GanhaFoco();
    void PerdeFoco();

    // The settings page; "fc-" when connected.
    void Bt4Click();
    // The exit: the release of Bs1 ends the program.
    void Bs1MouseUp(SpriteButton* sender);
    // The one path of every ordinary end: from here on no datagram or click is handled.
    void exitProgram() override;

    // Both notebooks on the same page.
    void showPages(int page);

    ClientCore& core() { return core_; }

protected:
    // Once the exit has begun, closing is let through and no click or key reaches the window.
    bool closeAllowed() const override { return exiting(); }
    bool filterEvent(QObject* watched, QEvent* event) override;

private:
    void buildSkin();
    void buildPages();
    void buildStrips();
    void bindCore();
    void bindChat();
    void bindPlayer();
    void bindScene();
    void bindEdits();
    void applySkinColour();
    void followApplicationState(Qt::ApplicationState state);

    ClientCore& core_;
    bool active_ = false;

    // The controls of the form, by their names (the skin Imp is the shell's).
    QLabel* Label1 = nullptr;
    QLabel* Label43 = nullptr;
    QStackedWidget* Abook = nullptr;
    QStackedWidget* Abook1 = nullptr;
    SpriteButton* Bs1 = nullptr;

    ButtonFamilies* buttons = nullptr;
    EditKeySounds* keySounds = nullptr;

    // Abook's pages.
    SettingsPage* settingsPage = nullptr;
    GamePage* gamePage = nullptr;
    ReaderPage* readerPage = nullptr;
    PlayerPage* playerPage = nullptr;
    ExtraPage* extraPage = nullptr;
    // Abook1's pages.
    SettingsSidePage* settingsSidePage = nullptr;
    OnlineListPage* onlineListPage = nullptr;
    IndexPage* indexPage = nullptr;
    PhotoPage* photoPage = nullptr;
    CodePage* codePage = nullptr;

    // The strips and button groups on the form.
    StatusStrip* statusStrip = nullptr;
    ConnectionStrip* connectionStrip = nullptr;
    ChatStrip* chatStrip = nullptr;
    ObjectStrip* objectStrip = nullptr;
    WhoStrip* whoStrip = nullptr;
    ReaderButtons* readerButtons = nullptr;
    ViewButtons* viewButtons = nullptr;
    // The chat view Memo2 on the game page.
    ChatView* chatView = nullptr;
    // The scene's mouse on the game page, and the core's scene port on the window.
    GameScene* gameScene_ = nullptr;
    ScriptScene* scriptScene_ = nullptr;
};
