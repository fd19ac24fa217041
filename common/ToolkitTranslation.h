#pragma once

#include <QList>
#include <QString>

class QCoreApplication;
class QTranslator;

// The toolkit's own texts (the buttons and labels of its standard dialogs) in the interface's
// language, Portuguese as spoken in Brazil, whatever the machine's locale.
namespace ToolkitTranslation {

// The toolkit's installed translations folder.
QString installedFolder();

// Loads the toolkit's base translation from folder into the application and gives it (owned by the
// application); nullptr when the folder holds none, and the dialogs keep the toolkit's English.
QTranslator* install(QCoreApplication& application, const QString& folder = installedFolder());

// What both programs set at start: Brazilian Portuguese as the default locale (the dates, numbers,
// sizes and file types the toolkit writes), the toolkit's translation from folder, and the toolkit
// words that translation lacks. Gives the translators installed, owned by the application.
QList<QTranslator*> speakPortuguese(QCoreApplication& application, const QString& folder = installedFolder());

}  // namespace ToolkitTranslation
