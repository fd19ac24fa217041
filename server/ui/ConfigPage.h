#pragma once

#include <QWidget>

class QCheckBox;
class SettingEdit;
struct ServerSettings;

// The settings strip's second page: the directory host, the HTTP proxy, and the hints switch Cb1.
class ConfigPage : public QWidget {
    Q_OBJECT
public:
    ConfigPage(ServerSettings& settings, QWidget* parent = nullptr);

    void showSettings();

    // Cb1: the window's hints are shown.
    bool hintsShown() const;

private:
    ServerSettings& settings_;
    SettingEdit* IpAdv = nullptr;
    SettingEdit* Proxy = nullptr;
    SettingEdit* PrPort = nullptr;
    QCheckBox* Cb1 = nullptr;
};
