#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One line of an e-book index (the server's manual and workshop, the client's manual and news):
// each leading blank or tab adds one outline level, the rest of the line is shown whole, and the
// page is what follows its first ":", at most PageLimit characters. A line without ":" is a
// heading, an entry without a page. Pages are names relative to the book's base.
struct IndexLine {
    static constexpr int PageLimit = 100;

    int level = 0;
    QString text;  // shown in the outline
    QString page;  // empty also when the line has a ":" and nothing after it
    bool hasPage = false;

    static IndexLine parse(const QString& line);

    // An index file's lines as the outline takes them: the first line at the top level, every
    // later one at most one level deeper than the line before it. Reading stops at the first line
    // that breaks this rule; the lines before it are kept.
    struct Index {
        QList<IndexLine> lines;
        int brokenLine = 0;  // the number (from 1) of the line that broke the rule; 0: none did
    };
    static Index readIndex(const QStringList& lines);

    // The outline's report of the line that broke the rule, shown where an index is refused aloud.
    static QString brokenRuleText(int line);
};
