#include "UtilsPage.h"

#include "Fonts.h"
#include "GameDescription.h"
#include "GameServer.h"
#include "LineFile.h"
#include "PictureButton.h"
#include "PlainTextLines.h"
#include "RulesText.h"
#include "SettingEdit.h"
#include "UiStyle.h"

#include <QCheckBox>
#include <QPlainTextEdit>

namespace {

QFont heading()
{
    return Fonts::font(QStringLiteral("Arial"), 12, true);
}

}  // namespace

UtilsPage::UtilsPage(GameServer& server, const ButtonFaces& faces, StatusSink status, QWidget* parent)
    : QWidget(parent), server_(server), status_(std::move(status))
{
    setObjectName(QStringLiteral("Utils"));
    const QColor navy(0, 0, 128);
    auto button = [&](const char* name, const QString& label, int x, int y) {
        auto* b = PictureButton::withCaption(this, QString::fromLatin1(name), x, y, faces, label, 22);
        connect(b, &PictureButton::mouseDown, this, &UtilsPage::Bu1MouseDown);
        connect(b, &PictureButton::mouseUp, this, &UtilsPage::Bu1MouseUp);
        return b;
    };

    UiStyle::caption(this, QStringLiteral("Cadastro:"), 16, 14, heading(), navy);
    Bu1 = button("Bu1", QStringLiteral("Fazer backup do cadastro"), 20, 38);

    UiStyle::caption(this, QStringLiteral("Arquivos de log:"), 16, 72, heading(), navy);
    CheckBox1 = new QCheckBox(QStringLiteral("Log (recebido)"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(20, 94, 200, 18);
    CheckBox1->setChecked(server_.dayLog().logReceived);
    Cb2 = new QCheckBox(QStringLiteral("Log (enviado)"), this);
    Cb2->setObjectName(QStringLiteral("Cb2"));
    Cb2->setGeometry(20, 114, 200, 18);
    Cb2->setChecked(server_.dayLog().logSent);
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) { server_.dayLog().logReceived = on; });
    connect(Cb2, &QCheckBox::toggled, this, [this](bool on) { server_.dayLog().logSent = on; });

    UiStyle::caption(this, QStringLiteral("Configurações:"), 16, 150, heading(), navy);
    ServerSettings& settings = server_.settings();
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

    UiStyle::caption(this, QStringLiteral("Regras e descrição do jogo:"), 320, 14, heading(), navy);
    Bu2 = button("Bu2", QStringLiteral("Regras "), 322, 38);
    Bu5 = button("Bu5", QStringLiteral("Descrição"), 412, 38);
    Bu3 = button("Bu3", QStringLiteral("Gravar"), 512, 38);
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setGeometry(320, 60, 448, 354);
    Memo2->setFont(Fonts::font(QStringLiteral("Arial"), 12, true));
    Memo2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    showSettings();
}

void UtilsPage::showSettings()
{
    const ServerSettings& settings = server_.settings();
    QtDias->showSetting(settings.QtDias);
    UrlBas->showSetting(settings.UrlBas);
    Login->showSetting(settings.Login);
    Passw->showSetting(settings.Passw);
    PosIni->showSetting(settings.PosIni);
}

void UtilsPage::Bu1MouseDown(PictureButton* sender)
{
    server_.runGuarded([&] {
        if (sender == Bu1)
            server_.backupRegistry();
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
    const LineFile::ReadResult read = LineFile::readText(server_.programDir() + fileName, text);
    if (!read.ok()) {
        status_(QStringLiteral("Não consegui abrir o arquivo ") + fileName);
        return;
    }
    // Shown as lines: the view wraps them on the screen, never in the text.
    PlainTextLines::show(*Memo2, LineFile::splitLines(text));
    UtilsFileName = fileName;
}

void UtilsPage::saveText()
{
    if (UtilsFileName.isEmpty())
        return;
    LineFile::writeOrThrow(server_.programDir() + UtilsFileName, PlainTextLines::lines(*Memo2));
    status_(QStringLiteral("Gravado!"));
}

#include "moc_UtilsPage.cpp"
