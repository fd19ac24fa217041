/*
 * Adds one settings line to a page: a navy caption and a SettingEdit whose typing is written
 * straight into the referenced setting, which must outlive the page.
 */
#include "SettingField.h"

#include "Fonts.h"
#include "SettingEdit.h"
#include "UiStyle.h"

SettingEdit* SettingField::add(QWidget* page, const char* name, const QString& label, int labelX,
                               const QRect& geometry, QString& value, int typingLimit, bool password)
{
    // The caption sits 2 px below the edit's top so their texts line up.
    UiStyle::caption(page, label, labelX, geometry.y() + 2, Fonts::formFont(), QColor(0, 0, 128));
    auto* edit = new SettingEdit(page, QString::fromLatin1(name), geometry, typingLimit, password);
    QObject::connect(edit, &SettingEdit::settingEdited, page,
                     [&value](const QString& text) { value = text; });
    return edit;
}
