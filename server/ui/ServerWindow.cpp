/*
 * Assembles the server's main window on a skin: three stacked notebooks (main area Abook1,
 * settings Abook2, bottom strip Abook3), the pages inside them, and a top bar of picture buttons,
 * a lamp and a status line. Button handlers switch notebook pages or pass work to the server
 * through runGuarded. The first activation loads the settings and starts listening, and ends the
 * program at once if listening fails. The exit button withdraws from the directory between its
 * press and its release, and the program ends only once both have been handled.
 */
#include "ServerWindow.h"

#include "Artwork.h"
#include "ConfigPage.h"
#include "DirectoryLink.h"
#include "EbookPage.h"
#include "EditorPage.h"
#include "EventError.h"
#include "ExitButton.h"
#include "ExtrasPage.h"
#include "Fonts.h"
#include "GameServer.h"
#include "GameSettingsPage.h"
#include "PictureButton.h"
#include "RegistryEditing.h"
#include "RegistryPage.h"
#include "StatusLine.h"
#include "UiStyle.h"
#include "UtilsPage.h"
#include "WelcomePage.h"

#include <QEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QThread>

#include <cstdio>

namespace {

constexpr QSize SkinSize(796, 578);

QStackedWidget* notebook(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* book = new QStackedWidget(parent);
    book->setObjectName(QString::fromLatin1(name));
    book->setGeometry(geometry);
    return book;
}

}  // namespace

ServerWindow::ServerWindow(GameServer& server, DirectoryLink& directory, HttpFetcher& fetcher, Listen listen,
                           QWidget* parent)
    : WindowShell(QStringLiteral("Talewyn"), parent),
      server_(server),
      directory_(directory),
      fetcher_(fetcher),
      listen_(std::move(listen))
{
    // 1. The skin shapes the window.
    placeSkin(Artwork::image(QStringLiteral("skin.bmp"), SkinSize));

    // Built before any other page: the button faces and lamp pictures that other controls copy
    // come from it.
    extrasPage = new ExtrasPage;
    faces_ = extrasPage->buttonFaces();

    // Pages come before the top bar, and both come before applyPanelColour, which paints Stk3, a
    // label that buildTopBar creates.
    buildPages();
    buildTopBar();

    // 2. ProgramDir belongs to the core, which was given it. 3. The panels take the skin's colour.
    applyPanelColour();

    // 4. Every notebook shows its first page.
    Abook1->setCurrentIndex(0);
    Abook2->setCurrentIndex(0);
    Abook3->setCurrentIndex(0);

    // 5. The day stamp and the day log.
    server_.openDayLog();

    watchApplicationEvents();
}

ServerWindow::~ServerWindow() = default;

void ServerWindow::buildPages()
{
    Abook1 = notebook(this, "Abook1", QRect(9, 76, 780, 425));
    Abook2 = notebook(this, "Abook2", QRect(55, 8, 291, 61));
    Abook3 = notebook(this, "Abook3", QRect(10, 513, 776, 58));

    // Made before the pages because RegistryPage keeps a reference to it, which it needs for as
    // long as it lives; its status text goes to the top bar's line.
    registryEditing_ = new RegistryEditing(
        server_.registry(), server_.settings(), server_.clock(),
        [this](const QString& text) { ShowStatus(text); }, this);

    buildMainPages();
    buildSettingsPages();
    buildStripPages();
}

void ServerWindow::buildMainPages()
{
    // Pages get the server's guard and the status line as callables rather than the server or
    // window itself.
    const auto guard = [this](const std::function<void()>& work) { server_.runGuarded(work); };
    const auto status = [this](const QString& text) { ShowStatus(text); };
    welcomePage = new WelcomePage;
    // The e-book page reports errors through showError rather than the status line.
    ebookPage = new EbookPage(server_.settings(), server_.programDir(), fetcher_, faces_,
                              [this](const QString& text) { showError(text); });
    editorPage = new EditorPage(server_.programDir(), server_.settings(), faces_, drag(), status);
    registryPage = new RegistryPage(server_.registry(), *registryEditing_, guard, faces_);
    utilsPage = new UtilsPage({server_.dayLog(), server_.settings(), server_.programDir(),
                               [this] { server_.backupRegistry(); }, guard, status},
                              faces_);
    // The order fixes the indices. welcomePage is index 0, shown at start; none of the handlers
    // here ever selects extrasPage.
    Abook1->addWidget(welcomePage);
    Abook1->addWidget(extrasPage);
    Abook1->addWidget(ebookPage);
    Abook1->addWidget(editorPage);
    Abook1->addWidget(registryPage);
    Abook1->addWidget(utilsPage);
}

void ServerWindow::buildSettingsPages()
{
    gameSettingsPage = new GameSettingsPage(server_.settings(), faces_);
    configPage = new ConfigPage(server_.settings());
    // Indices 0 and 1 are the ones Bk0 and Bk1 select in Bk0MouseDown.
    Abook2->addWidget(gameSettingsPage);
    Abook2->addWidget(configPage);
    connect(gameSettingsPage, &GameSettingsPage::mainMasterAsked, this, &ServerWindow::Bk5MouseDown);
}

void ServerWindow::buildStripPages()
{
    auto* inicial = new QWidget;
    inicial->setObjectName(QStringLiteral("Inicial"));
    // Index 0, an empty strip, shown below pages that have no strip of their own.
    Abook3->addWidget(inicial);
    Abook3->addWidget(editorPage->strip());
    Abook3->addWidget(registryPage->strip());
}

void ServerWindow::buildTopBar()
{
    // Makes one top-bar button and connects its press and release; an empty hint leaves it without
    // a tooltip.
    auto button = [&](PictureButton*& member, const char* name, int x, int y, const QString& hint,
                      void (ServerWindow::*down)(PictureButton*), void (ServerWindow::*up)(PictureButton*)) {
        member = new PictureButton(this, QString::fromLatin1(name), x, y, faces_);
        if (!hint.isEmpty())
            member->setToolTip(hint);
        connect(member, &PictureButton::mouseDown, this, down);
        connect(member, &PictureButton::mouseUp, this, up);
    };
    // Bk3, Bk4, Bk0 and Bk1 share Bk0MouseDown, and Bc1 to Bc4 share Bc1MouseDown; each handler
    // tells its buttons apart by sender.
    button(Bk3, "Bk3", 28, 25, QStringLiteral("Manual técnico"), &ServerWindow::Bk0MouseDown,
           &ServerWindow::Bk0MouseUp);
    button(Bk4, "Bk4", 28, 40, QStringLiteral("Workshop"), &ServerWindow::Bk0MouseDown,
           &ServerWindow::Bk0MouseUp);
    button(Bk0, "Bk0", 350, 15, QStringLiteral("Jogo"), &ServerWindow::Bk0MouseDown,
           &ServerWindow::Bk0MouseUp);
    button(Bk1, "Bk1", 350, 30, QStringLiteral("Config"), &ServerWindow::Bk0MouseDown,
           &ServerWindow::Bk0MouseUp);
    button(Bc1, "Bc1", 420, 24, QString(), &ServerWindow::Bc1MouseDown, &ServerWindow::Bc1MouseUp);
    button(Bc2, "Bc2", 420, 40, QString(), &ServerWindow::Bc1MouseDown, &ServerWindow::Bc1MouseUp);
    button(Bc3, "Bc3", 595, 24, QString(), &ServerWindow::Bc1MouseDown, &ServerWindow::Bc1MouseUp);
    button(Bc4, "Bc4", 595, 40, QString(), &ServerWindow::Bc1MouseDown, &ServerWindow::Bc1MouseUp);
    UiStyle::topBarCaption(this, QStringLiteral("Ativar/desativar internet"), 440, 24);
    UiStyle::topBarCaption(this, QStringLiteral("Cadastro de jogadores"), 440, 40);
    UiStyle::topBarCaption(this, QStringLiteral("Edição do jogo"), 615, 24);
    UiStyle::topBarCaption(this, QStringLiteral("Utilitários"), 615, 40);

    Luz = new QLabel(this);
    Luz->setObjectName(QStringLiteral("Luz"));
    Luz->setGeometry(400, 25, 12, 12);
    Luz->setPixmap(extrasPage->lampOff());
    // The lamp is off until the directory link reports one; then it is blue for Lamp::Blue and red
    // for every other value.
    connect(&directory_, &DirectoryLink::lampChanged, this, [this](DirectoryLink::Lamp lamp) {
        Luz->setPixmap(lamp == DirectoryLink::Lamp::Blue ? extrasPage->lampBlue() : extrasPage->lampRed());
    });

    Stk3 = new QLabel(QStringLiteral("Status..."), this);
    Stk3->setObjectName(QStringLiteral("Stk3"));
    Stk3->setFont(Fonts::font(QStringLiteral("Arial"), 11, true));
    Stk3->setGeometry(405, 58, 332, 13);
    status_ = new StatusLine(*Stk3, this);

    btSair = new ExitButton(this, Artwork::image(QStringLiteral("btSair.bmp"), QSize(37, 111)), 745, 30);
    connect(btSair, &ExitButton::mouseDown, this, &ServerWindow::btSairMouseDown);
    connect(btSair, &ExitButton::mouseUp, this, &ServerWindow::btSairMouseUp);
}

void ServerWindow::applyPanelColour()
{
    // The panel colour is the skin's pixel at Abook2's top-left corner, or a fixed colour when
    // that point lies outside the skin.
    const QPoint corner = Abook2->geometry().topLeft();
    const QColor colour = skin().valid(corner) ? skin().pixelColor(corner) : QColor(147, 167, 168);
    UiStyle::paintBackground(Abook1, colour);
    UiStyle::paintBackground(Abook2, colour);
    UiStyle::paintBackground(Abook3, colour);
    UiStyle::paintBackground(Stk3, colour);
}

void ServerWindow::FormActivate()
{
    // Only the first activation goes on; later ones return here.
    if (!takeFirstActivation())
        return;
    registryEditing_->SelectedRow = 1;
    server_.firstActivation();
    showSettings();
    editorPage->FirstActivation();
    QString error;
    // An empty listen_ skips listening. A failed listen fills error, which is shown before the
    // program ends.
    if (listen_ && !listen_(&error)) {
        // Another server may hold the port on this folder: leave its files as they are.
        saveAtEnd_ = false;
        showError(error);
        beginExit();
        endProgram();
    }
}

void ServerWindow::showSettings()
{
    gameSettingsPage->showSettings();
    configPage->showSettings();
    utilsPage->showSettings();
}

void ServerWindow::FormDestroy()
{
    // Cleared afterwards, so a second call doesn't shut the server down again.
    if (saveAtEnd_)
        server_.shutdown();
    saveAtEnd_ = false;
}

void ServerWindow::ShowStatus(const QString& text)
{
    status_->ShowStatus(text);
}

void ServerWindow::Bk0MouseDown(PictureButton* sender)
{
    if (sender == Bk0) {
        Abook2->setCurrentIndex(0);
    } else if (sender == Bk1) {
        Abook2->setCurrentIndex(1);
    } else if (sender == Bk3 || sender == Bk4) {
        Abook1->setCurrentWidget(ebookPage);
        Abook3->setCurrentIndex(0);
        // Bk3 opens the manual folder and Bk4 the work folder, each with the empty strip below.
        ebookPage->openBook(sender == Bk3 ? QStringLiteral("manual/") : QStringLiteral("work/"));
    }
}

void ServerWindow::Bk5MouseDown()
{
    // A failure while creating the main master ends only this press, through the server's guard.
    server_.runGuarded([this] { registryEditing_->createMainMaster(); });
}

void ServerWindow::Bk0MouseUp(PictureButton*)
{
    // The release only shows the released face again.
}

void ServerWindow::Bc1MouseDown(PictureButton* sender)
{
    if (sender == Bc1) {
        toggleInternet();
    } else if (sender == Bc2) {
        Abook1->setCurrentWidget(registryPage);
        Abook3->setCurrentWidget(registryPage->strip());
    } else if (sender == Bc3) {
        Abook1->setCurrentWidget(editorPage);
        Abook3->setCurrentWidget(editorPage->strip());
    } else if (sender == Bc4) {
        Abook1->setCurrentWidget(utilsPage);
        Abook3->setCurrentIndex(0);
    }
}

void ServerWindow::Bc1MouseUp(PictureButton*)
{
    // The release only shows the released face again.
}

void ServerWindow::toggleInternet()
{
    // The guard reports a failed toggle instead of letting it leave the event.
    server_.runGuarded([this] { directory_.toggle(); });
}

void ServerWindow::withdrawFromDirectory()
{
    // A failed withdrawal is shown in the status line and written to stderr, flushed at once, and
    // the exit goes on.
    try {
        directory_.withdraw();
    } catch (const EventError& error) {
        ShowStatus(error.text());
        std::fprintf(stderr, "%s\n", error.text().toLocal8Bit().constData());
        std::fflush(stderr);
    }
}

void ServerWindow::btSairMouseDown()
{
    // A second press during the exit is ignored.
    if (exiting())
        return;
    beginExit();
    emit exitStarted();
    // While the withdrawal runs, a release that is handled only sets releasePending_; termination
    // then waits until the withdrawal has finished.
    withdrawing_ = true;
    withdrawFromDirectory();
    withdrawing_ = false;
    // Ends here only if the release came during the withdrawal; otherwise btSairMouseUp ends the
    // program.
    if (releasePending_)
        terminate();
}

void ServerWindow::btSairMouseUp()
{
    // A release during the withdrawal is deferred to the press handler, which terminates after
    // withdraw returns.
    if (withdrawing_) {
        releasePending_ = true;
        return;
    }
    beginExit();
    terminate();
}

void ServerWindow::terminate()
{
    // terminated() turns any later call into a no-op, for example a release that arrives after the
    // press has already ended the program.
    if (terminated())
        return;
    // A short pause shows the released face; nothing is handled meanwhile.
    QThread::msleep(static_cast<unsigned long>(exitPauseMs));
    setWindowState(Qt::WindowNoState);
    endProgram();
}

void ServerWindow::exitProgram()
{
    if (exiting())
        return;
    // Runs the exit button's press and then its release, so a programmatic exit takes the same
    // path: withdraw, then terminate.
    btSairMouseDown();
    btSairMouseUp();
}

bool ServerWindow::filterEvent(QObject*, QEvent* event)
{
    // True drops the event, which happens only for tooltips while the config page has hints turned
    // off; configPage is checked for null first.
    return event->type() == QEvent::ToolTip && configPage && !configPage->hintsShown();
}

#include "moc_ServerWindow.cpp"
