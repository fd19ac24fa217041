#pragma once

#include <QHash>
#include <QString>

#include <vector>

// The registry's online rows, in row order, all of them and by place: what the walks over online
// players read, so that they cost what the online players cost, not the registered ones. The
// registry keeps it in step with every change of a row's online mark, place, or number.
class OnlineRows {
public:
    void clear();
    // row comes online, standing in place.
    void add(int row, const QString& place);
    // row, standing in place, goes offline.
    void remove(int row, const QString& place);
    // An online row moves from one place to another.
    void move(int row, const QString& from, const QString& to);
    // The registry removed row, which is offline by now: the later rows move up by one.
    void renumberAfterRemoval(int row);

    const std::vector<int>& all() const { return all_; }
    // The online rows standing in place, or an empty list.
    const std::vector<int>& in(const QString& place) const;

    // The first row after `after` in the list, or 0.
    static int next(const std::vector<int>& rows, int after);

private:
    static void insert(std::vector<int>& rows, int row);
    static void erase(std::vector<int>& rows, int row);

    std::vector<int> all_;
    QHash<QString, std::vector<int>> places_;  // only places where someone stands
};
