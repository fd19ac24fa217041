// The bounding step of the web view: pages nested past the bounds come out shallow enough for the
// view and still show their text; every other page comes out as it went in.
#include "EbookTestSupport.h"
#include "InputLimits.h"
#include "PageStructure.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

QString nestedTables(int levels, const QString& inside = QStringLiteral("fim"))
{
    return QString::fromUtf8(EbookTestSupport::nestedTables(levels, inside.toUtf8()));
}

// How deep the view's reading of the page nests its tables.
int tableDepth(const QString& page)
{
    QTextDocument document;
    document.setHtml(page);
    int deepest = 0;
    std::vector<std::pair<QTextFrame*, int>> frames{{document.rootFrame(), 0}};
    while (!frames.empty()) {
        const auto [frame, depth] = frames.back();
        frames.pop_back();
        deepest = std::max(deepest, depth);
        for (QTextFrame* child : frame->childFrames())
            frames.emplace_back(child, depth + (qobject_cast<QTextTable*>(child) ? 1 : 0));
    }
    return deepest;
}

QString plainText(const QString& page)
{
    QTextDocument document;
    document.setHtml(page);
    return document.toPlainText();
}

}  // namespace

TEST(PageStructure, PagesPastTheBoundsComeOutShallowAndShowTheirText)
{
    const int bound = InputLimits::PageTableDepth;
    const QString words = QStringLiteral("palavra ").repeated(20'000);
    struct Case {
        const char* name;
        QString page;
        int tables;  // the depth the view's reading nests them to
        bool unchanged;
    };
    const Case cases[] = {
        {"tables at the bound", nestedTables(bound), bound, true},
        {"one table past it", nestedTables(bound + 1), bound, false},
        {"forty tables", nestedTables(40), bound, false},
        {"five thousand tables", nestedTables(5000), bound, false},
        {"tables left open", QStringLiteral("<table><tr><td>").repeated(40) + "fim", bound, false},
        {"an end tag inside a quoted title",
         QStringLiteral("<table><tr><td><a title=\"</table>\">").repeated(40) + "fim", bound, false},
        // The view puts each new table where it wrote last, inside the one the group closed: its
        // own reading finds them too deep, and the page goes without tables.
        {"tables placed where the view wrote last",
         QStringLiteral("<table><tr><tbody><td><td/><table><tr><td></tbody>").repeated(40) + "fim", 0, false},
        // 160 KB of text inside eight tables weighs past the bound: levels go until it fits.
        {"heavy tables", nestedTables(bound, words + "fim"), 3, false},
        {"many cells inside the last table",
         nestedTables(bound, QStringLiteral("<td>x").repeated(2000) + "fim"), 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = PageStructure::bounded(c.page);
        EXPECT_EQ(out == c.page, c.unchanged);
        EXPECT_EQ(tableDepth(out), c.tables);
        EXPECT_TRUE(plainText(out).contains("fim"));
    }
    // The tables past the bound leave their text in lines: a row's end breaks the line once.
    EXPECT_EQ(plainText(PageStructure::bounded(nestedTables(bound + 2, "a</td><td>b</td></tr><tr><td>c")))
                  .trimmed(),
              "a b \nc");
}

TEST(PageStructure, ElementsPastTheirDepthLoseTheirTagsAndKeepTheirText)
{
    const int bound = InputLimits::PageElementDepth;
    struct Case {
        const char* name;
        QString page;
        QString tag;  // the tag of which no more than the bound may stay
    };
    const Case cases[] = {
        {"divisions", QStringLiteral("<div>").repeated(20'000) + "fim", "<div>"},
        {"definitions", QStringLiteral("<dl><dd>").repeated(20'000) + "fim", "<dl>"},
        {"lists", QStringLiteral("<ul><li>").repeated(5'000) + "fim", "<ul>"},
        {"bold", QStringLiteral("<b>").repeated(50'000) + "fim", "<b>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = PageStructure::bounded(c.page);
        EXPECT_LE(out.count(c.tag), bound);
        EXPECT_TRUE(plainText(out).endsWith("fim"));
    }
    // At the bound nothing goes.
    const QString atTheBound = QStringLiteral("<div>").repeated(bound) + "fim";
    EXPECT_EQ(PageStructure::bounded(atTheBound), atTheBound);
}

TEST(PageStructure, TagsTheViewWouldReadOtherwiseAreLeftOut)
{
    struct Case {
        QString page;
        QString out;
    };
    const Case cases[] = {
        {"<t&#97;ble><tr><td>a", "<tr><td>a"},
        {"<\"table\">a</\"table\">b", "ab"},
        {"<b>a<br></b></br>b", "<b>a<br></b>b"},
        {"<img src=\"x.png\"></img>a", "<img src=\"x.png\">a"},
        // What only looks odd stays: a quoted attribute, a reference in text, a nameless tag.
        {"<a href=\"&amp;\" title='x\\'>y'>&lt;b&gt;</a><>",
         "<a href=\"&amp;\" title='x\\'>y'>&lt;b&gt;</a><>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageStructure::bounded(c.page), c.out) << c.page.toStdString();
}

namespace {

const QChar Break(0x200B);

// The longest run of characters without a break opportunity that the view lays out in a block it
// wraps.
qsizetype longestWord(const QTextDocument& document)
{
    qsizetype longest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().nonBreakableLines())
            continue;
        qsizetype run = 0;
        for (const QChar c : block.text()) {
            run = c == u' ' || c == Break || c == QChar::LineSeparator ? 0 : run + 1;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

qsizetype longestWord(const QString& page)
{
    QTextDocument document;
    document.setHtml(page);
    return longestWord(document);
}

QString withoutBreaks(QString text)
{
    return text.remove(Break);
}

}  // namespace

TEST(PageStructure, LongRunsOfTextGetBreaksAndNothingElseDoes)
{
    const qsizetype bound = InputLimits::PageWordLength;
    const QString word = QStringLiteral("x").repeated(5 * bound);
    struct Case {
        const char* name;
        QString page;
        bool breaks;  // whether the page gets breaks
    };
    const Case cases[] = {
        {"a long word", "<p>" + word + "</p>", true},
        {"a word at the bound", "<p>" + word.left(bound) + " " + word.left(bound) + "</p>", false},
        {"a word in bold pieces", "<p>" + QStringLiteral("ab<b>cd</b>").repeated(int(bound)) + "</p>", true},
        {"a word of references", "<p>" + QStringLiteral("a&amp;&#x1F600;").repeated(int(bound)) + "</p>",
         true},
        {"a word of pairs", "<p>" + QString::fromUtf8("a\xF0\x9F\x98\x80").repeated(int(bound)) + "</p>",
         true},
        {"blanks that nobr keeps", "<p><nobr>" + QStringLiteral("abcd ").repeated(int(bound)) + "</nobr></p>",
         true},
        // The view hides the blanks: what follows a hidden element there is hidden too.
        {"blanks hidden after titles",
         "<p>" + QStringLiteral("abcdefgh<title><br></title>a b<i></i>").repeated(int(bound)) + "</p>", true},
        {"a word in an attribute", "<p><a title=\"" + word + "\">a</a></p>", false},
        {"a word in a tag", "<p><" + word + ">a</p>", false},
        {"a word in a comment", "<p><!--" + word + "--></p>", false},
        {"a word in a style", "<style><!-- -->" + word + "</style><p>a</p>", false},
        {"a word in a script", "<script>" + word + "</script><p>a</p>", false},
        {"words of a long page", "<p>" + QStringLiteral("palavra ").repeated(int(bound)) + "</p>", false},
        {"cells of a word each",
         "<table>" + QStringLiteral("<tr><td>nome</td><td>valor</td></tr>").repeated(int(bound)) + "</table>",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = PageStructure::bounded(c.page);
        EXPECT_EQ(out.contains(Break), c.breaks);
        EXPECT_EQ(withoutBreaks(out), c.page);
        EXPECT_LE(longestWord(out), bound + 9);  // past the bound by a reference at most
        // A break lies between characters: never inside a reference or a surrogate pair.
        for (qsizetype at = out.indexOf(Break); at >= 0; at = out.indexOf(Break, at + 1)) {
            EXPECT_FALSE(out[at + 1].isLowSurrogate());
            const qsizetype reference = out.lastIndexOf(u'&', at);
            EXPECT_TRUE(reference < 0 || out.indexOf(u';', reference) < at) << at;
        }
    }
}

TEST(PageStructure, PlainTextGetsTheSameBreaks)
{
    const qsizetype bound = InputLimits::PageWordLength;
    const QString words = QStringLiteral("palavra\tcurta\n").repeated(int(bound));
    EXPECT_EQ(PageStructure::boundedPlainText(words), words);
    const QString word = QStringLiteral("<b>&amp;").repeated(int(bound));
    const QString out = PageStructure::boundedPlainText(word);
    EXPECT_EQ(out.count(Break), word.size() / bound - 1);
    EXPECT_EQ(withoutBreaks(out), word);
    QTextDocument document;
    document.setPlainText(out);
    EXPECT_EQ(longestWord(document), bound);
}

TEST(PageStructure, TheManualsAndTheNewsComeOutAsTheyWentIn)
{
    int pages = 0;
    for (const char* folder : {"manual", "client/manual", "demo/web/Talewyn/vrs3", "demo/web/Talewyn/work"}) {
        const QDir dir(QStringLiteral(TALEWYN_SOURCE_DIR "/") + QLatin1String(folder));
        for (const QString& name : dir.entryList({"*.htm"})) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString page = QString::fromUtf8(file.readAll());
            EXPECT_EQ(PageStructure::bounded(page), page) << name.toStdString();
            ++pages;
        }
    }
    EXPECT_GT(pages, 30);
}
