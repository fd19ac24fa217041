/*
 * Builds the main client window from the skin, two stacked notebooks of pages, the strips of
 * buttons along the edges, and the bindings that turn ClientCore's signals into page switches and
 * focus moves. The constructor's order is needed. ButtonFamilies and EditKeySounds must exist
 * before the pages and strips that use them. chatStrip must exist before bindCore, and chatView,
 * made in bindChat, must exist before bindScene. showPages turns both notebooks to the same index,
 * so each page is shown with its partner. Once exitProgram has begun the exit, focus reports and
 * first activation are ignored and filterEvent swallows input aimed at this window.
 */
#include "ClientWindow.h"

#include "ButtonFamilies.h"
#include "ChatStrip.h"
#include "ChatView.h"
#include "ClientArtwork.h"
#include "ClientCore.h"
#include "CodePage.h"
#include "ConnectionStrip.h"
#include "EditKeySounds.h"
#include "ExtraPage.h"
#include "Fonts.h"
#include "GamePage.h"
#include "GameScene.h"
#include "IndexPage.h"
#include "ObjectStrip.h"
#include "OnlineListPage.h"
#include "PhotoPage.h"
#include "PictureButton.h"
#include "PlayerPage.h"
#include "ReaderButtons.h"
#include "ReaderPage.h"
#include "SceneCanvas.h"
#include "ScriptScene.h"
#include "SettingEdit.h"
#include "SettingsPage.h"
#include "SettingsSidePage.h"
#include "SkinLayout.h"
#include "SpriteButton.h"
#include "StatusStrip.h"
#include "UiStyle.h"
#include "ViewButtons.h"
#include "WhoStrip.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>

namespace {

// A named, fixed-geometry QStackedWidget, used for the two notebooks.
QStackedWidget* notebook(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* book = new QStackedWidget(parent);
    book->setObjectName(QString::fromLatin1(name));
    book->setGeometry(geometry);
    return book;
}

// Only mouse, key and wheel events count as input; paints and timers still pass during the exit.
bool isInput(QEvent::Type type)
{
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

}  // namespace

ClientWindow::ClientWindow(ClientCore& core, QWidget* parent)
    : WindowShell(QStringLiteral("Talewyn 3.0.b"), parent), core_(core)
{
    // 1. The skin shapes the window.
    buildSkin();
    // The extra page is made before the buttons because the button families take their faces from
    // it.
    extraPage = new ExtraPage;
    buttons = new ButtonFamilies(core_.sons(), extraPage->smallFaces(), extraPage->barFaces(), this);
    keySounds = new EditKeySounds(core_.sons(), this);
    // The pages come before the strips because bindEdits, at the end of buildPages, binds only the
    // edits that exist by then.
    buildPages();
    buildStrips();
    bindCore();
    bindScene();

    // 2. The focus reports follow the application's activation.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &ClientWindow::followApplicationState);
    // 3. The client opens on its settings page.
    showPages(ConfigPage);

    // The guard's error box calls back into this window; the destructor clears it so the guard
    // never calls a destroyed window.
    core_.guard().setErrorBox([this](const QString& text) { showError(text); });
    watchApplicationEvents();
}

ClientWindow::~ClientWindow()
{
    core_.guard().setErrorBox({});
}

void ClientWindow::buildSkin()
{
    placeSkin(ClientArtwork::image(QStringLiteral("skin.bmp"), SkinLayout::Skin));

    const QColor navy(0, 0, 128);
    Label1 = UiStyle::caption(this, QStringLiteral("3.0"), SkinLayout::Label1.x(), SkinLayout::Label1.y(),
                              Fonts::font(QStringLiteral("Arial"), 11, true), navy);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Label1 also serves as a handle for dragging the window.
    drag().bindDrag(Label1);
    Label43 = UiStyle::caption(this, QStringLiteral("d"), SkinLayout::Label43.x(), SkinLayout::Label43.y(),
                               Fonts::formFont(), navy);
    Label43->setObjectName(QStringLiteral("Label43"));
}

void ClientWindow::buildPages()
{
    // Abook and Abook1 are the two notebooks that showPages turns together.
    Abook = notebook(this, "Abook", SkinLayout::Abook);
    Abook1 = notebook(this, "Abook1", SkinLayout::Abook1);
    ClientSettings& settings = core_.settings();

    settingsPage = new SettingsPage(settings, *buttons, core_.games(), core_.guard());
    gamePage = new GamePage;
    readerPage = new ReaderPage(core_.reader());
    playerPage =
        new PlayerPage(*buttons, {core_.lists().Jogadores, core_.playerDetails(), core_.administration(),
                                  core_.player(), *extraPage, core_.guard()});
    // The order of adding sets each page's index. With the side notebook below, the same index
    // pairs settings with the settings side page, game with the online list, reader with the
    // index, player with the photo and extra with the code page.
    for (QWidget* page :
         std::initializer_list<QWidget*>{settingsPage, gamePage, readerPage, playerPage, extraPage})
        Abook->addWidget(page);

    settingsSidePage =
        new SettingsSidePage(settings, core_.lists().Jogos, core_.sons(), core_.games(), core_.guard());
    onlineListPage = new OnlineListPage(core_.onlineList(), core_.playerDetails(), core_.guard());
    indexPage = new IndexPage(core_.reader(), core_.guard());
    photoPage = new PhotoPage;
    codePage = new CodePage(*buttons, core_.editSession(), core_.guard());
    for (QWidget* page :
         std::initializer_list<QWidget*>{settingsSidePage, onlineListPage, indexPage, photoPage, codePage})
        Abook1->addWidget(page);
    // findChildren searches recursively, so it finds edits on the pages now inside the notebooks.
    bindEdits();
}

void ClientWindow::bindEdits()
{
    // The form's edit boxes, those of the settings and of the player page: Edit3KeyDown on each,
    // and each holds one line of a file, so a line break typed or pasted into one is refused.
    for (SettingEdit* edit : findChildren<SettingEdit*>()) {
        keySounds->bind(edit);
        // A refused line break is reported in the status strip with the error sound.
        connect(edit, &SettingEdit::lineBreakRefused, this, [this] {
            core_.status().ShowStatus(Sons::Erro, QStringLiteral("Quebra de linha recusada"));
        });
    }
}

void ClientWindow::buildStrips()
{
    statusStrip = new StatusStrip(this, core_.status(), core_.progress());
    connectionStrip = new ConnectionStrip(this, *buttons, *extraPage, core_.connection(), core_.guard());
    chatStrip = new ChatStrip(this, *buttons);
    objectStrip = new ObjectStrip(this, gamePage);
    whoStrip = new WhoStrip(this, *buttons, core_.whoList(), core_.playerDetails(), core_.guard());
    readerButtons = new ReaderButtons(this, *buttons, core_.reader(), core_.guard());
    viewButtons = new ViewButtons(this, *buttons);
    Bs1 = buttons->sprite(this, "Bs1", SkinLayout::Bs1.topLeft());
    // Bs1 ends the program on release, after its family's sound.
    connect(Bs1, &SpriteButton::mouseUp, this, &ClientWindow::Bs1MouseUp);
    connect(viewButtons, &ViewButtons::Bt4Clicked, this, &ClientWindow::Bt4Click);
}

void ClientWindow::bindCore()
{
    Connection& connection = core_.connection();
    // The connection's signals switch to the game pages and move the focus to the chat line.
    connect(&connection, &Connection::identityEditable, settingsPage, &SettingsPage::setIdentityEditable);
    connect(&connection, &Connection::gameEntered, this, [this] { showPages(GamePageIndex); });
    connect(&connection, &Connection::chatInputFocused, chatStrip, &ChatStrip::focusInput);
    connect(&core_, &ClientCore::settingsChanged, this, [this] {
        settingsPage->showSettings();
        settingsSidePage->showSettings();
    });
    // Ticking the scroll lock hands the focus back to the input line. Otherwise the lock would
    // have no effect while the view held the focus, because a focused view always follows.
    connect(settingsSidePage, &SettingsSidePage::scrollLockChanged, this, [this](bool locked) {
        chatView->setScrollLock(locked);
        chatStrip->focusInput();
    });
    bindChat();
    connect(&core_.reader(), &EbookReader::readerOpened, this, [this] { showPages(EbookPage); });
    bindPlayer();
}

void ClientWindow::bindChat()
{
    // The chat: the view, the input line and its buttons, the rules' layout.
    ChatLog& chat = core_.chatLog();
    // The chat view is built here on the game page, so it exists only after bindCore and before
    // bindScene reads it.
    chatView = new ChatView(*gamePage, chat);
    chatStrip->bindChat(core_.chatInput(), chat, core_.guard(), *playerPage, *whoStrip);
    connect(&chat, &ChatLog::chatInputFocused, chatStrip, &ChatStrip::focusInput);
    connect(&chat, &ChatLog::chatLayoutShown, this, [this] {
        showPages(GamePageIndex);
        chatView->ChatLayout();
    });
}

void ClientWindow::bindPlayer()
{
    // The player page and in-game editing.
    PlayerDetails& details = core_.playerDetails();
    connect(&details, &PlayerDetails::pageOpened, this, [this] { showPages(PlayerPageIndex); });
    connect(&details, &PlayerDetails::photoShown, photoPage, &PhotoPage::showPhoto);
    connect(&details, &PlayerDetails::photoHidden, photoPage, &PhotoPage::hidePhoto);
    connect(&details, &PlayerDetails::chatInputFocused, chatStrip, &ChatStrip::focusInput);
    // The player details ask through this callback whether the player page is showing in Abook.
    details.setPageShown([this] { return Abook->currentIndex() == PlayerPageIndex; });
    EditSession& editing = core_.editSession();
    // Opening and leaving the editor change only the side notebook; Abook keeps its page.
    connect(&editing, &EditSession::editorOpened, this, [this] { Abook1->setCurrentIndex(ExtraPageIndex); });
    connect(&editing, &EditSession::editorLeft, this, [this] { Abook1->setCurrentIndex(GamePageIndex); });
}

void ClientWindow::bindScene()
{
    // The same callback is shared by both scenes to return to the game pages.
    const auto showGamePages = [this] { showPages(GamePageIndex); };
    gameScene_ = new GameScene(
        {core_.scene(), core_.guard(), *gamePage->Tela, *chatView, *Abook, *viewButtons, showGamePages},
        this);
    objectStrip->bind({core_.strips(), core_.guard(), core_.chatLog(), core_.playerDetails(), drag().state(),
                       *gamePage->Tela, *playerPage, *Abook, *whoStrip});
    scriptScene_ =
        new ScriptScene({core_.sceneRelay(), *gamePage->Tela, *chatView, *Abook1, showGamePages}, this);
}

void ClientWindow::FormActivate()
{
    // The work runs only once, on the first activation, and never after the exit has begun.
    if (exiting() || !takeFirstActivation())
        return;
    // 2. The form's lists are drawn flat.
    for (QListWidget* list : findChildren<QListWidget*>())
        list->setFrameShape(QFrame::NoFrame);
    // 5, 7, 9, 10. jogo.ini, the game socket and the two lists.
    core_.firstActivation();
    // 6. The colours from the skin.
    applySkinColour();
}

void ClientWindow::applySkinColour()
{
    const QPoint corner = SkinLayout::SkinColourPixel;
    // The skin's colour is read from one pixel of the skin picture, falling back to
    // SkinLayout::SkinColour when that pixel lies outside it.
    const QColor colour = skin().valid(corner) ? skin().pixelColor(corner) : QColor(SkinLayout::SkinColour);
    UiStyle::paintBackground(Abook, colour);
    UiStyle::paintBackground(Abook1, colour);
    chatStrip->setBaseColour(colour);
    chatView->setBaseColour(colour);
}

void ClientWindow::FormDestroy()
{
    // The exit is marked before the core shuts down, so focus reports arriving during shutdown are
    // ignored.
    beginExit();
    core_.shutdown();
}

void ClientWindow::followApplicationState(Qt::ApplicationState state)
{
    const bool active = state == Qt::ApplicationActive;
    // Repeated reports of the same state are dropped, so GanhaFoco and PerdeFoco alternate.
    if (active == active_)
        return;
    active_ = active;
    if (active)
        GanhaFoco();
    else
        PerdeFoco();
}

void ClientWindow::GanhaFoco()
{
    if (!exiting())
        core_.connection().GanhaFoco();
}

void ClientWindow::PerdeFoco()
{
    if (!exiting())
        core_.connection().PerdeFoco();
}

void ClientWindow::showPages(int page)
{
    Abook->setCurrentIndex(page);
    Abook1->setCurrentIndex(page);
}

void ClientWindow::Bt4Click()
{
    showPages(ConfigPage);
    // Bt4 returns to the settings pages and reports the player away, inside the guard.
    core_.guard().run([this] { core_.connection().reportAway(); });
}

void ClientWindow::Bs1MouseUp(SpriteButton*)
{
    exitProgram();
}

void ClientWindow::exitProgram()
{
    // A second request while exiting does nothing, so FormDestroy and endProgram run once.
    if (exiting())
        return;
    // exitStarted is emitted before the core shuts down.
    emit exitStarted();
    FormDestroy();
    endProgram();
}

// Returning true discards the event, so after the exit starts no click or key reaches this
// window's widgets.
bool ClientWindow::filterEvent(QObject* watched, QEvent* event)
{
    // A box shown meanwhile is a window of its own: it still has its clicks and keys.
    return exiting() && isInput(event->type()) && watched->isWidgetType() &&
           static_cast<QWidget*>(watched)->window() == this;
}

#include "moc_ClientWindow.cpp"
