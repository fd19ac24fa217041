#pragma once

#include "ButtonFaces.h"

#include <QString>
#include <QWidget>

#include <functional>

class DayLog;
class PictureButton;
class QCheckBox;
class QPlainTextEdit;
class SettingEdit;
struct ServerSettings;

// The utilities page: the registry backup, the editing of "regras.inf" and "jogo.inf", the two
// log switches and the settings lines 9 to 13.
class UtilsPage : public QWidget {
    Q_OBJECT
public:
    using StatusSink = std::function<void(const QString&)>;
    // Runs one event's work at its boundary: a failure ends it and its text goes to the operator.
    using Guard = std::function<void(const std::function<void()>& work)>;

    // What the page works on; the day log and the settings must outlive it.
    struct Parts {
        DayLog& dayLog;                        // its two switches
        ServerSettings& settings;              // lines 9 to 13
        QString programDir;                    // where "regras.inf" and "jogo.inf" lie
        std::function<void()> backupRegistry;  // a checkpoint that also writes today's backup
        Guard guard;
        StatusSink status;
    };

    UtilsPage(Parts parts, const ButtonFaces& faces, QWidget* parent = nullptr);

    // "regras.inf" or "jogo.inf": the file Memo2 was last loaded from; empty until then.
    QString UtilsFileName;

    // Shows the settings as they stand (after config.ini was read).
    void showSettings();

    void Bu1MouseDown(PictureButton* sender);
    void Bu1MouseUp(PictureButton* sender);

private:
    PictureButton* button(const char* name, const QString& label, int x, int y, const ButtonFaces& faces);
    void buildBackup(const ButtonFaces& faces);
    void buildLogSwitches();
    void buildSettings();
    void buildTexts(const ButtonFaces& faces);
    void loadText(const QString& fileName);
    void saveText();

    Parts parts_;
    PictureButton* Bu1 = nullptr;
    PictureButton* Bu2 = nullptr;
    PictureButton* Bu3 = nullptr;
    PictureButton* Bu5 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* Cb2 = nullptr;
    SettingEdit* QtDias = nullptr;
    SettingEdit* UrlBas = nullptr;
    SettingEdit* Login = nullptr;
    SettingEdit* Passw = nullptr;
    SettingEdit* PosIni = nullptr;
};
