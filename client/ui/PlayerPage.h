#pragma once

#include <QWidget>

#include <array>

class ButtonFamilies;
class LineList;
class PictureButton;
class QLabel;
class QLineEdit;
class QListWidget;

// Abook's page 3, "Jogador": one player's record as the server keeps it, and the administration
// console: the fields Edit3 to Edit15 on the left with the own level's portrait Mago, the personal
// list Jogadores and the number of registered players; the permission marks Img10 with their
// labels Prm0 to Prm9 and the administration buttons on the right.
class PlayerPage : public QWidget {
    Q_OBJECT
public:
    // jogadores: the personal list that Jogadores shows.
    PlayerPage(ButtonFamilies& buttons, LineList& jogadores, QWidget* parent = nullptr);

    // The thirteen edits, in the order they stand on the page.
    std::array<QLineEdit*, 13> edits() const;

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

private:
    void showJogadores();

    LineList& jogadores_;
};
