#pragma once

#include <QWidget>

class ButtonFamilies;
class PictureButton;
class QLabel;
class QPlainTextEdit;

// Abook1's page 4, "Codigo": the code editor Memo3 of in-game editing and its save button Bx7.
class CodePage : public QWidget {
    Q_OBJECT
public:
    CodePage(ButtonFamilies& buttons, QWidget* parent = nullptr);

    QPlainTextEdit* Memo3 = nullptr;
    PictureButton* Bx7 = nullptr;
    QLabel* Label40 = nullptr;
};
