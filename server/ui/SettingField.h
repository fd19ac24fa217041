#pragma once

#include <QString>

class QRect;
class QWidget;
class SettingEdit;

// A line of the settings strip's pages: the caption in navy, and beside it the edit that holds
// the live setting (what the operator types is the setting at once).
namespace SettingField {

SettingEdit* add(QWidget* page, const char* name, const QString& label, int labelX, const QRect& geometry,
                 QString& value, int typingLimit = 0, bool password = false);

}  // namespace SettingField
