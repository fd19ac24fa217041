#pragma once

#include <QImage>
#include <QWidget>

#include <array>

class ButtonFamilies;
class EventGuard;
class ExtraPage;
class LineList;
class PictureButton;
class PlayerAdministration;
class PlayerDetails;
class QLabel;
class QLineEdit;
class QListWidget;
struct OwnPlayerState;

// Abook's page 3, "Jogador": one player's record as the server keeps it, and the administration
// console: the fields Edit3 to Edit15 on the left with the own level's portrait Mago, the personal
// list Jogadores and the number of registered players; the permission marks Img10 with their
// labels Prm0 to Prm9 and the administration buttons on the right. The edits write the core's
// fields as the player types.
class PlayerPage : public QWidget {
    Q_OBJECT
public:
    // The core parts the page shows and works through; jogadores: the personal list Jogadores shows.
    struct Parts {
        LineList& jogadores;
        PlayerDetails& details;
        PlayerAdministration& administration;
        const OwnPlayerState& player;
        const ExtraPage& extra;
        EventGuard& guard;
    };

    PlayerPage(ButtonFamilies& buttons, Parts parts, QWidget* parent = nullptr);

    // ShowPermissionsAndPhoto's marks: the mark copied into the cell of every "*" of ViewedMask,
    // the cell filled with the background colour (pixel (1, 1)) otherwise.
    void showMarks();
    // Mago: the portrait of the own level.
    void showPortrait();

    // Edit3: the nick field as it stands, typed or shown.
    QString shownNick() const;
    // Lb49: an object's description, while the page is shown.
    void showObjectDescription(const QString& description);

signals:
    // Bx9 was clicked: the viewed player's objects are to be shown in the player's strip.
    void objectsAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The left column's rows, and the administration buttons: each with its member and its name.
    struct Field;
    struct Admin;
    static const std::array<Field, 13> Fields;
    static const std::array<Admin, 9> AdminButtons;

    void buildFields();
    void buildPortraitAndList();
    void buildPermissions();
    void buildButtons(ButtonFamilies& buttons);
    void bindButtons();
    void showJogadores();
    void showFields();

    Parts parts_;
    QImage permissionBitmap_;  // Img10's own picture: the cells, and the mark at (90, 1)

    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QLineEdit* Edit12 = nullptr;
    QLineEdit* Edit13 = nullptr;
    QLineEdit* Edit14 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QLabel* Img10 = nullptr;
    std::array<QLabel*, 10> Prm{};
    QLabel* Mago = nullptr;
    QListWidget* Jogadores = nullptr;
    QLabel* TotalJog = nullptr;
    QLabel* Lb49 = nullptr;
    PictureButton* Bx1 = nullptr;
    PictureButton* Bx2 = nullptr;
    PictureButton* Bx3 = nullptr;
    PictureButton* Bx4 = nullptr;
    PictureButton* Bx5 = nullptr;
    PictureButton* Bx6 = nullptr;
    PictureButton* Bx9 = nullptr;
    PictureButton* Bx10 = nullptr;
    PictureButton* Bx11 = nullptr;
};
