/*
 * Checks ElementList. insertSorted keeps names in an order that ignores case and accents and skips
 * a name that is already there, and contains matches whole names whatever their case. A list file
 * that does not exist reads as not found with an empty list, which can then be filled and written
 * back in order. fileName gives the file name of each ElementKind.
 */
#include "ElementList.h"
#include "LineFile.h"
#include "QtPrinters.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ElementList, InsertsInAlphabeticalOrderIgnoringCaseAndAccents)
{
    ElementList list(QStringList{"abrigo", "Casa", "praça"});
    list.insertSorted("beco");
    list.insertSorted("Adega");
    list.insertSorted("ação");  // sorts as "acao": before "adega", not after it
    list.insertSorted("zona");
    // Equal to "abrigo" when case is ignored, and it is placed ahead of the name already there.
    list.insertSorted("ABRIGO");
    EXPECT_EQ(list.names(), (QStringList{"ABRIGO", "abrigo", "ação", "Adega", "beco", "Casa", "praça", "zona"}));

    // The duplicate check is exact: "ABRIGO" and "abrigo" are both kept, while a second "beco" is
    // not added.
    list.insertSorted("beco");  // already there
    EXPECT_EQ(list.names().count("beco"), 1);
    // contains ignores case but still needs the whole name, so a prefix is not found.
    EXPECT_TRUE(list.contains("CASA"));
    EXPECT_FALSE(list.contains("cas"));
}

TEST(ElementList, MissingListReadsEmptyAndWritesBackInOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(ElementList::fileName(ElementKind::Position));
    EXPECT_TRUE(path.endsWith(QString::fromUtf8("posições.txt")));

    // A missing file is no error: found is false and the list is empty.
    const ElementList::ReadResult missing = ElementList::read(path);
    EXPECT_FALSE(missing.found);
    EXPECT_TRUE(missing.list.names().isEmpty());

    ElementList list = missing.list;
    list.insertSorted("taverna");
    list.insertSorted("Entrada");
    // Written in list order, so "Entrada" comes before "taverna" although it was inserted second.
    ASSERT_TRUE(list.write(path));

    const ElementList::ReadResult again = ElementList::read(path);
    EXPECT_TRUE(again.found);
    EXPECT_EQ(again.list.names(), (QStringList{"Entrada", "taverna"}));
    // The file holds one name per line, as LineFile reads it.
    EXPECT_EQ(LineFile::read(path).lines, (QStringList{"Entrada", "taverna"}));
}

TEST(ElementList, FileNames)
{
    EXPECT_EQ(ElementList::fileName(ElementKind::Position), QString::fromUtf8("posições.txt"));
    EXPECT_EQ(ElementList::fileName(ElementKind::Action), QString::fromUtf8("ações.txt"));
    EXPECT_EQ(ElementList::fileName(ElementKind::Object), "objetos.txt");
}
