/*
 * Builds the settings page over a shared ServerSettings: a caption, the hints box Cb1, and three
 * SettingField rows bound to IpAdv, Proxy and PrPort. showSettings copies the current values into
 * those rows again, so it can be called after the settings change elsewhere. hintsShown reads only
 * the check box.
 */
#include "ConfigPage.h"

#include "Fonts.h"
#include "ServerSettings.h"
#include "SettingEdit.h"
#include "SettingField.h"
#include "UiStyle.h"

#include <QCheckBox>

ConfigPage::ConfigPage(ServerSettings& settings, QWidget* parent) : QWidget(parent), settings_(settings)
{
    setObjectName(QStringLiteral("pg1"));
    UiStyle::caption(this, QStringLiteral("Config:"), 4, 3, Fonts::font(QStringLiteral("Arial"), 11, true),
                     QColor(0, 0, 128));
    Cb1 = new QCheckBox(QStringLiteral("Hints"), this);
    Cb1->setObjectName(QStringLiteral("Cb1"));
    Cb1->setGeometry(222, 2, 64, 17);
    // Hints start on until the user clears the box.
    Cb1->setChecked(true);
    IpAdv = SettingField::add(this, "IpAdv", QStringLiteral("Servidor:"), 4, QRect(56, 21, 230, 18),
                              settings_.IpAdv);
    Proxy = SettingField::add(this, "Proxy", QStringLiteral("Proxy:"), 4, QRect(56, 40, 146, 18),
                              settings_.Proxy);
    PrPort = SettingField::add(this, "PrPort", QStringLiteral("Port:"), 208, QRect(238, 40, 48, 18),
                               settings_.PrPort);
    showSettings();
}

void ConfigPage::showSettings()
{
    IpAdv->showSetting(settings_.IpAdv);
    Proxy->showSetting(settings_.Proxy);
    PrPort->showSetting(settings_.PrPort);
}

bool ConfigPage::hintsShown() const
{
    return Cb1->isChecked();
}

#include "moc_ConfigPage.cpp"
