#pragma once

#include "LinkLine.h"
#include "PositionFile.h"

#include <array>

// The hot areas of the position shown: one row of nine fields per link line, in the order of the
// lines, at most 15. Lines past the 15th stay in the position's text and are neither drawn nor
// tested.
class LinkTable {
public:
    static constexpr int Rows = PositionFile::MaxLinks;

    // Every field emptied, then the link lines of the position split into the rows.
    void load(const PositionFile& position);

    // The position's lines minus 4, kept within 0 to 15.
    int count() const { return count_; }
    const LinkLine::ClientFields& row(int index) const { return rows_[static_cast<size_t>(index)]; }

    // The last row whose area holds the point, its coordinates compared as texts ("005" against
    // the fields as written); a point on an edge is outside. -1 when none does.
    int hitTest(int x, int y) const;

private:
    std::array<LinkLine::ClientFields, Rows> rows_{};
    int count_ = 0;
};
