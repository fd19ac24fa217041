// The chat offscreen: the input line's keys, the private message and mail buttons, the chat
// view's plain text, formats, layouts and scroll lock, and the saved chat log with its dialog.
#include "ClientWindowFixture.h"

#include "ChatLog.h"
#include "ChatStrip.h"
#include "ChatView.h"
#include "GamePage.h"
#include "ScriptFakes.h"
#include "TextHolder.h"
#include "ToolkitTranslation.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <algorithm>

namespace {

// Every test starts in the game, with Memo1 as the input line and Memo2 as the chat view. The
// datagrams and sounds made while getting there are cleared, so only the test's own are counted.
class ChatWidgets : public ClientWindowFixture {
public:
    QPlainTextEdit* Memo1 = nullptr;
    QTextEdit* Memo2 = nullptr;

    ChatWidgets()
    {
        open();
        connectable();
        enterGame();
        Memo1 = control<QPlainTextEdit>("Memo1");
        Memo2 = control<QTextEdit>("Memo2");
        udp.clear();
        sounds.calls.clear();
    }

    // Sets the focus first, so the click goes through the input line's own key handling.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Memo1->setFocus();
        QTest::keyClick(Memo1, k, modifiers);
    }
    // Sets the text without key events, so no key sounds play, and puts the cursor at the end as
    // typing would.
    void input(const QString& text)
    {
        Memo1->setPlainText(text);
        Memo1->moveCursor(QTextCursor::End);
    }
    void pressSprite(SpriteButton* button)
    {
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Reads the file as Latin-1 bytes. A file that cannot be opened reads as (none), which tells
    // it apart from an empty file.
    QString saved(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString("(none)");
    }
};

}  // namespace

TEST_F(ChatWidgets, EnterSendsTheLineAsItStandsAndEmptiesIt)
{
    // Each letter plays sound 2 and the send plays sound 3. The frame carries the nick before the
    // line, as in msg:ana: oi.
    key(Qt::Key_O);
    key(Qt::Key_I);
    key(Qt::Key_Return);
    EXPECT_EQ(sentMessages(), QStringList{"msg:ana: oi"});
    EXPECT_EQ(Memo1->toPlainText(), "");
    EXPECT_EQ(sounds.calls, (QStringList{"play 2", "play 2", "play 3"}));

    // Empty, with Shift held, or from the keypad: each sends; no line break is typed.
    key(Qt::Key_Return);
    input("a");
    key(Qt::Key_Return, Qt::ShiftModifier);
    input("b");
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(sentMessages().mid(1), (QStringList{"msg:ana: ", "msg:ana: a", "msg:ana: b"}));
    EXPECT_EQ(Memo1->toPlainText(), "");

    // Line breaks of a pasted text go out as CR LF.
    input("um\ndois");
    key(Qt::Key_Return);
    EXPECT_EQ(sentMessages().last(), "msg:ana: um\r\ndois");
}

TEST_F(ChatWidgets, ModifiersAreSilentAndAnAutoRepeatedEnterSendsNothing)
{
    // Modifier and lock keys pressed alone make no sound.
    for (const Qt::Key k : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_AltGr, Qt::Key_CapsLock}) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(Memo1, &press);
        QApplication::sendEvent(Memo1, &release);
    }
    EXPECT_TRUE(sounds.calls.isEmpty());

    input("oi");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    // Auto-repeated presses and releases come between the real press and release, yet oi goes out
    // once and nothing more is sent.
    for (QKeyEvent* event : {&press, &repeatRelease, &repeat, &repeatRelease, &repeat, &release})
        QApplication::sendEvent(Memo1, event);
    EXPECT_EQ(sentMessages(), QStringList{"msg:ana: oi"});
    EXPECT_EQ(Memo1->toPlainText(), "");
}

TEST_F(ChatWidgets, F12BringsBackTheLastSentLineAlsoAfterAPrivateMessage)
{
    // Nothing has been sent yet, so F12 brings back nothing.
    key(Qt::Key_F12);
    EXPECT_EQ(Memo1->toPlainText(), "");
    edit("Edit3")->setText("bia");
    label("Label10")->setText("bia");
    input("segredo");
    // Bs3 sends a private message to the nick shown in Label10 and gives the focus back to the
    // input line.
    pressSprite(sprite("Bs3"));
    EXPECT_EQ(sentMessages(), QStringList{"pvt:bia|segredo"});
    EXPECT_EQ(Memo1->toPlainText(), "");
    EXPECT_TRUE(Memo1->hasFocus());
    sounds.calls.clear();
    key(Qt::Key_F12);
    EXPECT_EQ(Memo1->toPlainText(), "segredo");
    EXPECT_EQ(sounds.calls, QStringList{"play 3"});
    // A second F12 does not step further back: the same line stays.
    key(Qt::Key_F12);
    EXPECT_EQ(Memo1->toPlainText(), "segredo");
}

TEST_F(ChatWidgets, PrivateMessageAndMailNeedEdit3AndTheConnection)
{
    struct Case {
        const char* name;
        QString edit3;
        bool connected;
        QString text;
        QStringList sent;  // by Bs3, then by Email
        QString status;
    };
    // Bs3 sends only when Edit3 is filled and the connection is up, and it addresses Label10's
    // default nick, Jogador. Email sends eml with Edit3's nick under the same rule, except that an
    // empty line asks for the stored mail with tml even when neither condition holds.
    const Case cases[] = {
        {"filled, connected", "bia", true, "oi", {"pvt:Jogador|oi", "eml:bia|oi"}, "E-mail enviado..."},
        {"empty Edit3", "", true, "oi", {}, ""},
        {"not connected", "bia", false, "oi", {}, ""},
        // An empty line: an empty private message, and the request for the stored mail.
        {"empty line", "bia", true, "", {"pvt:Jogador|", "tml:"}, ""},
        {"empty line, not connected", "", false, "", {"tml:"}, ""},
    };
    for (const Case& c : cases) {
        edit("Edit3")->setText(c.edit3);
        core->player().connected = c.connected;
        core->status().showText("");
        udp.clear();
        input(c.text);
        pressSprite(sprite("Bs3"));
        input(c.text);
        pressSprite(sprite("Email"));
        EXPECT_EQ(sentMessages(), c.sent) << c.name;
        EXPECT_EQ(core->status().text(), c.status) << c.name;
        // What was not sent stays in the line.
        EXPECT_EQ(Memo1->toPlainText(), c.sent.size() == 2 ? QString() : c.text) << c.name;
    }
}

TEST_F(ChatWidgets, AFrameOverTheLimitIsRefusedAndTheLineKeepsItsText)
{
    // "u/#ana|pw|msg:ana: " is 19 characters: 2049 in all.
    const QString tooLong(2030, u'x');
    input(tooLong);
    key(Qt::Key_Return);
    EXPECT_TRUE(udp.sent.empty());
    EXPECT_EQ(core->status().text(), "Mensagem longa demais: não foi enviada!");
    key(Qt::Key_F12);  // Enter had set the last sent line before the send
    EXPECT_EQ(Memo1->toPlainText(), tooLong);

    // "u/#ana|pw|pvt:Jogador|" is 22 characters.
    edit("Edit3")->setText("bia");
    input("curta");
    pressSprite(sprite("Bs3"));
    // 2027 + 22 = 2049 characters, one over the limit.
    const QString tooLongPvt(2027, u'y');
    input(tooLongPvt);
    pressSprite(sprite("Bs3"));
    EXPECT_EQ(sentMessages(), QStringList{"pvt:Jogador|curta"});
    EXPECT_EQ(Memo1->toPlainText(), tooLongPvt);
    input("");
    // A refused private message does not become the last sent line, unlike a refused Enter, so F12
    // still brings back curta.
    key(Qt::Key_F12);
    EXPECT_EQ(Memo1->toPlainText(), "curta");
    // "u/#ana|pw|eml:bia|" is 18 characters.
    const QString tooLongMail(2031, u'z');
    // 2031 + 18 = 2049 characters again, and Email refuses the frame the same way.
    input(tooLongMail);
    pressSprite(sprite("Email"));
    EXPECT_EQ(sentMessages(), QStringList{"pvt:Jogador|curta"});
    EXPECT_EQ(core->status().text(), "Mensagem longa demais: não foi enviada!");
    EXPECT_EQ(Memo1->toPlainText(), tooLongMail);
    input("");
    key(Qt::Key_F12);
    EXPECT_EQ(Memo1->toPlainText(), "curta");
}

TEST_F(ChatWidgets, NetworkTextShowsAsPlainText)
{
    // Tags, entities, an image and a link arrive just as they would in rich text.
    receive("u/#msg:Ana: <b>x</b> &amp; <img src=\"x.png\"> <a href=\"http://x\">y</a>");
    // A message shows as an empty line, then the name line, then the text line, with every
    // character kept as received.
    EXPECT_EQ(Memo2->toPlainText(), "\nAna:\n<b>x</b> &amp; <img src=\"x.png\"> <a href=\"http://x\">y</a>");
    // No fragment anywhere may carry an image format or a link format.
    for (QTextBlock block = Memo2->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            EXPECT_FALSE(it.fragment().charFormat().isImageFormat());
            EXPECT_FALSE(it.fragment().charFormat().isAnchor());
        }
}

TEST_F(ChatWidgets, AChatLineIsABlankNameAndIndentedText)
{
    EXPECT_EQ(Memo2->document()->blockCount(), 1);  // empty: the document's own block only
    receive("u/#pvt:Mensagem pvt de Ana: oi");
    QTextDocument* document = Memo2->document();
    ASSERT_EQ(document->blockCount(), 3);
    const double pt = ChatView::PixelsPerPoint;
    struct Expected {
        QString text;
        bool bold;
        bool underline;
        double left;
        double indent;
    };
    // The blank line and the name line hang: a left margin of 13 points with an indent of -10
    // starts their first line at 3 points. The text line sits at 10 points with no indent.
    const Expected expected[] = {{"", false, false, 13 * pt, -10 * pt},
                                 {"Mensagem pvt de Ana:", true, true, 13 * pt, -10 * pt},
                                 {"oi", false, false, 10 * pt, 0}};
    for (int i = 0; i < 3; ++i) {
        const QTextBlock block = document->findBlockByNumber(i);
        EXPECT_EQ(block.text(), expected[i].text);
        EXPECT_DOUBLE_EQ(block.blockFormat().leftMargin(), expected[i].left) << i;
        EXPECT_DOUBLE_EQ(block.blockFormat().textIndent(), expected[i].indent) << i;
        EXPECT_DOUBLE_EQ(block.blockFormat().rightMargin(), 10 * pt) << i;
        if (block.text().isEmpty())
            continue;
        const QTextCharFormat format = block.begin().fragment().charFormat();
        EXPECT_EQ(format.fontWeight() == QFont::Bold, expected[i].bold) << i;
        EXPECT_EQ(format.fontUnderline(), expected[i].underline) << i;
        // The name and the text of the private message share one colour, 128, 0, 0.
        EXPECT_EQ(format.foreground().color(), QColor(128, 0, 0)) << i;
    }
    EXPECT_EQ(Memo2->font().family(), "Arial");
    EXPECT_EQ(Memo2->font().pixelSize(), 12);
    EXPECT_TRUE(Memo2->isReadOnly());
}

TEST_F(ChatWidgets, RulesWithHeaderOneShowTheChatOverTheWholePage)
{
    // Starts from the configuration page, which shows Memo2 in the scene layout.
    window->showPages(ClientWindow::ConfigPage);
    EXPECT_EQ(Memo2->geometry(), GamePage::SceneLayout);
    // Header 1 switches both notebooks to the game page, spreads the chat over the whole page,
    // sends fc+ and focuses the input line. SceneLayout then puts Memo2 back.
    receive("u/#rgs:1\r\nregra um\r\nregra dois");
    EXPECT_EQ(notebook("Abook")->currentIndex(), ClientWindow::GamePageIndex);
    EXPECT_EQ(notebook("Abook1")->currentIndex(), ClientWindow::GamePageIndex);
    EXPECT_EQ(Memo2->geometry(), GamePage::ChatLayout);
    EXPECT_EQ(sentMessages(), QStringList{"fc+"});
    EXPECT_TRUE(Memo1->hasFocus());
    part<ChatView>()->SceneLayout();
    EXPECT_EQ(Memo2->geometry(), GamePage::SceneLayout);
}

TEST_F(ChatWidgets, TheScrollLockKeepsThePlaceWhileTheViewLacksTheFocus)
{
    // Thirty messages are enough to give the view a scroll range, and without the lock the view
    // follows the end.
    QScrollBar* bar = Memo2->verticalScrollBar();
    for (int i = 0; i < 30; ++i)
        receive(QStringLiteral("u/#msg:Ana: linha %1").arg(i));
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    // With Rol checked, a new line leaves the bar where the test put it.
    control<QCheckBox>("Rol")->click();
    bar->setValue(0);
    receive("u/#msg:Ana: mais uma");
    EXPECT_EQ(bar->value(), 0);
    EXPECT_LT(bar->value(), bar->maximum());

    // With Rol unchecked again, the next line scrolls the view to the end.
    control<QCheckBox>("Rol")->click();
    receive("u/#msg:Ana: e outra");
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(ChatWidgets, K7SavesTheWholeViewAsPlainText)
{
    const QString path = dir.filePath("chat.txt");
    // Replacing the chooser skips the dialog, so the save path is fixed.
    part<ChatStrip>()->chooseSaveFile = [&] { return path; };
    receive("u/#rgs:0\r\nSeja gentil.");
    receive("u/#msg:Ana: olá");
    receive("u/#msg::> Ana pegou espada.");
    receive("u/#pvt:Mensagem pvt de Bia: oi");
    window->showPages(ClientWindow::ConfigPage);  // lines are added whichever page is shown
    receive("u/#eml:E-mail de Caio (01/02/2024): até");
    pressSprite(sprite("K7"));
    // The log is Latin-1 with CR LF line ends. The rules come first, then each message as an empty
    // line, its name and its text. The narration line has no name line, and lines received while
    // the configuration page shows are saved too.
    EXPECT_EQ(saved(path), QString::fromLatin1("Seja gentil.\r\n\r\nAna:\r\nol\xE1\r\n\r\n> Ana pegou espada.\r\n"
                                               "\r\nMensagem pvt de Bia:\r\noi\r\n"
                                               "\r\nE-mail de Caio (01/02/2024):\r\nat\xE9\r\n"));
    EXPECT_EQ(core->status().text(), "Log do chat gravado!");
    EXPECT_TRUE(errors.isEmpty());

    // Cancelled: nothing.
    part<ChatStrip>()->chooseSaveFile = [] { return QString(); };
    // The status is emptied first, so that any save message would show.
    core->status().showText("");
    pressSprite(sprite("K7"));
    EXPECT_EQ(core->status().text(), "");
}

TEST_F(ChatWidgets, ASaveThatCannotBeWrittenShowsItsErrorAndKeepsTheOldFile)
{
    // A folder that is a file cannot take the log, whoever runs the test.
    QFile old(dir.filePath("antigo.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("antes\r\n");
    old.close();
    // The path runs through antigo.txt as if it were a folder, so opening the file fails.
    part<ChatStrip>()->chooseSaveFile = [&] { return dir.filePath("antigo.txt/chat.txt"); };
    receive("u/#msg:Ana: oi");
    core->status().showText("");
    pressSprite(sprite("K7"));
    // The failure is reported once as an error, no success text shows, and antigo.txt keeps its
    // bytes.
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(core->status().text(), "");
    EXPECT_EQ(saved(dir.filePath("antigo.txt")), "antes\r\n");
}

// The chat's save dialog is the toolkit's own: with the toolkit's Portuguese installed, as both
// programs install it at start, its labels and buttons speak Portuguese whatever the machine's
// locale; from a folder without it the dialog still opens, in the toolkit's English.
TEST_F(ChatWidgets, K7sSaveDialogSpeaksPortugueseWhereTheToolkitsTranslationIsInstalled)
{
    // Each case installs the toolkit's translation from a folder, presses K7 and reads what the
    // dialog shows.
    const struct {
        QString folder;
        bool installed;
        QStringList texts;  // "Look in", the save button, the cancel button
    } cases[] = {
        {ToolkitTranslation::installedFolder(), true, {"Procurar em:", "Salvar", "Cancelar"}},
        {dir.path(), false, {"Look in:", "Save", "Cancel"}},
    };
    for (const auto& c : cases) {
        // A null result means the folder holds no translation to install.
        QTranslator* translator = ToolkitTranslation::install(*qApp, c.folder);
        EXPECT_EQ(translator != nullptr, c.installed) << c.folder.toStdString();
        QStringList shown;
        QTimer look;
        // The dialog runs modally inside pressSprite, so a 10 ms timer polls for it. The timer
        // reads the Look in label and the Save and Cancel buttons, then rejects the dialog to end
        // the press.
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            const auto* label = dialog->findChild<QLabel*>("lookInLabel");
            const auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
            // A missing label or button reads as an empty text, so the comparison fails instead of
            // the test crashing.
            shown = QStringList{label ? label->text() : QString()};
            for (const QDialogButtonBox::StandardButton b :
                 {QDialogButtonBox::Save, QDialogButtonBox::Cancel})
                shown << (buttons && buttons->button(b) ? buttons->button(b)->text() : QString());
            dialog->reject();
        });
        look.start(10);
        core->status().showText("");
        pressSprite(sprite("K7"));
        look.stop();
        EXPECT_EQ(shown, c.texts) << c.folder.toStdString();
        EXPECT_EQ(core->status().text(), "");  // cancelled: nothing saved
        // Removed again, so the next case and later tests start without it.
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

// With what both programs set at start, the save dialog's list speaks Portuguese on a machine of
// any locale: a folder is a "Pasta", a text file's type, size and date are written the Brazilian
// way.
TEST_F(ChatWidgets, K7sSaveDialogListsTheFilesInPortugueseWhateverTheMachinesLocale)
{
    // Kept so the default locale can be put back at the end.
    const QLocale before;
    // Installs what both programs install at start and returns the translators it added, so they
    // can be removed.
    const QList<QTranslator*> translators = ToolkitTranslation::speakPortuguese(*qApp);
    const QString folder = dir.filePath("lista");
    ASSERT_TRUE(QDir().mkpath(folder + "/pasta"));
    QFile text(folder + "/conversa.txt");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // 2600 bytes: 2600 / 1024 = 2.54 KiB, written with a decimal comma.
    text.write(QByteArray(2600, 'a'));
    text.close();

    QMap<QString, QStringList> shown;  // by name: size, type, date
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The dialog opens wherever the program points it. The first tick moves it to the test
        // folder and waits for the next tick.
        if (dialog->directory().absolutePath() != QDir(folder).absolutePath()) {
            dialog->setDirectory(folder);
            return;
        }
        const auto* view = dialog->findChild<QTreeView*>("treeView");
        const QAbstractItemModel* model = view->model();
        QMap<QString, QStringList> rows;
        for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
            QStringList columns;
            for (int c = 0; c < 4; ++c)
                columns << model->index(r, c, view->rootIndex()).data().toString();
            // Column 2 is the type. While it is empty the model has not finished reading the
            // folder, so the tick waits.
            if (columns[2].isEmpty())
                return;  // still being read
            rows[columns.takeFirst()] = columns;
        }
        // Both the subfolder and the text file must be listed before the rows count.
        if (rows.size() < 2)
            return;
        shown = rows;
        dialog->reject();
    });
    look.start(10);
    pressSprite(sprite("K7"));
    look.stop();

    ASSERT_EQ(shown.size(), 2) << shown.keys().join(" ").toStdString();
    const QRegularExpression date("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$");
    // A folder shows no size and the type Pasta.
    EXPECT_EQ(shown["pasta"].mid(0, 2), (QStringList{"", "Pasta"}));
    EXPECT_EQ(shown["conversa.txt"].mid(0, 2), (QStringList{"2,54 KiB", "Documento de Texto"}));
    // Each row's date must match two digits, two digits and a four-digit year, followed by hours
    // and minutes.
    for (const QStringList& row : shown)
        EXPECT_TRUE(date.match(row.value(2)).hasMatch()) << row.value(2).toStdString();

    // Restores the locale and removes every translator, so later tests see the machine's own
    // settings.
    QLocale::setDefault(before);
    for (QTranslator* translator : translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

namespace {

// Each block of the view against the log's paragraph of the same index: text, indents and format.
void expectViewShows(const QTextEdit& view, const ChatLog& log)
{
    const QTextDocument* document = view.document();
    const QList<ChatParagraph>& paragraphs = log.paragraphs();
    // A text document always keeps one block, so an empty log still shows one block, and that
    // block must be empty.
    ASSERT_EQ(document->blockCount(), std::max<qsizetype>(1, paragraphs.size()));
    if (paragraphs.isEmpty()) {
        EXPECT_EQ(view.toPlainText(), "");
    }
    const double pt = ChatView::PixelsPerPoint;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const ChatParagraph& p = paragraphs[i];
        const QTextBlock block = document->findBlockByNumber(int(i));
        ASSERT_EQ(block.text(), p.text) << i;
        // The view hangs later lines. In the chat line test, a layout of 3 and 10 gives a left
        // margin of 13 points and an indent of -10.
        EXPECT_DOUBLE_EQ(block.blockFormat().leftMargin(), (p.layout.first + p.layout.further) * pt) << i;
        EXPECT_DOUBLE_EQ(block.blockFormat().textIndent(), -p.layout.further * pt) << i;
        // An empty paragraph has no fragment, so its format is read from the block itself.
        const QTextCharFormat format =
            p.text.isEmpty() ? block.charFormat() : block.begin().fragment().charFormat();
        EXPECT_EQ(format.fontWeight() == QFont::Bold, p.bold) << i;
        EXPECT_EQ(format.fontUnderline(), p.underline) << i;
        EXPECT_EQ(format.foreground().color(), QColor::fromRgb(p.colour)) << i;
    }
}

}  // namespace

TEST(ChatViewBounds, TheViewLetsGoOfWhatTheLogLetsGo)
{
    TextHolder regras;
    FakeLink server;
    FakeStatus status;
    // Built on fakes and a bare GamePage, so the view follows the log with no window or network.
    ChatLog log(regras, server, status, ChatBounds{40, 400});
    GamePage page;
    ChatView view(page, log);
    const QTextEdit& Memo2 = *findControl<QTextEdit>(page, "Memo2");

    // Past forty paragraphs the oldest leave; the first one kept takes its own format.
    for (int i = 0; i < 20; ++i) {
        // Every third line is narration, so paragraphs of both shapes leave the front.
        if (i % 3 == 2)
            log.handleMsg(QStringLiteral(":> narração %1").arg(i));
        else
            log.handleMsg(QStringLiteral("Ana: linha %1").arg(i));
        // Checked after each line, so every trim of the oldest paragraphs must reach the view at
        // once.
        expectViewShows(Memo2, log);
    }
    // Twenty lines of at most three paragraphs each would make sixty, so fewer shows that the
    // oldest were let go.
    EXPECT_LT(log.paragraphs().size(), 3 * 20);
    EXPECT_EQ(Memo2.document()->lastBlock().text(), "linha 19");

    // A line larger than the bound leaves nothing, and the next line starts the view again.
    log.handleMsg("Ana: " + QString(500, u'x'));
    // The oversized line takes everything with it: the log is empty and the view keeps its single
    // empty block.
    EXPECT_TRUE(log.paragraphs().isEmpty());
    expectViewShows(Memo2, log);
    log.handleMsg("Bia: oi");
    expectViewShows(Memo2, log);
    // Bia's line starts with its empty paragraph, as the first line of a fresh view does.
    EXPECT_EQ(Memo2.toPlainText(), "\nBia:\noi");
}
