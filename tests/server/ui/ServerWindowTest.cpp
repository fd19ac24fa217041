/*
 * Drives the server window through WindowFixture as an operator would, checking its frameless
 * skin-shaped layout, control places and notebooks, dragging, font faces, top-bar page switching,
 * the fading status line, the one-time load at first activation, the config.ini round trip at
 * exit, typing limits and the hints switch. Most tests call open() so the form is shown and
 * activated first. The settings tests write config.ini before the window exists, or before
 * building a window over a fresh ServerFixture, because the settings are read at first activation.
 * The exit tests then call FormDestroy, which writes the files, and read back what it wrote.
 */
#include "WindowTestSupport.h"

#include "Artwork.h"
#include "ConfigFile.h"
#include "EbookPage.h"
#include "ExitButton.h"
#include "Fonts.h"
#include "LineFile.h"
#include "QtPrinters.h"
#include "RegistryRow.h"
#include "StatusLine.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolTip>

namespace {

using ServerWindowTest = WindowFixture;

// The grey of the skin's top panel, checked at pixel (55, 8); every notebook and the status label
// must paint their background in it so they blend into the skin.
QColor panelColour()
{
    return QColor(147, 167, 168);
}

}  // namespace

TEST_F(ServerWindowTest, IsOneBorderlessSkinShapedWindowWithEveryControlInPlace)
{
    open();
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->size(), QSize(796, 578));
    EXPECT_FALSE(window->mask().contains(QPoint(0, 0)));  // a rounded corner lies outside
    EXPECT_TRUE(window->mask().contains(QPoint(400, 300)));
    EXPECT_EQ(window->skin().pixelColor(55, 8), panelColour());
    // The skin must stay an 8-bit indexed image; converting it on load to another format fails
    // this check.
    EXPECT_EQ(window->skin().format(), QImage::Format_Indexed8);

    // Expected geometry of each named control in window coordinates; "Imp" spans the whole 796x578
    // window, so every other control lies over it.
    struct Place {
        const char* name;
        QRect geometry;
    };
    const Place places[] = {
        {"Imp", {0, 0, 796, 578}},     {"Bk3", {28, 25, 18, 14}},      {"Bk4", {28, 40, 18, 14}},
        {"Abook2", {55, 8, 291, 61}},  {"Bk0", {350, 15, 18, 14}},     {"Bk1", {350, 30, 18, 14}},
        {"Luz", {400, 25, 12, 12}},    {"Bc1", {420, 24, 18, 14}},     {"Bc2", {420, 40, 18, 14}},
        {"Bc3", {595, 24, 18, 14}},    {"Bc4", {595, 40, 18, 14}},     {"btSair", {745, 30, 37, 37}},
        {"Abook1", {9, 76, 780, 425}}, {"Abook3", {10, 513, 776, 58}},
    };
    // findChild searches nested children too, so a control passes wherever it sits; ASSERT stops
    // at the first missing name, because geometry() would then be read through a null pointer.
    for (const Place& place : places) {
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(place.name));
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->geometry(), place.geometry) << place.name;
    }
    // Only the status label's position is fixed here, not its size.
    EXPECT_EQ(label("Stk3")->pos(), QPoint(405, 58));

    // The labels beside the top bar's buttons Bc1 to Bc4: navy, bold, 11 pixels, on the skin.
    struct Caption {
        const char* text;
        QPoint pos;
    };
    const Caption captions[] = {{"Ativar/desativar internet", {440, 24}},
                                {"Cadastro de jogadores", {440, 40}},
                                {"Edição do jogo", {615, 24}},
                                {"Utilitários", {615, 40}}};
    for (const Caption& caption : captions) {
        const QString text = QString::fromUtf8(caption.text);
        QLabel* found = nullptr;
        // Only direct children of the window count, so a caption placed inside a notebook page
        // fails; if two labels share a text, the last one listed is the one checked.
        for (QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->text() == text)
                found = label;
        }
        ASSERT_NE(found, nullptr) << caption.text;
        EXPECT_EQ(found->pos(), caption.pos) << caption.text;
        EXPECT_EQ(found->palette().color(QPalette::WindowText), QColor(0, 0, 128)) << caption.text;
        EXPECT_TRUE(found->font().bold()) << caption.text;
        EXPECT_EQ(found->font().pixelSize(), 11) << caption.text;
    }

    // Page object names in stacking order for each notebook; every notebook must start on page 0
    // and paint the panel grey.
    const QStringList pages1 = {"Default", "Extras", "E-book", "Elementos", "Cadastro", "Utils"};
    const QStringList pages2 = {"Default", "pg1"};
    const QStringList pages3 = {"Inicial", "Default", "Cadastro"};
    const std::pair<QStackedWidget*, QStringList> books[] = {
        {notebook("Abook1"), pages1}, {notebook("Abook2"), pages2}, {notebook("Abook3"), pages3}};
    for (const auto& [book, names] : books) {
        ASSERT_EQ(book->count(), names.size()) << book->objectName().toStdString();
        for (int i = 0; i < names.size(); ++i)
            EXPECT_EQ(book->widget(i)->objectName(), names[i]) << book->objectName().toStdString();
        EXPECT_EQ(book->currentIndex(), 0) << book->objectName().toStdString();
        EXPECT_EQ(book->palette().color(QPalette::Window), panelColour()) << book->objectName().toStdString();
    }
    EXPECT_EQ(label("Stk3")->palette().color(QPalette::Window), panelColour());
}

TEST_F(ServerWindowTest, PressingAndDraggingTheSkinMovesTheWindow)
{
    open();
    window->move(200, 150);
    // (3, 300) is skin that no control covers: the frame left of the main area.
    QTest::mousePress(label("Imp"), Qt::LeftButton, {}, QPoint(3, 300));
    EXPECT_EQ(window->drag().state().active, 1);
    QTest::mouseMove(label("Imp"), QPoint(10, 296));
    // The move is the mouse's offset from the press: (3, 300) to (10, 296) is (+7, -4), so the
    // window goes from (200, 150) to (207, 146).
    EXPECT_EQ(window->pos(), QPoint(207, 146));
    QTest::mouseRelease(label("Imp"), Qt::LeftButton, {}, QPoint(3, 300));
    // Releasing ends the drag, so later moves leave the window where it is.
    EXPECT_EQ(window->drag().state().active, 0);
}

TEST_F(ServerWindowTest, TheLayoutsFontFacesDrawWithInstalledFontsOfTheSameMetrics)
{
    open();
    struct Face {
        const char* name;
        // Either the asked face or its twin passes, since the twin draws with the same metrics.
        const char* twin;  // what the setup script installs in its place
    };
    const Face faces[] = {{"Arial", "Liberation Sans"},
                          {"Courier New", "Liberation Mono"},
                          {"MS Sans Serif", "Liberation Sans"}};
    for (const Face& face : faces) {
        const QString drawn = QFontInfo(Fonts::font(QString::fromLatin1(face.name), 11)).family();
        EXPECT_TRUE(drawn == QLatin1String(face.name) || drawn == QLatin1String(face.twin))
            << face.name << " is drawn with " << drawn.toStdString();
    }
    // The status label draws in the layout's Arial face and the window in its MS Sans Serif face,
    // compared by the family actually drawn rather than by the name asked for.
    EXPECT_EQ(QFontInfo(label("Stk3")->font()).family(), QFontInfo(Fonts::font("Arial", 11)).family());
    EXPECT_EQ(QFontInfo(window->font()).family(), QFontInfo(Fonts::font("MS Sans Serif", 11)).family());
}

TEST_F(ServerWindowTest, TopBarButtonsShowTheirPressedFaceAndSwitchPages)
{
    open();
    struct Case {
        PictureButton* button;
        // Expected page index of each notebook after the press; -1 means the notebook must keep
        // the index it had before.
        int abook1, abook2, abook3;  // -1: unchanged
    };
    const Case cases[] = {
        {button("Bc2"), 4, -1, 2},  {button("Bc3"), 3, -1, 1},  {button("Bc4"), 5, -1, 0},
        {button("Bk1"), -1, 1, -1}, {button("Bk0"), -1, 0, -1}, {button("Bk3"), 2, -1, 0},
        {button("Bk4"), 2, -1, 0},
    };
    const QImage released = label("Bt0a")->pixmap().toImage();
    const QImage pressed = label("Bt0b")->pixmap().toImage();
    for (const Case& c : cases) {
        // Abook3 is put back on page 2 before every case, so each case starts alike and an
        // expected 2 means it stayed there.
        notebook("Abook3")->setCurrentIndex(2);
        const int before1 = notebook("Abook1")->currentIndex();
        const int before2 = notebook("Abook2")->currentIndex();
        // Both the pressed face and the page switch must show on the press itself, before any
        // release.
        QTest::mousePress(c.button, Qt::LeftButton, {}, QPoint(4, 4));
        // The hidden labels Bt0b and Bt0a hold the pressed and released faces that every top-bar
        // button must show.
        EXPECT_EQ(c.button->pixmap().toImage(), pressed) << c.button->objectName().toStdString();
        EXPECT_EQ(notebook("Abook1")->currentIndex(), c.abook1 < 0 ? before1 : c.abook1);
        EXPECT_EQ(notebook("Abook2")->currentIndex(), c.abook2 < 0 ? before2 : c.abook2);
        EXPECT_EQ(notebook("Abook3")->currentIndex(), c.abook3 < 0 ? 2 : c.abook3);
        // Let go anywhere: the pressed button still gets the release.
        QTest::mouseRelease(c.button, Qt::LeftButton, {}, QPoint(300, 200));
        // The released face comes back even though the release lands far outside the button.
        EXPECT_EQ(c.button->pixmap().toImage(), released);
    }
    // Read after the loop, whose last press is Bk4.
    EXPECT_EQ(part<EbookPage>()->ebook().EbookFolder, "work/");

    EXPECT_EQ(button("Bk0")->toolTip(), "Jogo");
    EXPECT_EQ(button("Bk1")->toolTip(), "Config");
    EXPECT_EQ(button("Bk3")->toolTip(), "Manual técnico");
    EXPECT_EQ(button("Bk4")->toolTip(), "Workshop");
    // Bk5 is the one button here with no hint text.
    EXPECT_TRUE(button("Bk5")->toolTip().isEmpty());
}

TEST_F(ServerWindowTest, StatusTextFadesInTwentyFiveTicksAndRestartsOnANewText)
{
    open();
    StatusLine& status = window->status();
    // A new text starts the colour at 72 and a 200 ms timer; Timer1Timer is called by hand below
    // so the fade runs without waiting.
    status.ShowStatus("primeiro");
    EXPECT_EQ(status.fontColour(), 72);
    EXPECT_TRUE(status.timer().isActive());
    EXPECT_EQ(status.timer().interval(), 200);
    // Ten ticks leave the fade halfway, so the next ShowStatus has to restart it from 72.
    for (int tick = 0; tick < 10; ++tick)
        status.Timer1Timer();

    status.ShowStatus("segundo");
    EXPECT_EQ(status.text(), "segundo");
    EXPECT_EQ(status.fontColour(), 72);
    // The start value 72 paints the label as QColor(72, 0, 0).
    EXPECT_EQ(label("Stk3")->palette().color(QPalette::WindowText), QColor(72, 0, 0));
    int ticks = 0;
    // The loop is capped at 100 ticks so a timer that never stops fails the count instead of
    // hanging the test.
    while (status.timer().isActive() && ticks < 100) {
        status.Timer1Timer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 25);
    // The end value paints as QColor(172, 200, 200), checked just below, and the timer stops
    // there.
    EXPECT_EQ(status.fontColour(), 13158572);
    EXPECT_EQ(label("Stk3")->palette().color(QPalette::WindowText), QColor(172, 200, 200));
    EXPECT_EQ(status.text(), "segundo");  // the text stays after the fade
}

TEST_F(ServerWindowTest, FirstActivationLoadsTheSettingsAndTheRegistryOnce)
{
    core.game().player({.nick = "ana", .vida = "01/01/2030"}).configLines({"meu servidor"}).write();
    // The window is built by hand instead of through open(), so activated() can be seen false
    // before the first show.
    window = std::make_unique<ServerWindow>(*core.server, directory, fetcher);
    window->setErrorReporter([this](const QString& text) { errors.append(text); });
    EXPECT_FALSE(window->activated());
    window->show();
    QCoreApplication::processEvents();  // the first activation follows the showing
    EXPECT_TRUE(window->activated());
    EXPECT_EQ(edit("Nick")->text(), "meu servidor");
    EXPECT_EQ(label("TJogs")->text(), "1");
    EXPECT_TRUE(core.sink.statuses.contains("Servidor Talewyn/adventures 3.1a"));

    // Appending a copy of a row raises the in-memory count to 2; reading cadastro.txt again would
    // bring it back to 1.
    core.registry().appendRow(core.registry().row(1));
    window->hide();
    window->show();
    // A second show and an explicit FormActivate must both leave the loaded registry alone.
    window->FormActivate();
    QCoreApplication::processEvents();
    EXPECT_EQ(core.registry().playerCount(), 2);  // not loaded again
}

TEST_F(ServerWindowTest, ConfigLinesFillTheSettingControlsByPosition)
{
    struct Case {
        const char* name;
        QStringList lines;
        QStringList
            shown;  // Nick, Senha, Jogo, Url, IpAdv, Proxy, PrPort, QtDias, UrlBas, Login, Passw, PosIni
    };
    const ServerSettings defaults;
    const Case cases[] = {
        {"five lines",
         {"srv", "segredo", "jogo", "http://x/", "diretorio.example"},
         {"srv", "segredo", "jogo", "http://x/", "diretorio.example", "", "80", "30", defaults.UrlBas, "", "",
          "hall"}},
        {"empty line 7 stays empty",
         {"a", "b", "c", "d", "e", "proxy.example", "", "", "12", "web.example/", "login", "pw2", "praça"},
         {"a", "b", "c", "d", "e", "proxy.example", "", "12", "web.example/", "login", "pw2", "praça"}},
        {"no file", {}, {"", "", "", "", defaults.IpAdv, "", "80", "30", defaults.UrlBas, "", "", "hall"}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh ServerFixture, so one case's config.ini and settings cannot reach
        // the next.
        ServerFixture fresh;
        if (!c.lines.isEmpty())
            LineFile::write(fresh.programDir + "config.ini", c.lines);
        ServerWindow w(*fresh.server, directory, fetcher);
        // FormActivate is called directly; the window is never shown, since the settings load does
        // not need it.
        w.FormActivate();
        QStringList shown;
        for (const char* name : {"Nick", "Senha", "Jogo", "Url", "IpAdv", "Proxy", "PrPort", "QtDias",
                                 "UrlBas", "Login", "Passw", "PosIni"})
            shown << findControl<QLineEdit>(w, QString::fromLatin1(name))->text();
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

TEST_F(ServerWindowTest, ExitWritesThirteenLinesWithLineEightAndProtectedPasswords)
{
    LineFile::write(file("config.ini"), {"srv", "segredo", "jogo", "url", "dir", "", "80", "reservado;x",
                                         "30", "web/", "eu", "senha-http", "hall", "linha 14"});
    open();
    EXPECT_EQ(edit("Senha")->text(), "segredo");         // read in clear
    // Seven asterisks, one for each character of "segredo"; the password text itself is the clear
    // value read from the file.
    EXPECT_EQ(edit("Senha")->displayText(), "*******");  // shown as asterisks
    EXPECT_EQ(edit("Passw")->displayText(), "**********");

    // What the operator types is the live setting.
    type(edit("Jogo"), "aventura");
    EXPECT_EQ(core.settings.Jogo, "aventura");

    QSignalSpy terminate(window.get(), &ServerWindow::terminateRequested);
    // Pressing shows the second 37x37 face of btSair.bmp, the one that starts at row 37.
    QTest::mousePress(btSair(), Qt::LeftButton);
    EXPECT_EQ(btSair()->shownFace(),
              Artwork::image("btSair.bmp", {}).convertToFormat(QImage::Format_RGB32).copy(0, 37, 37, 37));
    // The release lands far off the button and still asks once for the program to end.
    QTest::mouseRelease(btSair(), Qt::LeftButton, {}, QPoint(-200, 300));
    EXPECT_EQ(terminate.count(), 1);
    // FormDestroy is where config.ini and cadastro.txt are written.
    window->FormDestroy();

    const QStringList lines = core.fileLines(file("config.ini"));
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[2], "aventura");
    EXPECT_EQ(lines[7], "reservado;x");
    EXPECT_NE(lines[1], "segredo");
    EXPECT_NE(lines[11], "senha-http");
    // Both passwords are stored protected, so the file holds neither in clear, and core.secrets
    // turns them back into the typed values.
    EXPECT_EQ(core.secrets.unprotect(lines[1]), "segredo");
    EXPECT_EQ(core.secrets.unprotect(lines[11]), "senha-http");
    EXPECT_TRUE(QFile::exists(file("cadastro.txt")));
}

TEST_F(ServerWindowTest, WithoutAConfigFileExitWritesTheDefaults)
{
    open();
    window->exitProgram();
    window->FormDestroy();
    const QStringList lines = core.fileLines(file("config.ini"));
    ASSERT_EQ(lines.size(), 13);
    const ServerSettings defaults;
    EXPECT_EQ(lines[4], defaults.IpAdv);
    EXPECT_EQ(lines[6], "80");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "30");
    EXPECT_EQ(lines[12], "hall");
}

TEST_F(ServerWindowTest, AConfigFileThatCouldNotBeReadIsNotReplacedByTheDefaultsAtExit)
{
    // A folder in the file's place cannot be read (nor read as root, as a file without rights can).
    ASSERT_TRUE(QDir().mkpath(file("config.ini")));
    open();
    // A failed read at start leaves the defaults and reports nothing yet.
    EXPECT_EQ(core.settings, ServerSettings());  // nothing is told at start
    EXPECT_TRUE(core.sink.errors.isEmpty());

    window->exitProgram();
    window->FormDestroy();
    // Only the exit reports the failure, in one message naming the file, and writes nothing over
    // the folder.
    ASSERT_EQ(core.sink.errors.size(), 1);
    EXPECT_TRUE(core.sink.errors[0].startsWith("As configurações não foram gravadas: o arquivo " +
                                               file("config.ini") + " existe mas não pôde ser lido ("))
        << core.sink.errors[0].toStdString();
    EXPECT_TRUE(QFileInfo(file("config.ini")).isDir());
    EXPECT_TRUE(QFile::exists(file("cadastro.txt")));  // the registry is still saved
}

TEST_F(ServerWindowTest, ClosingTheWindowRunsTheExitPath)
{
    open();
    QSignalSpy terminate(window.get(), &ServerWindow::terminateRequested);
    // The first close is refused; it only asks for termination.
    EXPECT_FALSE(window->close());  // the window stays until the program ends it
    EXPECT_EQ(terminate.count(), 1);
    window->exitProgram();  // a stop signal afterwards does not run it twice
    EXPECT_EQ(terminate.count(), 1);
    // Once the exit path has run, a close is accepted.
    EXPECT_TRUE(window->close());
}

TEST_F(ServerWindowTest, TypingLimitsApplyOnlyToWhatTheOperatorTypes)
{
    // The loaded values go past the typing limits: 20 characters of nick and 13 of password.
    const QString longName = QString(20, u'n');
    LineFile::write(file("config.ini"), {longName, "0123456789abc"});
    open();
    EXPECT_EQ(edit("Nick")->text(), longName);
    EXPECT_EQ(edit("Senha")->text(), "0123456789abc");

    // Typing 20 characters keeps 16 for Nick and 10 for Senha, while the loaded values above
    // stayed whole.
    type(edit("Nick"), QString(20, u'x'));
    EXPECT_EQ(core.settings.Nick, QString(16, u'x'));
    type(edit("Senha"), "abcdefghijkl");
    EXPECT_EQ(core.settings.Senha, "abcdefghij");
}

namespace {

// Counts the hint requests that reach a control.
struct HintProbe : QObject {
    int hints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip)
            ++hints;
        // Returning false lets the hint event go on to the button as usual, so the probe only
        // counts.
        return false;
    }
};

}  // namespace

TEST_F(ServerWindowTest, HintsFollowTheHintsBox)
{
    open();
    EXPECT_TRUE(control<QCheckBox>("Cb1")->isChecked());
    HintProbe probe;
    button("Bk0")->installEventFilter(&probe);
    auto hover = [this] {
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), button("Bk0")->mapToGlobal(QPoint(2, 2)));
        // A ToolTip help event is sent straight to the button, as hovering would send it.
        QApplication::sendEvent(button("Bk0"), &tip);
    };
    hover();
    EXPECT_EQ(probe.hints, 1);
    // With the hints box cleared, hint events no longer reach the button's filters, so the count
    // stays at 1.
    control<QCheckBox>("Cb1")->setChecked(false);
    hover();
    EXPECT_EQ(probe.hints, 1);
    control<QCheckBox>("Cb1")->setChecked(true);
    hover();
    EXPECT_EQ(probe.hints, 2);
    // Hides any tip a hover opened so it does not stay up into later tests.
    QToolTip::hideText();
}
