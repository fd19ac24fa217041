#include "SettingEdit.h"

#include "UiStyle.h"

SettingEdit::SettingEdit(QWidget* parent, const QString& name, const QRect& geometry, int typingLimit,
                         bool password)
    : QLineEdit(parent), typingLimit_(typingLimit)
{
    setObjectName(name);
    setGeometry(geometry);
    if (password)
        UiStyle::maskWithAsterisks(this);
    connect(this, &QLineEdit::textEdited, this, &SettingEdit::onTextEdited);
}

void SettingEdit::showSetting(const QString& text)
{
    accepted_ = text;
    setText(text);
}

void SettingEdit::onTextEdited(const QString& text)
{
    if (typingLimit_ > 0 && text.size() > typingLimit_ && text.size() > accepted_.size()) {
        // Typing past the limit: the keystroke (or paste) is refused, the text stays as it was.
        const int cursor = qMax(0, cursorPosition() - (text.size() - accepted_.size()));
        setText(accepted_);
        setCursorPosition(qMin(cursor, accepted_.size()));
        return;
    }
    accepted_ = text;
    emit settingEdited(text);
}
