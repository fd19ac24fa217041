/*
 * Keeps the text last accepted from the operator: each edit is either taken and reported through
 * settingEdited or undone by putting that text back, and showSetting sets it directly.
 */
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
    if (text.contains(u'\n') || text.contains(u'\r')) {
        refuse(text);
        emit lineBreakRefused();
        return;
    }
    // The last clause lets an over-long shown setting be shortened: limit 10, accepted 14
    // characters, an edit to 13 passes.
    if (typingLimit_ > 0 && text.size() > typingLimit_ && text.size() > accepted_.size()) {
        // Typing past the limit: the keystroke (or paste) is refused, the text stays as it was.
        refuse(text);
        return;
    }
    accepted_ = text;
    emit settingEdited(text);
}

void SettingEdit::refuse(const QString& text)
{
    // Steps the cursor back by the characters the refused edit added; a paste of 3 that left it at
    // 7 puts it at 4.
    const int cursor = qMax(0, cursorPosition() - qMax(0, int(text.size() - accepted_.size())));
    setText(accepted_);
    setCursorPosition(qMin(cursor, int(accepted_.size())));
}

#include "moc_SettingEdit.cpp"
