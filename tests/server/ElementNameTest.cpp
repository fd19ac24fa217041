/*
 * Tests which names ElementName accepts for element files and which ones it reserves for the
 * server's own files. It also tests which names MailBox treats as plain file names. Reserved names
 * match whatever their case, and MailBox applies no such reservation.
 */
#include "ElementName.h"
#include "MailBox.h"

#include <gtest/gtest.h>

TEST(ElementName, WhichNamesStandForElementFiles)
{
    struct Case {
        const char* name;
        bool allowed;
    };
    // Each name with whether allows accepts it. Names that make paths, contain control characters
    // or name server files are refused, as is a date stamp that names a real day.
    const Case cases[] = {
        {"praça", true},
        {"Taverna do Porto", true},
        {"espada.velha", true},
        {"01-02-2024x", true},
        {"31-02-2024", true},      // no day has that stamp
        {"cad", true},
        {"", false},
        {".", false},
        {"..", false},
        {"..\\cadastro", false},
        {"a\\b", false},
        {"a/b", false},
        {"c:", false},
        {"linha\r", false},
        {"tab\t", false},
        {"cadastro", false},
        {"CADASTRO", false},
        {"posições", false},
        {"POSIÇÕES", false},
        {"ações", false},
        {"Objetos", false},
        {"15-03-2024", false},      // a day log
        {"cad 15-03-2024", false},  // a registry backup
        {"CAD 29-02-2024", false},
    };
    // Streaming the name labels any row that fails.
    for (const Case& c : cases)
        EXPECT_EQ(ElementName::allows(QString::fromUtf8(c.name)), c.allowed) << c.name;
}

TEST(ElementName, TheServersOwnFilesAreReservedWhateverTheCase)
{
    for (const char* name :
         {"cadastro", "Cadastro", "POSIÇÕES", "ações", "objetos", "15-03-2024", "cad 15-03-2024"})
        EXPECT_TRUE(ElementName::isReserved(QString::fromUtf8(name))) << name;
    // Plain names or not, none is a file of the server's: the editor writes them as typed.
    for (const char* name : {"", "praça", "a/b", "..", "cad", "cadastro2", "31-02-2024"})
        EXPECT_FALSE(ElementName::isReserved(QString::fromUtf8(name))) << name;
}

TEST(ElementName, MailBoxNamesArePlainFileNames)
{
    // Unlike ElementName::allows, this accepts a reserved name but still refuses separators, a
    // colon, "..", empty names and control characters.
    EXPECT_TRUE(MailBox::isPlainFileName("ana"));
    EXPECT_TRUE(MailBox::isPlainFileName("cadastro"));  // a nick, not an element
    EXPECT_FALSE(MailBox::isPlainFileName("a/b"));
    EXPECT_FALSE(MailBox::isPlainFileName("a:b"));
    EXPECT_FALSE(MailBox::isPlainFileName(".."));
    EXPECT_FALSE(MailBox::isPlainFileName(""));
    // Character 7 is a control character.
    EXPECT_FALSE(MailBox::isPlainFileName(QString(QChar(7))));
}
