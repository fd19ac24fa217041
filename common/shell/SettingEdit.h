#pragma once

#include <QLineEdit>

// An edit control that holds one live setting. Its typing limit applies only to what the operator
// types: a longer text read from the settings file is shown and kept whole. A setting is one line
// of its file, so a typed or pasted line break is refused: the lines after it would shift.
class SettingEdit : public QLineEdit {
    Q_OBJECT
public:
    SettingEdit(QWidget* parent, const QString& name, const QRect& geometry, int typingLimit = 0,
                bool password = false);

    // Shows a setting's text without counting it as typed.
    void showSetting(const QString& text);

signals:
    // The operator changed the text (within the typing limit).
    void settingEdited(const QString& text);
    // A change that brought a line break was refused; the text stays as it was.
    void lineBreakRefused();

private:
    void onTextEdited(const QString& text);
    void refuse(const QString& text);

    int typingLimit_;
    QString accepted_;
};
