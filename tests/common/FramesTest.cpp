/*
 * Checks the Frames functions that build and cut protocol datagrams. A client frame is "u/#", then
 * nick and password each closed by "|", then the message; a server frame is "u/#", then a code,
 * one separator and the payload. The cut tables pin down exactly which characters the cutters
 * check and which they skip, so both programs read a frame the same way. The last test pins the
 * DatagramLimit boundary through fits, serverFrameSize and payloadRoom.
 */
#include "Frames.h"
#include "MessageCode.h"

#include <gtest/gtest.h>

using namespace Frames;

TEST(Frames, BuildsBothFrames)
{
    // With a MessageCode, the code and the arguments are joined by ':'; the other form takes the
    // whole message text as given.
    EXPECT_EQ(buildClientFrame("ana", "pw", MessageCode::Msg, "ana: oi"), "u/#ana|pw|msg:ana: oi");
    EXPECT_EQ(buildClientFrame("ana", "pw", QStringLiteral("fc+")), "u/#ana|pw|fc+");
    EXPECT_EQ(buildClientFrame("ana", "pw", QStringLiteral("exa:inicio")), "u/#ana|pw|exa:inicio");
    EXPECT_EQ(buildServerFrame(MessageCode::Off, ""), "u/#off:");
    EXPECT_EQ(buildServerFrame("sys:Ok!"), "u/#sys:Ok!");
}

TEST(Frames, CutsClientFramesAsTheGameSocketDoes)
{
    struct Case {
        const char* datagram;
        bool accepted;
        const char* nick;
        const char* password;
        const char* code;
        const char* arguments;
    };
    // Only the first two "|" split a client frame, so the nick may hold ':' and the arguments may
    // hold "|" and ':'. The code is up to three characters after the second "|", and the next
    // character is skipped without being checked. At least 7 characters and two "|" are needed;
    // 'u' first and '#' third are checked.
    const Case cases[] = {
        {"u/#ana|pw|fc+", true, "ana", "pw", "fc+", ""},
        {"u/#ana|pw|fc+:", true, "ana", "pw", "fc+", ""},
        {"u/#ana|pw|msg:ana: a|b:c", true, "ana", "pw", "msg", "ana: a|b:c"},
        {"uX#ana|pw|msg:x", true, "ana", "pw", "msg", "x"},      // 2nd character is not tested
        {"u/#ana|pw|msgXarg", true, "ana", "pw", "msg", "arg"},  // code separator skipped unseen
        {"u/#a:b|pw|png", true, "a:b", "pw", "png", ""},
        {"u/#||slc:", true, "", "", "slc", ""},
        {"u/#ana|pw|ms", true, "ana", "pw", "ms", ""},
        {"u/#a|b|", true, "a", "b", "", ""},
        {"u/#a|b", false, "", "", "", ""},   // only one "|"
        {"u/#ab|", false, "", "", "", ""},   // 6 characters
        {"U/#ana|pw|msg:x", false, "", "", "", ""},
        {"u/xana|pw|msg:x", false, "", "", "", ""},
        {"", false, "", "", "", ""},
    };
    for (const Case& c : cases) {
        // Latin-1 keeps each byte of the table as one character.
        const auto frame = cutClientFrame(QString::fromLatin1(c.datagram));
        ASSERT_EQ(frame.has_value(), c.accepted) << c.datagram;
        if (!frame)
            continue;
        EXPECT_EQ(frame->nick, QLatin1String(c.nick)) << c.datagram;
        EXPECT_EQ(frame->password, QLatin1String(c.password)) << c.datagram;
        EXPECT_EQ(frame->code, QLatin1String(c.code)) << c.datagram;
        EXPECT_EQ(frame->arguments, QLatin1String(c.arguments)) << c.datagram;
    }
}

TEST(Frames, CodesAreCaseSensitive)
{
    const auto frame = cutClientFrame("u/#ana|pw|MSG:x");
    ASSERT_TRUE(frame);
    // Codes are compared exactly, so "MSG" is not MessageCode::Msg.
    EXPECT_NE(frame->code, MessageCode::Msg);
}

TEST(Frames, CutsServerFramesAsTheClientDoes)
{
    struct Case {
        const char* datagram;
        bool accepted;
        const char* code;
        const char* payload;
    };
    // A server frame needs 'u' first, '#' third and at least 7 characters: the code is the three
    // characters after "u/#", the next one is skipped unseen, and the rest is the payload.
    const Case cases[] = {
        {"u/#off:", true, "off", ""},
        {"u/#msg:a|b:c", true, "msg", "a|b:c"},
        {"u/#sysXtext", true, "sys", "text"},
        {"uu#atv:ok", true, "atv", "ok"},
        {"u/#off", false, "", ""},
        {"U/#off:", false, "", ""},
        {"u/-off:", false, "", ""},
    };
    for (const Case& c : cases) {
        const auto frame = cutServerFrame(QString::fromLatin1(c.datagram));
        ASSERT_EQ(frame.has_value(), c.accepted) << c.datagram;
        if (!frame)
            continue;
        EXPECT_EQ(frame->code, QLatin1String(c.code)) << c.datagram;
        EXPECT_EQ(frame->payload, QLatin1String(c.payload)) << c.datagram;
    }
}

TEST(Frames, FitsUpToTheDatagramLimitExactly)
{
    struct Case {
        int payloadSize;
        bool fits;
    };
    // "u/#" + "txa" + ":" leave 2041 characters of the 2048 to the payload.
    const Case cases[] = {{0, true}, {2040, true}, {2041, true}, {2042, false}, {5000, false}};
    for (const Case& c : cases) {
        const QString payload(c.payloadSize, u'x');
        const QString frame = buildServerFrame(MessageCode::Txa, payload);
        // Both fits overloads must agree at every size, from an empty payload to one well past the
        // limit.
        EXPECT_EQ(fits(frame), c.fits) << frame.size();
        EXPECT_EQ(fits(MessageCode::Txa, payload), c.fits) << frame.size();
        // Gives the frame length from the code and payload length without building the frame.
        EXPECT_EQ(serverFrameSize(MessageCode::Txa, payload.size()), frame.size());
    }
    EXPECT_EQ(payloadRoom(MessageCode::Txa), 2041);
    // The whole-frame form only compares the length with DatagramLimit, whatever the characters.
    EXPECT_TRUE(fits(QString(DatagramLimit, u'u')));
    EXPECT_FALSE(fits(QString(DatagramLimit + 1, u'u')));
}
