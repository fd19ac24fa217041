// One table per message: what one program encodes and what the other reads back.
#include "AltPayload.h"
#include "AtrPayload.h"
#include "Atrib.h"
#include "AttPayload.h"
#include "BipPayload.h"
#include "ChatLine.h"
#include "CrjPayload.h"
#include "DdjPayload.h"
#include "ElementReply.h"
#include "Frames.h"
#include "GameRegisters.h"
#include "InfPayload.h"
#include "LsjPayload.h"
#include "LstPayload.h"
#include "MessageCode.h"
#include "Narration.h"
#include "NvaPayload.h"
#include "QtPrinters.h"
#include "RecipientPayload.h"
#include "RgtPayload.h"
#include "TtjPayload.h"
#include "WavPayload.h"
#include "WhoPayload.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Latin-1 turns each byte of a literal into one character, which the "\xB2" row of the AttPayload
// table depends on.
QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

// A payload text and what its receiver reads from it. sent: the sender's encoder writes exactly
// this text for what is read (otherwise the text is one that no program of the system sends).
template <typename Payload>
struct ReadCase {
    QString payload;
    // std::nullopt means the receiver rejects the text.
    std::optional<Payload> read;
    // Defaults to true, so a row checks both directions unless it is marked false.
    bool sent = true;
};

template <typename Payload>
void expectReads(const std::vector<ReadCase<Payload>>& cases)
{
    for (const ReadCase<Payload>& c : cases) {
        EXPECT_EQ(Payload::decode(c.payload), c.read) << c.payload.toStdString();
        if (c.read && c.sent) {
            // Only sent rows must come back from encode exactly as the payload text.
            EXPECT_EQ(c.read->encode(), c.payload);
        }
    }
}

}  // namespace

TEST(DdjPayload, EncodesTheRecordAndReadsItBackAsTheClientCutsIt)
{
    // The first two fields are one character each; the third runs to the first "|"; the fourth and
    // the Atrib each close with "|", and "..." ends the record.
    const DdjPayload record{{"9", "!", "hall", "espada:", "foto:**********:1:2:3:4:5:6"}};
    EXPECT_EQ(record.encode(), "9!hall|espada:|foto:**********:1:2:3:4:5:6|...");
    EXPECT_EQ(DdjPayload::decode(record.encode()), record);

    struct Case {
        const char* payload;
        PlayerFields fields;
    };
    // Decoding never fails: a missing "|" lets a field run to the end, anything after the third
    // "|" is ignored, and an empty text gives empty fields.
    const Case cases[] = {
        {"0!hall||:----------:0:0:0:0:0:0|...", {"0", "!", "hall", "", ":----------:0:0:0:0:0:0"}},
        {"0!hall|a:|:x:1|whatever|else", {"0", "!", "hall", "a:", ":x:1"}},
        {"9!hall|espada:", {"9", "!", "hall", "espada:", ""}},  // a missing "|": to the end
        {"7-torre", {"7", "-", "torre", "", ""}},
        {"5?", {"5", "?", "", "", ""}},
        {"5", {"5", "", "", "", ""}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DdjPayload::decode(text(c.payload)).player, c.fields) << c.payload;
}

TEST(InfPayload, CarriesThePasswordOrItsMaskAfterTheThirdBar)
{
    const QString long60(60, u'p');
    struct Case {
        InfPayload sent;
        const char* encoded;  // null: not checked
        InfPayload read;
    };
    // The password runs to the end, so it may hold "|" and ':'; HiddenPassword goes out as six
    // asterisks, and a 60-character password is read back cut to its first 50.
    const Case cases[] = {
        {{{"2", "!", "hall", "espada:", ":----------:0:0:0:0:0:0"}, "pw"},
         "2!hall|espada:|:----------:0:0:0:0:0:0|pw",
         {{"2", "!", "hall", "espada:", ":----------:0:0:0:0:0:0"}, "pw"}},
        {{{"2", "?", "hall", "", ":x"}, QString(InfPayload::HiddenPassword)},
         "2?hall||:x|******",
         {{"2", "?", "hall", "", ":x"}, "******"}},
        {{{"0", "!", "a", "b", "c"}, "p|w:x"}, "0!a|b|c|p|w:x", {{"0", "!", "a", "b", "c"}, "p|w:x"}},
        {{{"0", "!", "a", "b", "c"}, long60}, nullptr, {{"0", "!", "a", "b", "c"}, QString(50, u'p')}},
    };
    for (const Case& c : cases) {
        if (c.encoded) {
            EXPECT_EQ(c.sent.encode(), text(c.encoded));
        }
        EXPECT_EQ(InfPayload::decode(c.sent.encode()), c.read) << c.sent.encode().toStdString();
    }
    // Without the third "|" the Atrib runs to the end and no password follows.
    EXPECT_EQ(InfPayload::decode(QStringLiteral("0!a|b|c")), (InfPayload{{"0", "!", "a", "b", "c"}, ""}));
}

TEST(LstPayload, ListsEveryEntryClosedByDotsAndReadsThemBack)
{
    struct Case {
        const char* payload;
        LstPayload list;
    };
    // Each entry is two one-character fields, a name and "|"; an empty list is only the
    // terminator.
    const Case cases[] = {
        {"...", {}},
        {"0!Ana|...", {{{"0", "!", "Ana"}}}},
        {"0!Ana|9-Bob|5?Cid|...", {{{"0", "!", "Ana"}, {"9", "-", "Bob"}, {"5", "?", "Cid"}}}},
        {"0!a:b|...", {{{"0", "!", "a:b"}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.list.encode(), text(c.payload));
        EXPECT_EQ(LstPayload::decode(text(c.payload)), c.list) << c.payload;
    }
    // Items the server never sends are still read without looking past them.
    EXPECT_EQ(LstPayload::decode(QStringLiteral("x|0!|...")), (LstPayload{{{"x", "", ""}, {"0", "!", ""}}}));
    EXPECT_EQ(LstPayload::decode(QStringLiteral("0!Ana")), LstPayload{});
}

TEST(LstPayload, KeepsTheEntriesThatFitToTheByte)
{
    // Room for entries: 2048 - "u/#lst:" - "...", 2038 characters.
    const LstPayload exact{{{"0", "!", QString(1000, u'a')}, {"0", "!", QString(1032, u'b')}}};
    const QString full = exact.encode();
    EXPECT_EQ(Frames::buildServerFrame(MessageCode::Lst, full).size(), Frames::DatagramLimit);
    EXPECT_EQ(LstPayload::decode(full), exact);

    // One character more and the second entry is left out; a short one after it still goes.
    const LstPayload over{
        {{"0", "!", QString(1000, u'a')}, {"0", "!", QString(1033, u'b')}, {"1", "-", "c"}}};
    EXPECT_EQ(LstPayload::decode(over.encode()),
              (LstPayload{{{"0", "!", QString(1000, u'a')}, {"1", "-", "c"}}}));
    // The terminator is written even when entries are dropped.
    EXPECT_TRUE(over.encode().endsWith(Frames::ListTerminator));
}

TEST(WhoPayload, PairsPhotoAndNickAsTheClientReadsThemCharacterByCharacter)
{
    struct Case {
        const char* payload;
        WhoPayload who;
    };
    const Case cases[] = {
        {"...", {}},
        {"foto,Ana|,Bob|...", {{{"foto", "Ana"}, {"", "Bob"}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.who.encode(), text(c.payload));
        EXPECT_EQ(WhoPayload::decode(text(c.payload)), c.who) << c.payload;
    }
    // Only read: the last "," before a nick names the photo, and a nick without one has none.
    EXPECT_EQ(WhoPayload::decode(QStringLiteral("a,b,c|x|...")), (WhoPayload{{{"b", "c"}, {"", "x"}}}));

    // The room is 2038 characters, as for lst.
    const WhoPayload exact{{{QString(1000, u'f'), "a"}, {"", QString(1033, u'b')}}};
    EXPECT_EQ(Frames::buildServerFrame(MessageCode::Who, exact.encode()).size(), Frames::DatagramLimit);
    const WhoPayload over{{{QString(1000, u'f'), "a"}, {"", QString(1034, u'b')}}};
    EXPECT_EQ(WhoPayload::decode(over.encode()), (WhoPayload{{{QString(1000, u'f'), "a"}}}));
}

TEST(RgtPayload, CarriesTheFiftyRegistersEachClosedByAComma)
{
    GameRegisters registers;
    registers.set(1, 5);
    registers.set(2, -3);
    registers.set(50, 32767);
    const RgtPayload all = RgtPayload::of(registers);
    // Registers 1 to 50, each value followed by ','; the encoding matches GameRegisters::payload.
    EXPECT_EQ(all.encode(), QStringLiteral("5,-3,") + QString("0,").repeated(47) + QStringLiteral("32767,"));
    EXPECT_EQ(all.encode(), registers.payload());
    EXPECT_EQ(RgtPayload::decode(all.encode()), all);

    struct Case {
        QString payload;
        QStringList values;
    };
    // Values are kept as text and only ones closed by ',' count; of 52 values only the first 50
    // are read.
    const Case cases[] = {
        {"", {}},
        {"5,-3,", {"5", "-3"}},
        {"5,-3", {"5"}},              // a value without its comma is not read
        {"a,,$A,", {"a", "", "$A"}},  // the receiver converts, and reports what is no number
        {QString("1,").repeated(52), QStringList(50, "1")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RgtPayload::decode(c.payload).values, c.values) << c.payload.toStdString();
}

TEST(AtrPayload, IndexUpToTheFirstCommaAndValueAfterIt)
{
    struct Case {
        const char* payload;
        std::optional<AtrPayload> atr;
    };
    // The index runs to the first ',' and the value takes the rest, commas included; both stay as
    // written ("+5", "0010"), so they encode back unchanged. A text without ',' is rejected.
    const Case cases[] = {
        {"12,-5", AtrPayload{"12", "-5"}},
        {"+5,0010", AtrPayload{"+5", "0010"}},
        {"1,2,3", AtrPayload{"1", "2,3"}},
        {",", AtrPayload{"", ""}},
        {"12", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AtrPayload::decode(text(c.payload)), c.atr) << c.payload;
        if (c.atr) {
            EXPECT_EQ(c.atr->encode(), text(c.payload));
        }
    }
}

TEST(AttPayload, OneDigitThenTheValue)
{
    struct Case {
        const char* payload;
        std::optional<AttPayload> att;
    };
    // The first character must be an ASCII digit and the rest is the value, which may be empty; an
    // empty text is rejected.
    const Case cases[] = {
        {"210", AttPayload{2, "10"}},
        {"7-3", AttPayload{7, "-3"}},
        {"5", AttPayload{5, ""}},
        {"0foto", AttPayload{0, "foto"}},
        {"", std::nullopt},
        {"x5", std::nullopt},
        {"\xB2"
         "5",
         std::nullopt},  // a superscript two is no digit here
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AttPayload::decode(text(c.payload)), c.att) << c.payload;
        if (c.att) {
            EXPECT_EQ(c.att->encode(), text(c.payload));
        }
    }
}

TEST(LsjPayload, NicksEachFollowedByALineBreak)
{
    struct Case {
        const char* payload;
        QStringList nicks;
    };
    // Each nick is followed by "\r\n", the last one too; no nicks gives an empty text.
    const Case cases[] = {
        {"", {}},
        {"ana\r\n", {"ana"}},
        {"ana\r\nbob\r\n", {"ana", "bob"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LsjPayload{c.nicks}.encode(), text(c.payload));
        EXPECT_EQ(LsjPayload::decode(text(c.payload)).nicks, c.nicks) << c.payload;
    }
    // 2041 characters of room: a nick that would pass it is left out, a later short one goes.
    const LsjPayload over{{QString(1000, u'a'), QString(1040, u'b'), "c"}};
    EXPECT_EQ(LsjPayload::decode(over.encode()).nicks, (QStringList{QString(1000, u'a'), "c"}));
    const LsjPayload exact{{QString(1000, u'a'), QString(1037, u'b')}};
    EXPECT_EQ(Frames::buildServerFrame(MessageCode::Lsj, exact.encode()).size(), Frames::DatagramLimit);
}

TEST(TtjPayload, TheCountAsDecimalText)
{
    EXPECT_EQ(TtjPayload::of(42).encode(), "42");
    // The decoded count stays text and is not converted to a number.
    EXPECT_EQ(TtjPayload::decode(QStringLiteral("42")).count, "42");
}

TEST(ElementReply, TheWholeFileTextWithItsLines)
{
    // Each line, the last included, is closed by "\r\n", and an empty line stays as an empty line.
    const ElementReply reply = ElementReply::ofLines({"hall.jpg", "espada:", "", "5"});
    EXPECT_EQ(reply.encode(), "hall.jpg\r\nespada:\r\n\r\n5\r\n");
    EXPECT_EQ(ElementReply::decode(reply.encode()), reply);
    EXPECT_EQ(reply.lines(), (QStringList{"hall.jpg", "espada:", "", "5"}));
    // A text as stored, without its last line break, travels unchanged.
    EXPECT_EQ(ElementReply::decode(QStringLiteral("a\r\nb")).lines(), (QStringList{"a", "b"}));
}

TEST(AltPayload, NickThenTheRecordAsTheServerCutsItAtEveryBar)
{
    // The nick runs to the first "|". The receiver then takes one character each for the first two
    // fields, however the sender wrote them, so the part before the second "|" needs at least two
    // characters. Four "|" in all are required.
    expectReads<AltPayload>({
        {"ana|5!hall|espada:|foto:**********:1:2:3:4:5:6|",
         AltPayload{"ana", {"5", "!", "hall", "espada:", "foto:**********:1:2:3:4:5:6"}}},
        {"ana|0?|||", AltPayload{"ana", {"0", "?", "", "", ""}}},
        {"|0!hall|||", AltPayload{"", {"0", "!", "hall", "", ""}}},
        // The page's fields go out as they stand; the server takes one character for each.
        {"ana|10!hall|||", AltPayload{"ana", {"1", "0", "!hall", "", ""}}, false},
        {"ana|!hall|||", AltPayload{"ana", {"!", "h", "all", "", ""}}, false},
        // What follows the fourth "|" is not read: an Atrib cannot hold a "|".
        {"ana|5!hall|a:|:x:1|2|3", AltPayload{"ana", {"5", "!", "hall", "a:", ":x:1"}}, false},
        {"ana|5!hall|a:|:x:1", std::nullopt},  // three "|"
        {"ana|5|a:|:x:1|", std::nullopt},      // one character for level and condition
        {"ana||a:|:x:1|", std::nullopt},
        {"ana", std::nullopt},
        {"", std::nullopt},
    });
    // What the player page sends: the record's Atrib from its fields.
    const Atrib atrib{"foto", "*-*-------", {"5", "0", "0", "0", "0", "1"}};
    // The Atrib is written as photo, flags and six numbers joined by ':'.
    EXPECT_EQ((AltPayload{"bia", {"7", "-", "torre", "", atrib.encode()}}.encode()),
              "bia|7-torre||foto:*-*-------:5:0:0:0:0:1|");
}

TEST(CrjPayload, NickAndAPasswordOfAtMostFiftyCharacters)
{
    const QString p60(60, u'p');
    // The nick runs to the first "|" and the password takes the rest, cut to 50 characters on
    // reading; a text without "|" is rejected.
    expectReads<CrjPayload>({
        {"Novo|segredo", CrjPayload{"Novo", "segredo"}},
        {"Novo|", CrjPayload{"Novo", ""}},
        {"|segredo", CrjPayload{"", "segredo"}},
        {"Novo|a|b", CrjPayload{"Novo", "a|b"}},  // the password runs to the end
        {"Novo|" + p60, CrjPayload{"Novo", p60.left(50)}, false},
        {"Novo", std::nullopt},
        {"", std::nullopt},
    });
}

TEST(WavPayload, SoundAndAPlaceOfAtMostFiftyCharacters)
{
    const QString x60(60, u'x');
    // Same cut as CrjPayload: the sound runs to the first "|", and the place takes the rest, cut
    // to 50 characters.
    expectReads<WavPayload>({
        {"porta|hall", WavPayload{"porta", "hall"}},
        {"porta|", WavPayload{"porta", ""}},
        {"|hall", WavPayload{"", "hall"}},
        {"porta|a|b", WavPayload{"porta", "a|b"}},
        {"porta|" + x60, WavPayload{"porta", x60.left(50)}, false},
        {"porta", std::nullopt},
        {"", std::nullopt},
    });
}

TEST(RecipientPayload, PvtAndEmlCarryTheRecipientThenTheWholeText)
{
    // The text after the first "|" is taken whole, line breaks and further "|" included.
    expectReads<RecipientPayload>({
        {"ana|oi", RecipientPayload{"ana", "oi"}},
        {"ana|a|b: c", RecipientPayload{"ana", "a|b: c"}},
        {"ana|linha 1\r\nlinha 2", RecipientPayload{"ana", "linha 1\r\nlinha 2"}},
        {"ana|", RecipientPayload{"ana", ""}},
        {"|oi", RecipientPayload{"", "oi"}},
        {"ana", std::nullopt},
        {"", std::nullopt},
    });
}

TEST(NvaPayload, ElementNameThenTheWholeText)
{
    // The name runs to the first "|", and the text keeps its line breaks and bars.
    expectReads<NvaPayload>({
        {"porta|*ana\r\n mostra a|b\r\n", NvaPayload{"porta", "*ana\r\n mostra a|b\r\n"}},
        {"porta|", NvaPayload{"porta", ""}},
        {"|texto", NvaPayload{"", "texto"}},
        {"porta", std::nullopt},
        {"", std::nullopt},
    });
}

TEST(ChatLine, NameAndTextAsTheChatViewCutsThem)
{
    // The name runs to the first ':' and one character after it is skipped; sent lines always have
    // a blank there. A text without ':' is rejected.
    expectReads<ChatLine>({
        {"Ana: oi", ChatLine{"Ana", "oi"}},
        {"Ana: a|b: c", ChatLine{"Ana", "a|b: c"}},
        {"Ana: ", ChatLine{"Ana", ""}},
        {": ", ChatLine{"", ""}},
        {"a:b", ChatLine{"a", ""}, false},          // the character after the ":" is skipped
        {"a:b: oi", ChatLine{"a", ": oi"}, false},  // a nick holding ":" is cut at its first
        {"sem separador", std::nullopt},
        {"", std::nullopt},
    });
    // The server's lines of this form.
    EXPECT_EQ(ChatLine::privateMessage("Ana", "oi").encode(), "Mensagem pvt de Ana: oi");
    EXPECT_EQ(ChatLine::mail("Ana", "10/03/2024", "a: b").encode(), "E-mail de Ana (10/03/2024): a: b");
    // The first ':' of a mail line comes after the parenthesised part, so all of that is read as
    // the name.
    EXPECT_EQ(ChatLine::decode(ChatLine::mail("Ana", "10/03/2024", "a: b").encode()),
              (ChatLine{"E-mail de Ana (10/03/2024)", "a: b"}));
    EXPECT_EQ(ChatLine::mailNotice().encode(), QStringLiteral("Administrador: Existe e-mail para você!"));
}

TEST(Narration, AColonThenTheText)
{
    // A text must start with ':'; everything after that first character is the narration, even a
    // further ':'.
    expectReads<Narration>({
        {":> Ana soltou espada.", Narration::dropped("Ana", "espada")},
        {":> Ana pegou espada.", Narration::taken("Ana", "espada")},
        {"::", Narration{":"}},
        {":", Narration{""}},
        {"Ana: oi", std::nullopt},
        {"", std::nullopt},
    });
}

TEST(BipPayload, OneSoundCharacterThenTheText)
{
    struct Case {
        QString payload;
        BipPayload read;
    };
    // The first character is the sound and the rest is text; nothing is checked, and an empty text
    // gives two empty fields.
    const Case cases[] = {
        {QStringLiteral("9Você tem um e-mail"), BipPayload::mailArrived()},
        {"5", {"5", ""}},
        {"", {"", ""}},
        {"x12", {"x", "12"}},  // the client converts the sound and reports what is no digit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BipPayload::decode(c.payload), c.read) << c.payload.toStdString();
        // Every row here round-trips, the unchecked "x" sound included.
        EXPECT_EQ(c.read.encode(), c.payload);
    }
}
