/*
 * Builds the settings strip's two pages from a helper that pairs a navy caption with a SettingEdit
 * bound by reference to a ServerSettings field. Typing writes the field at once, and each
 * constructor ends with showSettings so the edits start from the settings as they stand.
 */
#include "SettingsPages.h"

#include "Fonts.h"
#include "PictureButton.h"
#include "ServerSettings.h"
#include "SettingEdit.h"
#include "UiStyle.h"

#include <QCheckBox>

namespace {

SettingEdit* settingEdit(QWidget* page, const char* name, const QString& label, int labelX,
                         const QRect& geometry, QString& value, int typingLimit = 0, bool password = false)
{
    UiStyle::caption(page, label, labelX, geometry.y() + 2, Fonts::formFont(), QColor(0, 0, 128));
    auto* edit = new SettingEdit(page, QString::fromLatin1(name), geometry, typingLimit, password);
    // The lambda holds a reference to the setting and the page is the connection's context, so the
    // connection lasts as long as the page and the setting must outlive it.
    QObject::connect(edit, &SettingEdit::settingEdited, page,
                     [&value](const QString& text) { value = text; });
    return edit;
}

}  // namespace

GamePage::GamePage(ServerSettings& settings, const ButtonFaces& faces, QWidget* parent)
    : QWidget(parent), settings_(settings)
{
    setObjectName(QStringLiteral("Default"));
    Nick = settingEdit(this, "Nick", QStringLiteral("Nome:"), 4, QRect(42, 2, 104, 18), settings_.Nick, 16);
    // Senha gets a typing limit of 10 and the password flag; Nick and Jogo get 16, and Url passes
    // 0.
    Senha = settingEdit(this, "Senha", QStringLiteral("Senha:"), 154, QRect(194, 2, 92, 18), settings_.Senha,
                        10, true);
    Jogo = settingEdit(this, "Jogo", QStringLiteral("Jogo:"), 4, QRect(42, 21, 104, 18), settings_.Jogo, 16);
    Url = settingEdit(this, "Url", QStringLiteral("Url:"), 4, QRect(42, 40, 244, 18), settings_.Url);
    // Bk5 shows no hint of its own.
    Bk5 = PictureButton::withCaption(this, QStringLiteral("Bk5"), 194, 23, faces, QStringLiteral("Criar"), 22,
                                     QColor(0, 0, 128));
    // Only the four edits are refreshed; nothing on this page connects Bk5's press.
    showSettings();
}

// Pushes the current settings into the edits. The edits only write the other way, so a change made
// elsewhere, such as reading config.ini, shows only after this call.
void GamePage::showSettings()
{
    Nick->showSetting(settings_.Nick);
    Senha->showSetting(settings_.Senha);
    Jogo->showSetting(settings_.Jogo);
    Url->showSetting(settings_.Url);
}

ConfigPage::ConfigPage(ServerSettings& settings, QWidget* parent) : QWidget(parent), settings_(settings)
{
    setObjectName(QStringLiteral("pg1"));
    UiStyle::caption(this, QStringLiteral("Config:"), 4, 3, Fonts::font(QStringLiteral("Arial"), 11, true),
                     QColor(0, 0, 128));
    Cb1 = new QCheckBox(QStringLiteral("Hints"), this);
    Cb1->setObjectName(QStringLiteral("Cb1"));
    Cb1->setGeometry(222, 2, 64, 17);
    // The hints start switched on; this page connects nothing to the box.
    Cb1->setChecked(true);
    IpAdv =
        settingEdit(this, "IpAdv", QStringLiteral("Servidor:"), 4, QRect(56, 21, 230, 18), settings_.IpAdv);
    Proxy = settingEdit(this, "Proxy", QStringLiteral("Proxy:"), 4, QRect(56, 40, 146, 18), settings_.Proxy);
    PrPort =
        settingEdit(this, "PrPort", QStringLiteral("Port:"), 208, QRect(238, 40, 48, 18), settings_.PrPort);
    showSettings();
}

void ConfigPage::showSettings()
{
    IpAdv->showSetting(settings_.IpAdv);
    Proxy->showSetting(settings_.Proxy);
    PrPort->showSetting(settings_.PrPort);
}

#include "moc_SettingsPages.cpp"
