/*
 * Keeps sorted lists of online rows, one list for all rows and one list per place. add, remove,
 * move and renumberAfterRemoval update these lists. Each list stays sorted and has no duplicates,
 * so lookups use binary search, and next returns the first row after a given one.
 */
#include "OnlineRows.h"

#include <algorithm>

void OnlineRows::clear()
{
    all_.clear();
    places_.clear();
}

void OnlineRows::insert(std::vector<int>& rows, int row)
{
    // New players are appended and come online at once: the end is the usual place.
    if (rows.empty() || rows.back() < row) {
        rows.push_back(row);
        return;
    }
    const auto at = std::lower_bound(rows.begin(), rows.end(), row);
    if (at == rows.end() || *at != row)
        rows.insert(at, row);
}

void OnlineRows::erase(std::vector<int>& rows, int row)
{
    const auto at = std::lower_bound(rows.begin(), rows.end(), row);
    if (at != rows.end() && *at == row)
        rows.erase(at);
}

void OnlineRows::add(int row, const QString& place)
{
    insert(all_, row);
    insert(places_[place], row);
}

void OnlineRows::remove(int row, const QString& place)
{
    erase(all_, row);
    const auto found = places_.find(place);
    if (found == places_.end())
        return;
    erase(*found, row);
    if (found->empty())
        places_.erase(found);
}

void OnlineRows::move(int row, const QString& from, const QString& to)
{
    remove(row, from);
    add(row, to);
}

void OnlineRows::renumberAfterRemoval(int row)
{
    auto shift = [row](std::vector<int>& rows) {
        // Only rows above the removed one shift down by one, which keeps each list sorted: {2, 7}
        // after removing row 5 becomes {2, 6}.
        for (auto at = std::upper_bound(rows.begin(), rows.end(), row); at != rows.end(); ++at)
            --*at;
    };
    shift(all_);
    for (std::vector<int>& rows : places_)
        shift(rows);
}

const std::vector<int>& OnlineRows::in(const QString& place) const
{
    static const std::vector<int> nobody;
    const auto found = places_.constFind(place);
    return found == places_.constEnd() ? nobody : *found;
}

int OnlineRows::next(const std::vector<int>& rows, int after)
{
    const auto at = std::upper_bound(rows.begin(), rows.end(), after);
    // 0 serves as "none".
    return at == rows.end() ? 0 : *at;
}
