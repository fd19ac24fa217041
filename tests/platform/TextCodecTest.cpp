/*
 * Checks a single-byte text codec: every byte value decodes to one character and encodes back to
 * itself, Portuguese letters and typographic symbols take one byte each, and characters outside
 * its table encode as a question mark.
 */
#include "TextCodec.h"

#include <gtest/gtest.h>

TEST(TextCodec, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = TextCodec::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(TextCodec::encode(text), all);
}

TEST(TextCodec, PortugueseLettersAndWindowsSymbolsAreSingleBytes)
{
    struct Case {
        const char16_t* text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {u"ação", QByteArray("a\xE7\xE3o")},
        {u"Você", QByteArray("Voc\xEA")},
        {u"€…", QByteArray("\x80\x85")},
        {u"“ok”", QByteArray("\x93ok\x94")},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(TextCodec::encode(text), c.bytes) << text.toStdString();
        EXPECT_EQ(TextCodec::decode(c.bytes), text) << text.toStdString();
    }
}

TEST(TextCodec, UnmappableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(TextCodec::encode(QString::fromUtf16(u"a\u4E2Db")), QByteArray("a?b"));
    // The emoji is a surrogate pair in the QString, yet it becomes one question mark, not two.
    EXPECT_EQ(TextCodec::encode(QString::fromUtf16(u"x\U0001F600y")), QByteArray("x?y"));
    EXPECT_EQ(TextCodec::encode(QString::fromUtf16(u"\u0100")), QByteArray("?"));
}
