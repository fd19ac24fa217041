// The client window offscreen: its controls, faces and sounds, the drag, the settings page and
// the exit.
#include "ClientWindowFixture.h"

#include "ChatView.h"
#include "LineFile.h"
#include "SettingEdit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

// Every test here starts with the window already open on its settings page, because the
// constructor calls open() before any test body runs.
class Window : public ClientWindowFixture {
public:
    Window() { open(); }

    // The pixmap is converted to RGB32 so that equality with a face cut from the sprite compares
    // pixels only, whatever format the label's pixmap holds.
    QImage shown(QLabel* label) const
    {
        return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // A sprite's faces are 23 x 22 pixels, at x 0 (rest), 23 (sunk) and 46 (lit).
    QImage face(const QImage& sprite, int x) const
    {
        // For example, x 46 takes columns 46 to 68 and rows 0 to 21, the lit face. The conversion
        // makes the result comparable with shown().
        return sprite.copy(QRect(x, 0, 23, 22)).convertToFormat(QImage::Format_RGB32);
    }
};

}  // namespace

TEST_F(Window, FormCreationOpensTheSkinShapedWindowOnItsSettingsPage)
{
    // The window starts frameless at its skin's size, with five pages in each notebook and both
    // notebooks on page 0.
    EXPECT_EQ(window->windowTitle(), "Talewyn 3.0.b");
    EXPECT_EQ(window->size(), QSize(780, 448));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(notebook("Abook")->count(), 5);
    EXPECT_EQ(notebook("Abook1")->count(), 5);
    EXPECT_EQ(notebook("Abook")->currentIndex(), 0);
    EXPECT_EQ(notebook("Abook1")->currentIndex(), 0);
    EXPECT_EQ(label("Stk")->text(), "Status...");
    // Every control of the layout lies at its place on the skin, over a part the window shows.
    // The labels size themselves to their text: only where they start is fixed.
    struct Place {
        const char* name;
        QRect geometry;
        // When false, only the top-left corner is compared, because the control's size follows its
        // text.
        bool sized = true;
    };
    const Place places[] = {
        {"Abook", {233, 20, 504, 331}},
        {"Abook1", {13, 49, 201, 272}},
        {"Objs", {14, 324, 200, 40}},
        {"Imgf", {12, 369, 240, 50}},
        {"Memo1", {280, 369, 455, 36}},
        {"Luz1", {501, 425, 14, 8}},
        {"Shp1", {545, 421, 15, 5}},
        {"G1", {565, 421, 191, 5}},
        {"Stk", {545, 426, 211, 14}},
        {"Label1", {175, 10, 24, 14}, false},
        {"Label43", {205, 20, 10, 14}, false},
        {"Label10", {110, 426, 64, 14}, false},
        {"Bt1", {747, 30, 19, 19}},
        {"Bt2", {747, 270, 19, 19}},
        {"Bt3", {87, 423, 19, 19}},
        {"Bt4", {747, 295, 19, 19}},
        {"Para", {522, 420, 19, 19}},
        {"Bs1", {10, 422, 23, 22}},
        {"Bs2", {475, 417, 23, 22}},
        {"Bs3", {745, 388, 23, 22}},
        {"K7", {40, 422, 23, 22}},
        {"Menu", {745, 52, 23, 22}},
        {"News", {745, 77, 23, 22}},
        {"Email", {745, 365, 23, 22}},
    };
    // The centre check makes each control lie over a pixel the window mask keeps. For Bt1 at {747,
    // 30, 19, 19}, QRect::center gives (756, 39).
    for (const Place& place : places) {
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(place.name));
        // ASSERT_NE ends the test at the first missing control, so the geometry calls below never
        // run on a null pointer.
        ASSERT_NE(control, nullptr) << place.name;
        if (place.sized)
            EXPECT_EQ(control->geometry(), place.geometry) << place.name;
        else
            EXPECT_EQ(control->geometry().topLeft(), place.geometry.topLeft()) << place.name;
        EXPECT_TRUE(window->mask().contains(place.geometry.center())) << place.name;
    }
    // Server sits inside a notebook page, so its geometry() is relative to its parent. Mapping its
    // origin to the window gives the place on the skin instead.
    EXPECT_EQ(window->findChild<QWidget*>("Server")->mapTo(window.get(), QPoint(0, 0)), QPoint(75, 240));
    EXPECT_EQ(window->findChild<QWidget*>("Server")->size(), QSize(135, 20));
    // The controls of later parts are there already, empty.
    for (const char* name :
         {"Tela",  "ObjPos", "Memo2",     "Lista",    "Web1", "Indice", "Edit3",  "Edit15",  "Img10",
          "Prm9",  "Mago",   "Jogadores", "TotalJog", "Img4", "Memo3",  "Bx7",    "Label40", "QueJogs",
          "Memo4", "Bx8",    "Bx12",      "Jogos",    "Cds",  "Rol",    "Panel1", "Image3"})
        EXPECT_NE(window->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(Window, TheControlsShowTheirTextsAndHints)
{
    struct Case {
        const char* name;
        // An empty hint likewise means no tooltip is checked.
        QString text;  // empty: none to check
        QString hint;
    };
    const Case cases[] = {
        {"Label1", "3.0", ""},
        {"Label43", "d", ""},
        {"Label10", "Jogador", ""},
        {"Bt1", "", "Leitor e-book"},
        {"Menu", "", "Índice do manual"},
        {"News", "", "Notícias recentes"},
        {"Bt2", "", "Visão do local / chat"},
        {"Bt4", "", "Configurações pessoais"},
        {"Bt3", "", "Detalhes do jogador"},
        {"Cds", "Sem som", "Sem efeitos sonoros"},
        {"Rol", "Rolagem do texto", "Trava a rolagem das mensagens recebidas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr);
        if (!c.text.isEmpty()) {
            // A control that is neither a label nor a check box is compared as an empty string, so
            // listing any other kind with a text makes this expectation fail.
            const auto* label = qobject_cast<QLabel*>(control);
            const auto* box = qobject_cast<QCheckBox*>(control);
            EXPECT_EQ(label ? label->text() : box ? box->text() : QString(), c.text);
        }
        if (!c.hint.isEmpty()) {
            EXPECT_EQ(control->toolTip(), c.hint);
        }
    }
    // Both boxes start cleared: sounds play, and the chat scrolls freely.
    EXPECT_FALSE(control<QCheckBox>("Cds")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("Rol")->isChecked());

    // Each control of the two settings pages with its label beside it.
    struct Labelled {
        QWidget* control;
        QString text;
    };
    const Labelled labelled[] = {
        {control<SettingEdit>("Nick"), "Seu nick:"},
        {control<SettingEdit>("Senha"), "Sua senha:"},
        {control<SettingEdit>("Jogo"), "Jogo:"},
        {control<SettingEdit>("Url"), "Url básica:"},
        {button("Bx8"), "Acrescentar à sua lista"},
        {control<SettingEdit>("Proxy"), "Proxy:"},
        {control<SettingEdit>("PrPort"), "Porta:"},
        {control<SettingEdit>("Server"), "Servidor:"},
        {control<QListWidget>("Jogos"), "Jogos nos quais você está cadastrado:"},
    };
    for (const Labelled& l : labelled) {
        SCOPED_TRACE(l.text.toStdString());
        // Only direct children of the control's parent are searched. The caption must therefore be
        // a sibling of its control, not merely somewhere in the window.
        bool found = false;
        for (const QLabel* label :
             l.control->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            found = found || label->text() == l.text;
        EXPECT_TRUE(found);
    }
}

TEST_F(Window, TheNotebooksAndTheChatTakeTheSkinsColour)
{
    // Abook's top-left comes from the places table in the first test. Notebooks are checked in
    // their Window role and the text edits in their Base role, the role each widget paints its
    // background with.
    const QColor skin = window->skin().pixelColor(233, 20);  // Abook's top-left corner
    EXPECT_EQ(skin, QColor(232, 224, 200));
    EXPECT_EQ(notebook("Abook")->palette().color(QPalette::Window), skin);
    EXPECT_EQ(notebook("Abook1")->palette().color(QPalette::Window), skin);
    EXPECT_EQ(control<QPlainTextEdit>("Memo1")->palette().color(QPalette::Base), skin);
    EXPECT_EQ(control<QTextEdit>("Memo2")->palette().color(QPalette::Base), skin);
}

TEST_F(Window, EachFamilyShowsItsFacesAndPlaysItsSounds)
{
    // A picture button shows one label's pixmap while held and another once released. Bt4 and Bx8
    // use different label pairs.
    PictureButton* bt4 = button("Bt4");
    QTest::mousePress(bt4, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(bt4->pixmap().toImage(), label("Bt0b")->pixmap().toImage());
    QTest::mouseRelease(bt4, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(bt4->pixmap().toImage(), label("Bt0a")->pixmap().toImage());

    PictureButton* bx8 = button("Bx8");
    QTest::mousePress(bx8, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(bx8->pixmap().toImage(), label("Sbb")->pixmap().toImage());
    QTest::mouseRelease(bx8, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(bx8->pixmap().toImage(), label("Sb1")->pixmap().toImage());

    // A sprite copies its sunk face, then its lit face, over the one it shows.
    SpriteButton* bs3 = sprite("Bs3");
    // The picture is copied before the press, so the checks below can see the sprite's picture
    // change underneath.
    const QImage picture = bs3->picture();
    // The right button is used to show that a sprite reacts to it as well as to the left.
    QTest::mousePress(bs3, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(shown(bs3), face(picture, 23));
    // After the press, the rest slot at x 0 of the sprite's own picture holds the old sunk face.
    EXPECT_EQ(face(bs3->picture(), 0), face(picture, 23));
    QTest::mouseRelease(bs3, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(shown(bs3), face(picture, 46));
    // The lit face differs from the rest face, so the release check above cannot pass by showing
    // the rest face.
    EXPECT_NE(face(picture, 0), face(picture, 46));

    // Each of the three presses plays "play 0" and each release "play 1", in order, giving six
    // entries.
    EXPECT_EQ(sounds.calls, (QStringList{"play 0", "play 1", "play 0", "play 1", "play 0", "play 1"}));
}

TEST_F(Window, SemSomSilencesEverySoundAndClearingItClicks)
{
    QCheckBox* cds = control<QCheckBox>("Cds");
    press(cds);
    EXPECT_TRUE(cds->isChecked());
    press(button("Bt4"));
    QTest::keyClick(control<SettingEdit>("Nick"), Qt::Key_A);
    // While silenced, the status line still takes its text.
    core->status().ShowStatus(5, "sem som");
    EXPECT_TRUE(sounds.calls.isEmpty());
    EXPECT_EQ(label("Stk")->text(), "sem som");
    press(cds);
    // Clearing the box plays "play 8" as its only sound.
    EXPECT_EQ(sounds.calls, QStringList{"play 8"});

    // Rol clicks too, and gives the focus to the chat input.
    press(control<QCheckBox>("Rol"));
    // Rol is pressed while Cds is cleared, so its click sound is heard.
    EXPECT_EQ(sounds.calls.last(), "play 8");
    EXPECT_TRUE(part<ChatView>()->scrollLock());
    EXPECT_TRUE(control<QPlainTextEdit>("Memo1")->hasFocus());
}

TEST_F(Window, KeysInTheEditBoxesPlayTheirSounds)
{
    // The same rules are checked for an edit on the settings page and one on the player page.
    for (QWidget* edit :
         {static_cast<QWidget*>(control<SettingEdit>("Url")), static_cast<QWidget*>(edit("Edit15"))}) {
        // The list is cleared on each pass, so the second edit is judged on its own sounds.
        sounds.calls.clear();
        edit->setFocus();
        for (const Qt::Key key :
             {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_AltGr, Qt::Key_CapsLock}) {
            // A bare key press with no release is enough to reach the key handler, and modifier
            // keys alone must stay silent.
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(edit, &down);
        }
        EXPECT_TRUE(sounds.calls.isEmpty());
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
        QTest::keyClick(edit, Qt::Key_B);
        // Return and Enter each play "play 3", and an ordinary letter plays "play 2".
        EXPECT_EQ(sounds.calls, (QStringList{"play 3", "play 3", "play 2"}));
    }
}

TEST_F(Window, TheSettingsEditsAreTheLiveSettings)
{
    type(control<SettingEdit>("Nick"), "um nick longo demais para caber");
    // The nick takes at most 16 characters: of the 31 typed, "um nick longo de" is the first 16.
    EXPECT_EQ(settings().Nick, "um nick longo de");
    type(control<SettingEdit>("Server"), "farol.talewyn.test");
    EXPECT_EQ(settings().Server, "farol.talewyn.test");
    EXPECT_EQ(control<SettingEdit>("Senha")->echoMode(), QLineEdit::Password);
    type(control<SettingEdit>("Senha"), "uma senha longa");
    // The password and the game name stop at 12 characters, for example "uma senha lo".
    EXPECT_EQ(settings().Senha, "uma senha lo");
    type(control<SettingEdit>("Jogo"), "um jogo de nome longo");
    EXPECT_EQ(settings().Jogo, "um jogo de n");
    // The Url is 15 + 40 + 1 = 56 characters and is taken whole, so its limit is at least that
    // high.
    const QString longUrl = "127.0.0.1:8880/" + QString(40, u'u') + "/";
    type(control<SettingEdit>("Url"), longUrl);
    EXPECT_EQ(settings().Url, longUrl);

    receive("u/#url:127.0.0.1/outro/");  // nothing sent yet: not heard
    EXPECT_EQ(control<SettingEdit>("Url")->text(), settings().Url);
    settings().Server = "127.0.0.1";
    core->transport().SendToServer("png:");
    receive("u/#url:127.0.0.1/outro/");
    EXPECT_EQ(control<SettingEdit>("Url")->text(), "127.0.0.1/outro/");
}

TEST_F(Window, ALineBreakPastedIntoAnEditIsRefused)
{
    SettingEdit* const edits[] = {control<SettingEdit>("Nick"), control<SettingEdit>("Url"),
                                  control<SettingEdit>("Server"), static_cast<SettingEdit*>(edit("Edit3"))};
    for (SettingEdit* edit : edits) {
        SCOPED_TRACE(edit->objectName().toStdString());
        type(edit, "ana");
        // The break comes in three forms: CR LF mid-text, a lone LF, and a trailing CR. Each paste
        // must leave the text as it was.
        for (const char* pasted : {"x\r\nlinha9", "\n", "y\r"}) {
            // The status line is emptied before each paste, so the refusal text must be set anew
            // every time.
            core->status().showText(QString());
            QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(edit->text(), "ana");
            EXPECT_EQ(core->status().text(), "Quebra de linha recusada");
        }
    }
    EXPECT_EQ(settings().Nick, "ana");
    EXPECT_EQ(settings().Url, "ana");
    EXPECT_EQ(settings().Server, "ana");
    // The player-details nick follows Edit3's text, so it too stays "ana".
    EXPECT_EQ(core->playerDetails().fields().nick, "ana");
}

TEST_F(Window, ValuesFromTheFileAreShownWholeAndTheGamesWithoutPasswords)
{
    // The fixture's window is dropped and rebuilt without opening, so the files written below are
    // the ones read on opening.
    window.reset();
    make();
    LineFile::write(programDir + "jogo.ini", {"um nick de mais de dezesseis", "pw", "127.0.0.1", "", "80",
                                              " ", "farol", "127.0.0.1:8880/"});
    LineFile::write(programDir + "jogos.txt", {"farol           ana,segredo"});
    LineFile::write(programDir + "jogadores.txt", {"bia", "caio"});
    open();
    // A nick read from the file is shown whole even though it is longer than the 16 characters
    // typing allows.
    EXPECT_EQ(control<SettingEdit>("Nick")->text(), "um nick de mais de dezesseis");
    EXPECT_EQ(control<SettingEdit>("Jogo")->text(), "farol");
    ASSERT_EQ(control<QListWidget>("Jogos")->count(), 1);
    // The part after the comma is dropped from what the list shows.
    EXPECT_EQ(control<QListWidget>("Jogos")->item(0)->text(), "farol           ana");
    EXPECT_EQ(control<QListWidget>("Jogadores")->count(), 2);
}

TEST_F(Window, ALaterActivationLoadsNothingAgain)
{
    // The file is rewritten after the fixture's opening, so a reload would pick up "outro".
    LineFile::write(programDir + "jogo.ini", {"outro", "pw", "127.0.0.1", "", "80", " ", "farol", "x/"});
    window->FormActivate();
    // The nick stays empty and the bind count stays at 1, so activating the window again reads and
    // binds nothing.
    EXPECT_EQ(settings().Nick, "");
    EXPECT_EQ(binds, 1);
}

TEST_F(Window, PressingOnTheSkinOrTheVersionLabelDragsTheWindow)
{
    window->move(100, 100);
    for (QWidget* control : {static_cast<QWidget*>(label("Imp")), static_cast<QWidget*>(label("Label1"))}) {
        // The start is read on each pass, because the first drag has already moved the window.
        const QPoint start = window->pos();
        QTest::mousePress(control, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseMove(control, QPoint(13, 8));
        QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(13, 8));
        // Moving from (3, 3) to (13, 8) shifts the window by the same (10, 5).
        EXPECT_EQ(window->pos(), start + QPoint(10, 5));
    }
}

TEST_F(Window, EnteringTheGameShowsItsPagesAndDisablesTheIdentity)
{
    connectable();
    press(sprite("Bs2"));
    // Pressing Bs2 while connectable shows L1's picture in the lamp before the game is entered.
    // Entering shows L2.
    EXPECT_EQ(label("Luz1")->pixmap().toImage(), label("L1")->pixmap().toImage());
    enterGame();
    EXPECT_EQ(notebook("Abook")->currentIndex(), 1);
    EXPECT_EQ(notebook("Abook1")->currentIndex(), 1);
    EXPECT_EQ(label("Luz1")->pixmap().toImage(), label("L2")->pixmap().toImage());
    // In the game, the nick and the game name can no longer be changed, while the Url still can.
    EXPECT_FALSE(control<SettingEdit>("Nick")->isEnabled());
    EXPECT_FALSE(control<SettingEdit>("Jogo")->isEnabled());
    EXPECT_TRUE(control<SettingEdit>("Url")->isEnabled());
    EXPECT_TRUE(control<QPlainTextEdit>("Memo1")->hasFocus());

    press(sprite("Bs2"));
    // Pressing Bs2 again shows L0 and gives the identity edits back.
    EXPECT_EQ(label("Luz1")->pixmap().toImage(), label("L0")->pixmap().toImage());
    EXPECT_TRUE(control<SettingEdit>("Nick")->isEnabled());
}

TEST_F(Window, TheSettingsButtonShowsPageZeroAndReportsTheAbsence)
{
    connectable();
    enterGame();
    udp.clear();
    press(button("Bt4"));
    EXPECT_EQ(notebook("Abook")->currentIndex(), 0);
    EXPECT_EQ(notebook("Abook1")->currentIndex(), 0);
    // In the game, Bt4 both switches to page 0 and sends exactly one "fc-".
    EXPECT_EQ(sentMessages(), QStringList{"fc-"});

    // The sprite press disconnects, and after that Bt4 sends nothing.
    press(sprite("Bs2"));  // disconnected: the button sends nothing more
    udp.clear();
    press(button("Bt4"));
    EXPECT_TRUE(udp.sent.empty());
}

TEST_F(Window, ExitWhileConnectedSendsOffBeforeTheFilesAndThenNothingIsHandled)
{
    connectable();
    enterGame();
    QStringList seen;
    // The hook runs just before each datagram goes out and records whether jogo.ini already
    // exists, so "send before" means the off message left before the files were written.
    udp.beforeSend = [&](const QString&) {
        seen << (QFile::exists(programDir + "jogo.ini") ? "send after" : "send before");
    };
    QSignalSpy terminate(window.get(), &ClientWindow::terminateRequested);
    QTest::mousePress(sprite("Bs1"), Qt::LeftButton, {}, QPoint(5, 5));
    // The exit happens on the release, not on the press.
    EXPECT_EQ(terminate.count(), 0);
    QTest::mouseRelease(sprite("Bs1"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(terminate.count(), 1);
    EXPECT_EQ(seen, QStringList{"send before"});
    EXPECT_EQ(sentMessages().last(), "off:");
    EXPECT_TRUE(QFile::exists(programDir + "jogo.ini"));
    EXPECT_TRUE(QFile::exists(programDir + "jogos.txt"));

    // From here on no click and no datagram is handled; closing is let through.
    udp.clear();
    press(sprite("Bs2"));
    // Neither the press nor the datagram changes anything: nothing is sent, and the lamp keeps L2.
    receive("u/#off:");
    EXPECT_TRUE(udp.sent.empty());
    EXPECT_EQ(label("Luz1")->pixmap().toImage(), label("L2")->pixmap().toImage());
    // A second exit emits no second terminate request, and closing is now accepted.
    window->exitProgram();
    EXPECT_EQ(terminate.count(), 1);
    EXPECT_TRUE(window->close());
}

TEST_F(Window, ClosingTheWindowTakesTheExitPath)
{
    QSignalSpy terminate(window.get(), &ClientWindow::terminateRequested);
    // A close that is not yet through the exit is refused. Instead, the exit runs: the terminate
    // signal fires and jogo.ini is written.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(terminate.count(), 1);
    EXPECT_TRUE(QFile::exists(programDir + "jogo.ini"));
}

TEST_F(Window, TheBusyLampAndTheGaugeArePaintedInTheirColours)
{
    DownloadProgress& progress = core->progress();
    auto pixel = [this](const QRect& control, int x) {
        // The whole window is grabbed on every call, so each reading sees the latest paint. The
        // pixel sits on the control's middle row, x pixels from its left edge.
        return window->grab().toImage().pixelColor(control.left() + x, control.center().y());
    };
    const QRect shp1(545, 421, 15, 5);
    // For Shp1, 15 / 2 = 7, so the pixel read is (552, 423).
    EXPECT_EQ(pixel(shp1, shp1.width() / 2), QColor(128, 0, 0));  // maroon at rest
    progress.setLamp(DownloadProgress::Lamp::Busy);
    EXPECT_EQ(pixel(shp1, shp1.width() / 2), QColor(255, 0, 0));
    progress.setLamp(DownloadProgress::Lamp::Receiving);
    EXPECT_EQ(pixel(shp1, shp1.width() / 2), QColor(0, 255, 0));

    progress.setGauge(50, 100);
    const QRect g1(565, 421, 191, 5);
    // At 50 of 100, x 10 lies in the filled half and x 181 in the empty half of the 191-pixel
    // gauge.
    EXPECT_EQ(pixel(g1, 10), QColor(255, 144, 0));              // orange, filled
    EXPECT_EQ(pixel(g1, g1.width() - 10), QColor(128, 64, 0));  // brown, empty
}

// The status line's texts fit its 211 pixels: the game port's text when another program holds it.
TEST_F(ClientWindowFixture, WithTheGamePortTakenTheStatusLineSaysSoInWordsThatFit)
{
    // The fixture is used directly because the Window fixture opens in its constructor, and the
    // port must be marked taken before opening.
    portFree = false;
    open();
    const QLabel* stk = label("Stk");
    EXPECT_EQ(stk->text(), "Porta 8877 ocupada: nada é enviado!");
    EXPECT_EQ(stk->geometry(), QRect(545, 426, 211, 14));
    // The text is measured with the label's own font, so the check holds for whatever font the
    // label has offscreen.
    EXPECT_LE(stk->fontMetrics().horizontalAdvance(stk->text()), 211);
}
