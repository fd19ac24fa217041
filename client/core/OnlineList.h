#pragma once

#include <QChar>
#include <QObject>
#include <QString>

#include <vector>

struct LstPayload;

// Lista, the players online: one nick a line, coloured by level and styled by condition, rebuilt
// whole by every "lst". The window shows the lines and follows changed().
class OnlineList : public QObject {
    Q_OBJECT
public:
    struct Line {
        QString nick;
        quint32 colour = 0;   // 0x00BBGGRR
        bool italic = false;  // every line is bold; away players also italic
        bool operator==(const Line&) const = default;
    };

    // LevelColourTable: a nick's colour by its level character, 0x00BBGGRR (blue in the high
    // byte). A character that is no level digit is silver, as level "0".
    static quint32 LevelColourTable(QChar level);

    using QObject::QObject;

    // "lst": Lista := one line per item closed by "|"; the closing "..." shows nothing. Condition
    // "-" makes the line bold and italic, "!" bold; any other keeps the style of the line before.
    void handleLst(const LstPayload& lst);
    // The disconnection and a received "off".
    void clear();

    const std::vector<Line>& lines() const { return lines_; }
    // The nick on a line of the list; empty below the last one.
    QString nickOnLine(int line) const;

signals:
    void changed();

private:
    std::vector<Line> lines_;
};
