// The e-books hold together: the server's technical manual (manual/), the demo's workshop
// (demo/web/Talewyn/work/), the player's manual (client/manual/) and the demo's news
// (demo/web/Talewyn/vrs3/). Every index line takes its place in the outline and names a page that
// exists, every link and picture of a page leads to a file of the book (or of the demo's web
// folder), and the text survives the Windows-1252 the index files are laid out in.
#include "IndexLine.h"
#include "QtPrinters.h"
#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct Book {
    const char* name;
    QString folder;
    QString index = QStringLiteral("indice.txt");
    QString firstPage = QStringLiteral("0000.htm");
    int pages = 5;  // at least
};

const Book books[] = {
    {"manual", QStringLiteral(TALEWYN_MANUAL_DIR "/")},
    {"workshop", QStringLiteral(TALEWYN_DEMO_DIR "/web/Talewyn/work/")},
    {"player's manual", QStringLiteral(TALEWYN_CLIENT_MANUAL_DIR "/")},
    {"news", QStringLiteral(TALEWYN_DEMO_DIR "/web/Talewyn/vrs3/"), QStringLiteral("news.txt"),
     QStringLiteral("news.htm"), 3},
};

// The demo's web folder as the build and the run script lay it out: pictures drawn by the build.
const QString WebArt = QStringLiteral(TALEWYN_DEMO_ART_DIR "/web/Talewyn/work/");

QString readUtf8(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The file a page names, and whether its anchor (if any) is in it.
void expectPage(const QString& folder, const QString& reference, const QString& from)
{
    const qsizetype hash = reference.indexOf(u'#');
    const QString file = reference.left(hash);
    const QString target = file.isEmpty() ? from : folder + file;
    ASSERT_TRUE(QFile::exists(target)) << reference.toStdString() << " in " << from.toStdString();
    if (hash >= 0) {
        const QString anchor = reference.mid(hash + 1);
        EXPECT_TRUE(readUtf8(target).contains("name=\"" + anchor + "\"")) << reference.toStdString();
    }
}

}  // namespace

TEST(Books, EveryIndexLineNamesAPageOfItsBook)
{
    for (const Book& book : books) {
        SCOPED_TRACE(book.name);
        const QString text = readUtf8(book.folder + book.index);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(TextCodec::decode(TextCodec::encode(text)), text);  // fits Windows-1252
        const QStringList lines = text.trimmed().split(u'\n');
        const IndexLine::Index index = IndexLine::readIndex(lines);
        EXPECT_EQ(index.brokenLine, 0);
        EXPECT_EQ(index.lines.size(), lines.size());
        EXPECT_EQ(index.lines.first().page, book.firstPage);
        for (const IndexLine& line : index.lines) {
            if (line.hasPage)
                expectPage(book.folder, line.page, book.folder + book.index);
        }
    }
}

TEST(Books, PagesLinkOnlyToFilesThatExistAndSayTheirCharacterSet)
{
    static const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
    for (const Book& book : books) {
        SCOPED_TRACE(book.name);
        const QStringList pages = QDir(book.folder).entryList({"*.htm"}, QDir::Files);
        EXPECT_GE(pages.size(), book.pages);
        for (const QString& name : pages) {
            const QString path = book.folder + name;
            const QString text = readUtf8(path);
            EXPECT_TRUE(text.contains("<meta charset=\"utf-8\">")) << name.toStdString();
            for (auto match = reference.globalMatch(text); match.hasNext();) {
                const QString target = match.next().captured(1);
                if (target.startsWith("../../"))  // a picture of the demo game, drawn by the build
                    EXPECT_TRUE(QFile::exists(QDir::cleanPath(WebArt + target))) << target.toStdString();
                else
                    expectPage(book.folder, target, path);
            }
        }
    }
}
