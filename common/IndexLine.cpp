/*
 * Parses index lines one by one and checks the outline's depth rule as it goes.
 */
#include "IndexLine.h"

IndexLine IndexLine::parse(const QString& line)
{
    IndexLine entry;
    while (entry.level < line.size() && (line[entry.level] == u' ' || line[entry.level] == u'\t'))
        ++entry.level;
    entry.text = line.mid(entry.level);
    // The colon is searched in the whole line, so text still holds the ":" and the page.
    const qsizetype colon = line.indexOf(u':');
    entry.hasPage = colon >= 0;
    if (entry.hasPage)
        entry.page = line.mid(colon + 1, PageLimit);
    return entry;
}

IndexLine::Index IndexLine::readIndex(const QStringList& lines)
{
    Index index;
    int deepest = 0;  // the deepest level the next line may take
    for (const QString& line : lines) {
        IndexLine entry = parse(line);
        // With levels 0, 1, 3 the third line breaks the rule, so brokenLine is 2 + 1 = 3 and only
        // two lines are kept.
        if (entry.level > deepest) {
            index.brokenLine = static_cast<int>(index.lines.size()) + 1;
            break;
        }
        deepest = entry.level + 1;
        index.lines.append(std::move(entry));
    }
    return index;
}

QString IndexLine::brokenRuleText(int line)
{
    return QStringLiteral("Erro no índice, linha ") + QString::number(line);
}
