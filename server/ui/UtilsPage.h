#pragma once

#include "ButtonFaces.h"

#include <QString>
#include <QWidget>

#include <functional>

class GameServer;
class PictureButton;
class QCheckBox;
class QPlainTextEdit;
class SettingEdit;

// The utilities page: the registry backup, the editing of "regras.inf" and "jogo.inf", the two
// log switches and the settings lines 9 to 13.
class UtilsPage : public QWidget {
    Q_OBJECT
public:
    using StatusSink = std::function<void(const QString&)>;

    UtilsPage(GameServer& server, const ButtonFaces& faces, StatusSink status, QWidget* parent = nullptr);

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

    // "regras.inf" or "jogo.inf": the file Memo2 was last loaded from; empty until then.
    QString UtilsFileName;

    // Shows the settings as they stand (after config.ini was read).
    void showSettings();

    void Bu1MouseDown(PictureButton* sender);
    void Bu1MouseUp(PictureButton* sender);

private:
    void loadText(const QString& fileName);
    void saveText();

    GameServer& server_;
    StatusSink status_;
};
