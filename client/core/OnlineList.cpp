/*
 * Rebuilds the list of online players from each decoded "lst", turning a level into a colour
 * through LevelColourTable and carrying the italic style from line to line. clear empties the
 * list, and nickOnLine maps a line back to its nick.
 */
#include "OnlineList.h"

#include "LstPayload.h"
#include "Player.h"

#include <array>

quint32 OnlineList::LevelColourTable(QChar level)
{
    static constexpr std::array<quint32, 10> colours{
        0xC0C0C0,  // "0" silver
        0xFFFF00,  // "1" aqua
        0x00FF00,  // "2" lime
        0x00FFFF,  // "3" yellow
        0x0000FF,  // "4" red
        0xFF00FF,  // "5" fuchsia
        0x808000,  // "6" teal
        0x800080,  // "7" purple
        0x000080,  // "8" maroon
        0x000000,  // "9" black
    };
    // Anything outside "0" to "9" would index past the table.
    if (level < u'0' || level > u'9')
        return colours[0];
    return colours[static_cast<size_t>(level.unicode() - u'0')];
}

void OnlineList::handleLst(const LstPayload& lst)
{
    lines_.clear();
    // Starts upright, so a first line whose condition is neither away nor present is upright.
    bool italic = false;  // the list's own font: bold
    for (const LstPayload::Entry& entry : lst.entries) {
        if (entry.Cd == Player::ConditionAway)
            italic = true;
        else if (entry.Cd == Player::ConditionPresent)
            italic = false;
        lines_.push_back({entry.Nick, LevelColourTable(Player::level(entry.Nv)), italic});
    }
    emit changed();
}

void OnlineList::clear()
{
    lines_.clear();
    emit changed();
}

QString OnlineList::nickOnLine(int line) const
{
    // Checked while still signed, so a negative line never becomes a huge size_t.
    if (line < 0 || static_cast<size_t>(line) >= lines_.size())
        return QString();
    return lines_[static_cast<size_t>(line)].nick;
}

#include "moc_OnlineList.cpp"
