/*
 * Reads a hot-area line in two ways. The editor reads fixed columns; the client cuts the line at
 * blanks. It also writes the coordinates back as three-digit fields.
 */
#include "LinkLine.h"

#include "DecimalNumber.h"

namespace LinkLine {

EditorReading readEditor(const QString& line)
{
    EditorReading reading;
    const QStringView view(line);
    // Fields are read at columns 0, 4, 8 and 12; the separators between them are never checked.
    const auto left = DecimalNumber::read(view.mid(0, 3));
    const auto top = DecimalNumber::read(view.mid(4, 3));
    const auto right = DecimalNumber::read(view.mid(8, 3));
    const auto bottom = DecimalNumber::read(view.mid(12, 3));
    if (left && top && right && bottom)
        reading.rectangle = EditorReading::Rectangle{*left, *top, *right, *bottom};

    reading.rest = line.mid(16);
    if (line.size() > 20)
        reading.cursorCode = line[16];
    if (line.size() >= 19)
        reading.linkType = line[18];

    const QString& rest = reading.rest;
    // Position 4 of rest is column 20, where the target starts after "c t ".
    if (rest.size() > 3) {
        const qsizetype blank = rest.indexOf(u' ', 4);
        if (blank < 0) {
            reading.target = rest.mid(4);
        } else {
            reading.target = rest.mid(4, blank - 4);
            const qsizetype next = rest.indexOf(u' ', blank + 1);
            reading.picture = next < 0 ? rest.mid(blank + 1) : rest.mid(blank + 1, next - blank - 1);
        }
    }
    return reading;
}

ClientFields splitClient(const QString& line)
{
    ClientFields fields;
    // The appended blank closes the last field, so every field ends at a blank.
    const QString work = line + u' ';
    int index = 0;
    qsizetype tokenStart = 0;
    for (qsizetype i = 0; i < work.size(); ++i) {
        if (work[i] != u' ')
            continue;
        fields[index] = work.mid(tokenStart, i - tokenStart);
        tokenStart = i + 1;
        ++index;
        // The hint takes the rest of the line, blanks included. For "120 040 180 090 3 2 praça
        // porta.bmp Para a praça" it is "Para a praça". A line with fewer fields leaves the later
        // ones empty.
        if (index == Hint) {
            fields[Hint] = work.mid(i + 1, HintLength);
            break;
        }
    }
    return fields;
}

QString coordinateText(int n)
{
    // A number above 999 loses its leading digits: 1234 gives "234".
    return (QStringLiteral("000") + QString::number(n)).right(3);
}

QString rewriteCoordinates(const QString& line, int left, int top, int width, int height)
{
    // The stored right and bottom are left + width and top + height.
    return coordinateText(left) + u' ' + coordinateText(top) + u' ' + coordinateText(left + width) + u' ' +
           coordinateText(top + height) + u' ' + line.mid(16);
}

}  // namespace LinkLine
