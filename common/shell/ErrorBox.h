#pragma once

#include <QString>

class QWidget;

// The text of a failure that ended one event's handling, in a message box over the window, titled
// with the window's caption. Without a display (a headless run) nobody could close a box: the text
// goes to the standard error instead.
void showErrorBox(QWidget* window, const QString& text);
