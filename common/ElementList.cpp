/*
 * Reads, searches, extends and writes the name list of one element kind; insertSorted places each
 * new name by the three-step sortsBefore order.
 */
#include "ElementList.h"

#include "LineFile.h"

namespace {

// The letters without their accents and case: "Ação" gives "acao".
QString plainLetters(const QString& text)
{
    // Form D splits an accented letter into its base letter and a combining mark, which the loop
    // drops; e.g. "ç" becomes "c" and a cedilla mark.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain.toCaseFolded();
}

}  // namespace

QString ElementList::fileName(ElementKind kind)
{
    switch (kind) {
    case ElementKind::Position:
        return QStringLiteral("posições.txt");
    case ElementKind::Action:
        return QStringLiteral("ações.txt");
    case ElementKind::Object:
        return QStringLiteral("objetos.txt");
    }
    return {};
}

ElementList::ReadResult ElementList::read(const QString& path)
{
    ReadResult result;
    LineFile::ReadResult file = LineFile::read(path);
    // A failed read leaves found false and the list empty.
    if (!file.ok())
        return result;
    result.found = true;
    result.list = ElementList(std::move(file.lines));
    return result;
}

bool ElementList::contains(const QString& name) const
{
    return names_.contains(name, Qt::CaseInsensitive);
}

bool ElementList::sortsBefore(const QString& a, const QString& b)
{
    if (const int c = plainLetters(a).compare(plainLetters(b)); c != 0)
        return c < 0;
    if (const int c = a.compare(b, Qt::CaseInsensitive); c != 0)
        return c < 0;
    // A final comparison by code units; e.g. "Ação" and "ação" tie on both earlier steps, and
    // "Ação" sorts first.
    return a < b;
}

void ElementList::insertSorted(const QString& name)
{
    // Only an exact duplicate is skipped: this check keeps letter case, unlike contains(), so
    // "Praça" can be added beside "praça".
    if (names_.contains(name))
        return;
    // The name goes before the first entry it sorts before, or at the end when there is none.
    qsizetype at = names_.size();
    for (qsizetype i = 0; i < names_.size(); ++i) {
        if (sortsBefore(name, names_[i])) {
            at = i;
            break;
        }
    }
    names_.insert(at, name);
}

bool ElementList::write(const QString& path, QString* error) const
{
    const LineFile::WriteResult result = LineFile::write(path, names_);
    // The error text is set only on failure and only when a place for it is given.
    if (!result.ok && error)
        *error = result.error;
    return result.ok;
}
