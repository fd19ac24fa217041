#pragma once

#include "ButtonFaces.h"
#include "WindowShell.h"

#include <functional>

class ConfigPage;
class DirectoryLink;
class EbookPage;
class EditorPage;
class ExitButton;
class ExtrasPage;
class GameServer;
class GameSettingsPage;
class HttpFetcher;
class PictureButton;
class QLabel;
class QStackedWidget;
class RegistryEditing;
class RegistryPage;
class StatusLine;
class UtilsPage;
class WelcomePage;

// The server's one main window: borderless, shaped by its skin, with the top bar of picture
// buttons, the status line, the exit button and the three page notebooks. Its handlers keep their
// names and do one thing each: ask the core, then show what changed.
class ServerWindow : public WindowShell {
    Q_OBJECT
public:
    // Binds the game socket once the first activation has loaded everything; false, with a
    // readable text, when it cannot. Empty: no socket (tests).
    using Listen = std::function<bool(QString* error)>;

    // Form creation: the skin region, the panel colour, the first pages, the day log. The
    // directory link and the e-book's fetcher must outlive the window.
    ServerWindow(GameServer& server, DirectoryLink& directory, HttpFetcher& fetcher, Listen listen = {},
                 QWidget* parent = nullptr);
    ~ServerWindow() override;

    // The first activation; runs once, when the window is first shown.
    void FormActivate() override;
    // Form destruction: the registry and config.ini are saved.
    void FormDestroy();

    // The status line.
    void ShowStatus(const QString& text);

    // Top bar.
    void Bk0MouseDown(PictureButton* sender);
    void Bk0MouseUp(PictureButton* sender);
    void Bc1MouseDown(PictureButton* sender);
    void Bc1MouseUp(PictureButton* sender);
    // Bk5 of the settings strip: the server's own main master.
    void Bk5MouseDown();

    // The exit button, and the same path for every other ordinary stop (closing the window, a stop
    // signal), so that nothing in memory is lost. The exit starts at the press, which withdraws an
    // announced server; while that runs (its name lookup keeps events flowing) another press, a
    // close or a stop signal starts nothing, and a release that arrives meanwhile is carried out
    // once the withdrawal's send has returned.
    void btSairMouseDown();
    void btSairMouseUp();
    void exitProgram() override;

    // The internet toggle of the top bar; a send that fails is shown in the error box.
    void toggleInternet();
    // The exit's withdrawal while the server is announced. A failure goes to the status line and
    // the console, never to a box that nobody may be there to close.
    void withdrawFromDirectory();

    StatusLine& status() { return *status_; }
    RegistryEditing& registryEditing() { return *registryEditing_; }
    int exitPauseMs = 500;

protected:
    // The "Hints" box switches every hint of the window.
    bool filterEvent(QObject* watched, QEvent* event) override;

private:
    void buildTopBar();
    void buildPages();
    void buildMainPages();
    void buildSettingsPages();
    void buildStripPages();
    void applyPanelColour();
    void showSettings();
    void terminate();

    GameServer& server_;
    DirectoryLink& directory_;
    HttpFetcher& fetcher_;
    Listen listen_;
    ButtonFaces faces_;
    StatusLine* status_ = nullptr;
    RegistryEditing* registryEditing_ = nullptr;
    // The exit begins at the press; the application is told to terminate at the release.
    bool withdrawing_ = false;  // the press's withdrawal is being sent
    bool releasePending_ = false;
    bool saveAtEnd_ = true;

    QStackedWidget* Abook1 = nullptr;
    QStackedWidget* Abook2 = nullptr;
    QStackedWidget* Abook3 = nullptr;
    QLabel* Stk3 = nullptr;
    QLabel* Luz = nullptr;
    PictureButton* Bk0 = nullptr;
    PictureButton* Bk1 = nullptr;
    PictureButton* Bk3 = nullptr;
    PictureButton* Bk4 = nullptr;
    PictureButton* Bc1 = nullptr;
    PictureButton* Bc2 = nullptr;
    PictureButton* Bc3 = nullptr;
    PictureButton* Bc4 = nullptr;
    ExitButton* btSair = nullptr;

    WelcomePage* welcomePage = nullptr;
    ExtrasPage* extrasPage = nullptr;
    EbookPage* ebookPage = nullptr;
    EditorPage* editorPage = nullptr;
    RegistryPage* registryPage = nullptr;
    UtilsPage* utilsPage = nullptr;
    GameSettingsPage* gameSettingsPage = nullptr;
    ConfigPage* configPage = nullptr;
};
