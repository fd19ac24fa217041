#include "ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {

// The words the toolkit asks for in a context its installed Portuguese does not hold (it holds them
// under the file dialog's old context): the file types of the file dialog's list.
class MissingWords : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        struct Word {
            const char* english;
            const char* portuguese;
        };
        static constexpr Word FileTypes[] = {
            {"Folder", "Pasta"},    {"Drive", "Unidade"},        {"File", "Arquivo"},
            {"Shortcut", "Atalho"}, {"Unknown", "Desconhecido"},
        };
        if (!context || !sourceText || std::strcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        for (const Word& word : FileTypes) {
            if (std::strcmp(sourceText, word.english) == 0)
                return QString::fromUtf8(word.portuguese);
        }
        return {};
    }

    bool isEmpty() const override { return false; }
};

}  // namespace

namespace ToolkitTranslation {

QString installedFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QTranslator* install(QCoreApplication& application, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_pt_BR"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

QList<QTranslator*> speakPortuguese(QCoreApplication& application, const QString& folder)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QList<QTranslator*> installed;
    if (QTranslator* base = install(application, folder))
        installed.append(base);
    // Installed last, so asked first; it answers only the words it holds.
    auto* words = new MissingWords(&application);
    QCoreApplication::installTranslator(words);
    installed.append(words);
    return installed;
}

}  // namespace ToolkitTranslation
