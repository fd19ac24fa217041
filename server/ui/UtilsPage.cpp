/*
 * Builds the utilities page in four parts and then shows the settings. All four buttons share one
 * press handler, which picks its work by sender and runs it inside the Parts guard. The rules and
 * game-description texts are loaded into Memo2 as lines and written back to the file last loaded.
 * The log switches and the setting edits write into the DayLog and the ServerSettings given in
 * Parts.
 */
#include "UtilsPage.h"

#include "DayLog.h"
#include "Fonts.h"
#include "GameDescription.h"
#include "LineFile.h"
#include "PictureButton.h"
#include "PlainTextLines.h"
#include "RulesText.h"
#include "ServerSettings.h"
#include "SettingEdit.h"
#include "UiStyle.h"

#include <QCheckBox>
#include <QPlainTextEdit>

namespace {

const QColor Navy(0, 0, 128);

QLabel* heading(QWidget* page, const QString& text, int x, int y)
{
    return UiStyle::caption(page, text, x, y, Fonts::font(QStringLiteral("Arial"), 12, true), Navy);
}

}  // namespace

UtilsPage::UtilsPage(Parts parts, const ButtonFaces& faces, QWidget* parent)
    : QWidget(parent), parts_(std::move(parts))
{
    setObjectName(QStringLiteral("Utils"));
    buildBackup(faces);
    buildLogSwitches();
    buildSettings();
    buildTexts(faces);
    showSettings();
}

// Every button made here goes to Bu1MouseDown and Bu1MouseUp, so a new button needs its own branch
// there.
PictureButton* UtilsPage::button(const char* name, const QString& label, int x, int y,
                                 const ButtonFaces& faces)
{
    auto* b = PictureButton::withCaption(this, QString::fromLatin1(name), x, y, faces, label, 22);
    connect(b, &PictureButton::mouseDown, this, &UtilsPage::Bu1MouseDown);
    connect(b, &PictureButton::mouseUp, this, &UtilsPage::Bu1MouseUp);
    return b;
}

void UtilsPage::buildBackup(const ButtonFaces& faces)
{
    heading(this, QStringLiteral("Cadastro:"), 16, 14);
    Bu1 = button("Bu1", QStringLiteral("Fazer backup do cadastro"), 20, 38, faces);
}

void UtilsPage::buildLogSwitches()
{
    heading(this, QStringLiteral("Arquivos de log:"), 16, 72);
    DayLog& log = parts_.dayLog;
    CheckBox1 = new QCheckBox(QStringLiteral("Log (recebido)"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(20, 94, 200, 18);
    // Each box takes the log's state before the toggled connections below exist, so setting it
    // does not call back into the log.
    CheckBox1->setChecked(log.logReceived());
    Cb2 = new QCheckBox(QStringLiteral("Log (enviado)"), this);
    Cb2->setObjectName(QStringLiteral("Cb2"));
    Cb2->setGeometry(20, 114, 200, 18);
    Cb2->setChecked(log.logSent());
    // The lambdas hold a reference to the DayLog in parts_, which must outlive the page.
    connect(CheckBox1, &QCheckBox::toggled, this, [&log](bool on) { log.setLogReceived(on); });
    connect(Cb2, &QCheckBox::toggled, this, [&log](bool on) { log.setLogSent(on); });
}

void UtilsPage::buildSettings()
{
    heading(this, QStringLiteral("Configurações:"), 16, 150);
    ServerSettings& settings = parts_.settings;
    // The caption goes at x 20 and the edit at x 118 on the same row; each edit writes its
    // ServerSettings field by reference as it is typed.
    auto setting = [&](const char* name, const QString& label, int y, QString& value, bool password = false) {
        UiStyle::caption(this, label, 20, y + 2, Fonts::formFont());
        auto* edit = new SettingEdit(this, QString::fromLatin1(name), QRect(118, y, 170, 19), 0, password);
        connect(edit, &SettingEdit::settingEdited, this, [&value](const QString& text) { value = text; });
        return edit;
    };
    QtDias = setting("QtDias", QStringLiteral("Qt dias inicial :"), 174, settings.QtDias);
    UrlBas = setting("UrlBas", QStringLiteral("Url e-books :"), 198, settings.UrlBas);
    Login = setting("Login", QStringLiteral("Login :"), 222, settings.Login);
    Passw = setting("Passw", QStringLiteral("Password :"), 246, settings.Passw, true);
    PosIni = setting("PosIni", QStringLiteral("Posição default:"), 270, settings.PosIni);
}

void UtilsPage::buildTexts(const ButtonFaces& faces)
{
    heading(this, QStringLiteral("Regras e descrição do jogo:"), 320, 14);
    Bu2 = button("Bu2", QStringLiteral("Regras "), 322, 38, faces);
    Bu5 = button("Bu5", QStringLiteral("Descrição"), 412, 38, faces);
    Bu3 = button("Bu3", QStringLiteral("Gravar"), 512, 38, faces);
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setGeometry(320, 60, 448, 354);
    Memo2->setFont(Fonts::font(QStringLiteral("Arial"), 12, true));
    Memo2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Long lines wrap at the view's width, so the horizontal bar is off and the vertical bar is
    // always shown.
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void UtilsPage::showSettings()
{
    const ServerSettings& settings = parts_.settings;
    QtDias->showSetting(settings.QtDias);
    UrlBas->showSetting(settings.UrlBas);
    Login->showSetting(settings.Login);
    Passw->showSetting(settings.Passw);
    PosIni->showSetting(settings.PosIni);
}

void UtilsPage::Bu1MouseDown(PictureButton* sender)
{
    // A throw from the backup or the save ends this press here and the guard passes its text to
    // the operator; after a failed save, "Gravado!" is not shown.
    parts_.guard([&] {
        if (sender == Bu1)
            parts_.backupRegistry();
        else if (sender == Bu2)
            loadText(RulesText::FileName);
        else if (sender == Bu5)
            loadText(GameDescription::FileName);
        else if (sender == Bu3)
            saveText();
    });
}

void UtilsPage::Bu1MouseUp(PictureButton*)
{
    // The release only shows the released face again.
}

void UtilsPage::loadText(const QString& fileName)
{
    QString text;
    // The path is a plain concatenation, so programDir must end with a separator: "dir/" +
    // "regras.inf" gives "dir/regras.inf".
    const LineFile::ReadResult read = LineFile::readText(parts_.programDir + fileName, text);
    if (!read.ok()) {
        // After a failed read, Memo2 and UtilsFileName still hold the previous file.
        parts_.status(QStringLiteral("Não consegui abrir o arquivo ") + fileName);
        return;
    }
    // Shown as lines: the view wraps them on the screen, never in the text.
    PlainTextLines::show(*Memo2, LineFile::splitLines(text));
    // Set only after a successful load, so Gravar writes back to the file whose text Memo2 was
    // filled from.
    UtilsFileName = fileName;
}

void UtilsPage::saveText()
{
    // Before any text was loaded, Gravar does nothing.
    if (UtilsFileName.isEmpty())
        return;
    LineFile::writeOrThrow(parts_.programDir + UtilsFileName, PlainTextLines::lines(*Memo2));
    parts_.status(QStringLiteral("Gravado!"));
}

#include "moc_UtilsPage.cpp"
