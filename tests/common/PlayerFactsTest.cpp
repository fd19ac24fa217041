/*
 * Checks the small parsers of a player's facts: an Atrib text cut at its colons into a photo, a
 * permission mask and six attributes and encoded back; a PermissionMask read out of such a text
 * that grants a right only for a star at that right's position; and Player levels, where a level
 * is one character and masters are '7' to '9'. Each table-driven test streams its input text into
 * the failure message, so a failing row names itself.
 */
#include "Atrib.h"
#include "PermissionMask.h"
#include "Player.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

TEST(Atrib, DecodesAsTheClientCutsTheTextWithAColonAppended)
{
    struct Case {
        const char* text;
        Atrib fields;
    };
    // Worked rows: a trailing colon adds nothing, "a:b:1:2:3:4:5:6:7:8" keeps only the first six
    // attributes, and the empty text expects a default Atrib whose fields are all empty.
    const Case cases[] = {
        {":----------:0:0:0:0:0:0", {"", "----------", {"0", "0", "0", "0", "0", "0"}}},
        {"foto:**********:1:2:3:4:5:6", {"foto", "**********", {"1", "2", "3", "4", "5", "6"}}},
        {"foto:**********:1:2:3:4:5:6:", {"foto", "**********", {"1", "2", "3", "4", "5", "6"}}},
        {":-*--------:5::::0:1", {"", "-*--------", {"5", "", "", "", "0", "1"}}},
        {"a:b:1:2:3:4:5:6:7:8", {"a", "b", {"1", "2", "3", "4", "5", "6"}}},  // extra fields dropped
        {"foto:***", {"foto", "***", {}}},
        {"foto", {"foto", "", {}}},  // no ":": the whole text is the photo
        {"", {}},
    };
    for (const Case& c : cases) {
        const Atrib decoded = Atrib::decode(QString::fromLatin1(c.text));
        EXPECT_EQ(decoded.photo, c.fields.photo) << c.text;
        EXPECT_EQ(decoded.mask, c.fields.mask) << c.text;
        // Every one of the AttributeCount slots is compared, so a row that lists fewer attributes,
        // such as "foto:***", expects the missing slots to be empty strings.
        for (int i = 0; i < Atrib::AttributeCount; ++i)
            EXPECT_EQ(decoded.attributes[i], c.fields.attributes[i]) << c.text << " attribute " << i;
    }
}

TEST(Atrib, EncodesTheEightFieldsBackAndReadsThePhotoAsTheServerDoes)
{
    for (const QString& text : {QString(Atrib::NewPlayerAtrib), QString(Atrib::MainMasterAtrib),
                                QStringLiteral("foto:*-*-*-*-*-:10:-20:30:0:0:7")})
        EXPECT_EQ(Atrib::decode(text).encode(), text);
    EXPECT_EQ(Atrib::photoName(QStringLiteral("foto:**********:0:0:0:0:0:0")), "foto");
    // photoName and decode disagree on text without a colon: decode takes the whole text as the
    // photo, while photoName gives no photo at all.
    EXPECT_EQ(Atrib::photoName(QStringLiteral("foto")), "");  // who: no ":", no photo
    EXPECT_EQ(Atrib::AttributeNames[1], QStringLiteral("força"));
}

TEST(PermissionMask, ReadsTheTenCharactersAfterTheFirstColon)
{
    struct Case {
        const char* atrib;
        const char* mask;
    };
    // The mask is cut to ten characters, so "-*--------xyz" gives "-*--------"; shorter texts such
    // as ":*-*" come back as they are.
    const Case cases[] = {
        {":**********:0:0:0:0:0:0", "**********"},
        {"foto:-*--------xyz:0", "-*--------"},
        {"**********", "**********"},  // no ":": the first ten characters
        {":*-*", "*-*"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PermissionMask::ofAtrib(QString::fromLatin1(c.atrib)).text(), QLatin1String(c.mask))
            << c.atrib;
}

TEST(PermissionMask, OnlyAStarAtTheRightsPositionGrantsIt)
{
    // In "-*x", position 0 holds '-', position 1 '*' and position 2 'x', and there is no position
    // 3.
    const PermissionMask second(QStringLiteral("-*x"));
    EXPECT_FALSE(second.grants(PermissionMask::PermAlterProperties));
    EXPECT_TRUE(second.grants(PermissionMask::PermAlterObjects));
    EXPECT_FALSE(second.grants(PermissionMask::PermAlterPlace));      // neither "-" nor "*"
    EXPECT_FALSE(second.grants(PermissionMask::PermCreatePosition));  // beyond the text
    const PermissionMask all(PermissionMask::AllRights);
    // The loop steps through the rights as integers, so it reaches every right only while the
    // enumerators from PermAlterProperties to PermCreatePosition are consecutive.
    for (int right = PermissionMask::PermAlterProperties; right <= PermissionMask::PermCreatePosition;
         ++right)
        EXPECT_TRUE(all.grants(static_cast<PermissionMask::Right>(right))) << right;
}

TEST(Player, LevelsAreCharactersAndMastersAreSevenToNine)
{
    EXPECT_EQ(Player::level(QStringLiteral("9x")), u'9');
    EXPECT_TRUE(Player::level(QString()).isNull());
    // An empty name gives a null character, which sorts below '0' and so can never count as a
    // master level.
    EXPECT_LT(Player::level(QString()), u'0');
    for (const char16_t level : {u'7', u'8', u'9'})
        EXPECT_TRUE(Player::isMaster(level));
    for (const char16_t level : {u'0', u'6', u'a'})
        EXPECT_FALSE(Player::isMaster(level));
}
