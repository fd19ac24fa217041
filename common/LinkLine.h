#pragma once

#include <QChar>
#include <QString>

#include <array>
#include <optional>

// One hot area of a position, a line of blank-separated fields:
//   left top right bottom (three zero-padded digits each) cursor-code link-type target picture hint
// e.g. "120 040 180 090 3 2 praça porta.bmp Para a praça". The content editor and the player
// client read it differently; for a well-formed line both readings give the same fields.
namespace LinkLine {

// LinkType values.
inline constexpr QChar NoFunction{u'0'};
inline constexpr QChar ActionLink{u'1'};
inline constexpr QChar PositionLink{u'2'};

// The picture field that means "no picture".
inline constexpr QChar NoPicture{u'*'};

// Hints are cut to this many characters by the client.
inline constexpr int HintLength = 100;

// The editor's reading, by fixed columns.
struct EditorReading {
    // The four coordinates; absent when any of them is not a decimal number.
    struct Rectangle {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    std::optional<Rectangle> rectangle;
    QString rest;     // column 17 to the end
    QChar cursorCode;  // null unless the line is longer than 20 characters
    QChar linkType;    // null when the line is shorter than 19 characters
    QString target;
    QString picture;
};

EditorReading readEditor(const QString& line);

// The client's reading: the line with one blank appended, cut at every blank.
enum Field { Left, Top, Right, Bottom, CursorCode, LinkType, Target, Picture, Hint, FieldCount };
using ClientFields = std::array<QString, FieldCount>;

ClientFields splitClient(const QString& line);

// A coordinate as the last three characters of "000" followed by n: 7 gives "007", 123 "123".
QString coordinateText(int n);

// The editor's rectangle tools: the four new coordinates, each followed by one blank, then the
// old line from column 17 on.
QString rewriteCoordinates(const QString& line, int left, int top, int width, int height);

}  // namespace LinkLine
