#pragma once

#include <QWidget>

class ButtonFamilies;
class EditSession;
class EventGuard;
class PictureButton;
class QLabel;
class QPlainTextEdit;

// Abook1's page 4, "Codigo": the code editor Memo3 of in-game editing and its save button Bx7.
class CodePage : public QWidget {
    Q_OBJECT
public:
    CodePage(ButtonFamilies& buttons, EditSession& session, EventGuard& guard, QWidget* parent = nullptr);

    // The element the session opened: its text and the caption beside the save button.
    void showElement(const QString& text, const QString& caption);
    void Bx7Click();

private:
    EditSession& session_;
    EventGuard& guard_;
    QPlainTextEdit* Memo3 = nullptr;
    PictureButton* Bx7 = nullptr;
    QLabel* Label40 = nullptr;
};
