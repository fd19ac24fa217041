/*
 * Checks MailBox, which keeps each nick's messages as lines in one "<nick>.eml" file under a base
 * path: append adds lines in order, read returns them, hasMail reports whether a box exists, and
 * remove deletes the file. A box that exists but cannot be opened must throw EventError rather
 * than read as empty. A nick that is not a plain file name must never lead to a file being read,
 * written or removed.
 */
#include "EventError.h"
#include "MailBox.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(MailBox, AppendsInOrderAndRemoves)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The base path ends in a slash because the box name is joined straight onto it, giving
    // dir/Ana.eml.
    const MailBox boxes(dir.path() + u'/');

    EXPECT_FALSE(boxes.hasMail("Ana"));
    boxes.append("Ana", "eml:um");
    boxes.append("Ana", "eml:dois");
    EXPECT_EQ(boxes.read("Ana"), (QStringList{"eml:um", "eml:dois"}));
    EXPECT_TRUE(boxes.hasMail("Ana"));
    EXPECT_FALSE(boxes.hasMail("ana"));  // another nick, another box
    EXPECT_TRUE(QFile::exists(dir.path() + "/Ana.eml"));

    boxes.remove("Ana");
    EXPECT_FALSE(QFile::exists(dir.path() + "/Ana.eml"));
    EXPECT_TRUE(boxes.read("Ana").isEmpty());
    // Removing a box that is already gone must not throw.
    boxes.remove("Ana");  // nothing left to remove
}

TEST(MailBox, UnreadableBoxThrowsInsteadOfReadingEmpty)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const MailBox boxes(dir.path() + u'/');
    // Something that exists under the box's name but cannot be read as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Ana.eml"));
    // A folder named Ana.eml makes opening fail, so both reading and appending must throw.
    EXPECT_THROW(boxes.read("Ana"), EventError);
    EXPECT_THROW(boxes.append("Ana", "eml:nova"), EventError);
}

TEST(MailBox, OnlyAPlainFileNameHasABox)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    // Boxes live in "sub" so that a nick such as "../fora" would escape into the parent folder if
    // it were not refused.
    const MailBox boxes(dir.path() + "/sub/");

    struct Case {
        QString nick;
        bool plain;
    };
    const Case cases[] = {
        {"Ana", true},      {"Zé Maria", true}, {"a.b", true},   {"...", true},
        {"", false},        {".", false},       {"..", false},   {"a\\b", false},
        {"a/b", false},     {"a:b", false},     {"a\tb", false}, {QString(QChar(1)), false},
        {"../fora", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MailBox::isPlainFileName(c.nick), c.plain) << c.nick.toStdString();
        if (c.plain)
            continue;
        // No box is read, written or removed for it, wherever its name would lead.
        EXPECT_THROW(boxes.append(c.nick, "eml:oi"), EventError) << c.nick.toStdString();
        // For a non-plain nick only append throws; read answers empty and hasMail answers false.
        EXPECT_TRUE(boxes.read(c.nick).isEmpty());
        EXPECT_FALSE(boxes.hasMail(c.nick));
    }
    ASSERT_TRUE(QFile(dir.path() + "/fora.eml").open(QIODevice::WriteOnly));
    boxes.remove("../fora");
    EXPECT_TRUE(QFile::exists(dir.path() + "/fora.eml"));
    // After every refused call, "sub" must still hold no entry at all.
    EXPECT_EQ(QDir(dir.path() + "/sub").entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}
