/*
 * Checks that Ipv4Text::parse accepts only four decimal parts from 0 to 255, with no leading zero,
 * blank or extra dot, and that format turns each accepted number back into the very same text.
 */
#include "Ipv4Text.h"

#include <gtest/gtest.h>

TEST(Ipv4Text, ReadsOnlyTheFormASocketWrites)
{
    struct Case {
        const char* text;
        std::optional<quint32> number;
    };
    const Case cases[] = {
        {"127.0.0.1", 0x7F000001},    {"0.0.0.0", 0},           {"255.255.255.255", 0xFFFFFFFF},
        {"10.200.3.45", 0x0AC8032D}, {"010.0.0.1", {}},        {"10.0.0.01", {}},
        {"10.0.0.256", {}},          {"10.0.0", {}},           {"10.0.0.1.", {}},
        {"10.0.0.1 ", {}},           {" 10.0.0.1", {}},        {"::1", {}},
        {"localhost", {}},           {"", {}},                 {"1.2.3.4444", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ipv4Text::parse(QString::fromLatin1(c.text)), c.number) << c.text;
        // Only accepted texts are formatted, so each valid case is also a round trip.
        if (c.number) {
            EXPECT_EQ(Ipv4Text::format(*c.number), QString::fromLatin1(c.text));
        }
    }
}
