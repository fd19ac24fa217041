#pragma once

#include <QString>
#include <QtGlobal>

// The colour of a chat view paragraph as a red, green, blue triple 0xRRGGBB.
using ChatColour = quint32;

namespace ChatColours {
inline constexpr ChatColour Black = 0x000000;     // chat lines
inline constexpr ChatColour DarkTeal = 0x004040;  // narration
inline constexpr ChatColour Maroon = 0x800000;    // private messages and mail
inline constexpr ChatColour Navy = 0x000080;      // rules
}  // namespace ChatColours

// The indents of a chat view paragraph, in points: the first line from the left edge, the
// further lines that much beyond the first, and the right margin.
struct ParagraphLayout {
    int first = 3;
    int further = 10;
    int right = 10;

    bool operator==(const ParagraphLayout&) const = default;
};

namespace ParagraphLayouts {
// Every kind of line leaves this one in force.
inline constexpr ParagraphLayout Standing{3, 10, 10};
// The text part of a chat line: every line of it 10 points in.
inline constexpr ParagraphLayout ChatText{10, 0, 10};
// The rules: every line 3 points in.
inline constexpr ParagraphLayout Rules{3, 0, 10};
}  // namespace ParagraphLayouts

// One paragraph of the chat view, as plain text with the format it was added in.
struct ChatParagraph {
    QString text;
    ChatColour colour = ChatColours::Black;
    bool bold = false;
    bool underline = false;
    ParagraphLayout layout = ParagraphLayouts::Standing;

    bool operator==(const ChatParagraph&) const = default;
};
