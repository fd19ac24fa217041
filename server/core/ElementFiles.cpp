/*
 * Turns an element name into its file in the program folder and reads or writes that file through
 * LineFile. A lookup tries the exact name first, then a case-insensitive match. Reads give nullopt
 * for a missing or unreadable file. Writes replace the found file, or else create the exact name,
 * and throw WriteError when the write fails. writeText turns every line break into CR LF before
 * encoding.
 */
#include "ElementFiles.h"

#include "ElementKind.h"
#include "LineFile.h"
#include "TextCodec.h"
#include "WriteError.h"

#include <QDir>
#include <QFileInfo>

ElementFiles::ElementFiles(QString programDir) : programDir_(std::move(programDir)) {}

QString ElementFiles::find(const QString& name) const
{
    return findFile(ElementFile::fileName(name));
}

QString ElementFiles::findFile(const QString& fileName) const
{
    const QString exact = programDir_ + fileName;
    if (QFileInfo(exact).isFile())
        return exact;
    // A name with a path separator would search another folder; no element is named so.
    if (fileName.contains(u'/'))
        return {};
    // Sorted by name, so when several files match ignoring case the first in name order wins;
    // QDir::Hidden lets dot files match too.
    const QStringList entries = QDir(programDir_).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return programDir_ + entry;
    }
    return {};
}

QString ElementFiles::writePath(const QString& name) const
{
    const QString found = find(name);
    // Reusing the found path means "Sala" replaces an existing "sala" instead of making a second
    // file beside it.
    return found.isEmpty() ? programDir_ + ElementFile::fileName(name) : found;
}

std::optional<QString> ElementFiles::readText(const QString& name) const
{
    const QString path = find(name);
    if (path.isEmpty())
        return std::nullopt;
    QString text;
    if (!LineFile::readText(path, text).ok())
        return std::nullopt;
    return text;
}

std::optional<QStringList> ElementFiles::readLines(const QString& name) const
{
    const std::optional<QString> text = readText(name);
    if (!text)
        return std::nullopt;
    return LineFile::splitLines(*text);
}

void ElementFiles::writeLines(const QString& name, const QStringList& lines) const
{
    const QString path = writePath(name);
    LineFile::writeOrThrow(path, lines);
}

void ElementFiles::writeText(const QString& name, const QString& text) const
{
    const QString path = writePath(name);
    const LineFile::WriteResult result = LineFile::writeBytes(path, TextCodec::encode(withCrLf(text)));
    if (!result.ok)
        throw WriteError(result.error, result.reason);
}

QString ElementFiles::withCrLf(const QString& text)
{
    QString out;
    // Only capacity: room for about one extra CR per 16 characters.
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A CR LF pair gives one CR LF, not two: "a\r\nb" stays "a\r\nb", while "a\rb" and "a\nb"
        // both become "a\r\nb".
        if (c == u'\r') {
            out += QLatin1String("\r\n");
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}
