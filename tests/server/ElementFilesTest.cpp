/*
 * Tests how ElementFiles finds, reads and writes the ".txt" files in a program folder, using a new
 * temporary folder for each test. A name is looked up first by its exact case. If that fails, the
 * first file in name order that matches while ignoring case is used. A write replaces the file
 * that lookup finds or else creates the exact name, and it writes every line break as CR LF. A
 * write that cannot replace its file throws EventError.
 */
#include "ElementFiles.h"
#include "EventError.h"
#include "LineFile.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ElementFilesTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Ends in a slash because ElementFiles and the helpers append bare file names to it.
    QString programDir() const { return dir_.path() + u'/'; }

    void put(const QString& fileName, const QByteArray& bytes)
    {
        QFile file(programDir() + fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray bytesOf(const QString& fileName) const
    {
        QFile file(programDir() + fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Plain files only, sorted by name, so a list comparison does not depend on the order the
    // directory returns.
    QStringList fileNames() const { return QDir(programDir()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir_;
};

}  // namespace

TEST_F(ElementFilesTest, FindsTheExactNameFirstElseOneIgnoringCase)
{
    put("Praca.txt", "a\r\n");
    put("praca.txt", "b\r\n");
    put(QString::fromUtf8("Ação.TXT"), "c\r\n");
    const ElementFiles files(programDir());

    // "Praca.txt" comes before "praca.txt" in name order, yet the exact match wins over any match
    // that ignores case.
    EXPECT_EQ(files.readText("praca"), QString("b\r\n"));
    EXPECT_EQ(files.readText("Praca"), QString("a\r\n"));
    EXPECT_EQ(files.readText("PRACA"), QString("a\r\n"));  // several match: the first in name order
    // The match ignores case for non-ASCII letters and the extension too, and readLines drops each
    // line's CR LF.
    EXPECT_EQ(files.readLines(QString::fromUtf8("aÇÃo")), QStringList{"c"});
    EXPECT_FALSE(files.readText("taverna"));
    EXPECT_TRUE(files.find("taverna").isEmpty());
}

TEST_F(ElementFilesTest, WriteReplacesTheFileFoundElseCreatesTheExactName)
{
    put("Taverna.txt", "velha\r\n");
    const ElementFiles files(programDir());

    // "TAVERNA" matches "Taverna.txt" ignoring case, so that file is overwritten under its own
    // name.
    files.writeLines("TAVERNA", {"nova", "linha"});
    EXPECT_EQ(bytesOf("Taverna.txt"), "nova\r\nlinha\r\n");

    files.writeLines("Porto", {"x"});
    // Only one new file appears, spelled exactly as given.
    EXPECT_EQ(fileNames(), (QStringList{"Porto.txt", "Taverna.txt"}));
}

TEST_F(ElementFilesTest, WriteTextKeepsTheTextButWritesEveryBreakAsCrLf)
{
    const ElementFiles files(programDir());
    files.writeText("acao", "*ana\n msg a\r\n msg b\r msg ção");
    // A lone LF and a lone CR each become CR LF, the text after the last break gets none, and
    // "ção" is written as one byte per letter.
    EXPECT_EQ(bytesOf("acao.txt"), "*ana\r\n msg a\r\n msg b\r\n msg \xe7\xe3o");
    EXPECT_EQ(ElementFiles::withCrLf("a\n\nb\r\n"), "a\r\n\r\nb\r\n");
}

TEST_F(ElementFilesTest, FailedWriteThrows)
{
    // A folder where the file should be: nothing can replace it.
    ASSERT_TRUE(QDir(programDir()).mkdir("sala.txt"));
    const ElementFiles files(programDir());
    EXPECT_FALSE(files.readText("sala"));
    // Reading treats the folder as no file, but both kinds of write fail on it and throw.
    EXPECT_THROW(files.writeLines("sala", {"nova"}), EventError);
    EXPECT_THROW(files.writeText("sala", "nova"), EventError);
    EXPECT_TRUE(QFileInfo(programDir() + "sala.txt").isDir());
}
