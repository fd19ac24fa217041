#pragma once

#include "PlayerRecord.h"

#include <cstddef>
#include <memory>
#include <vector>

// The registry's rows in blocks of BlockRows, each block shared with the snapshots taken while it
// was unchanged: a snapshot costs one pointer a block whatever the registry's size, and a change
// copies only the block it falls in, and only while a snapshot still holds that block. A snapshot
// is read on another thread (the checkpoint's) while this one goes on changing the rows.
class RegistryRows {
public:
    static constexpr size_t BlockRows = 1024;

    struct Block {
        PlayerRecord rows[BlockRows];
    };

    // The rows as they stood when it was taken; never changes. Safe to read on any one thread.
    class Snapshot {
    public:
        size_t size() const { return size_; }
        const PlayerRecord& operator[](size_t row) const
        {
            return blocks_[row / BlockRows]->rows[row % BlockRows];
        }

    private:
        friend class RegistryRows;
        std::vector<std::shared_ptr<const Block>> blocks_;
        size_t size_ = 0;
    };

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    const PlayerRecord& operator[](size_t row) const
    {
        return blocks_[row / BlockRows]->rows[row % BlockRows];
    }
    // operator[], throwing std::out_of_range for a row past the end.
    const PlayerRecord& at(size_t row) const;
    const PlayerRecord& back() const { return (*this)[size_ - 1]; }

    // The row, for a change: its block becomes this store's own first.
    PlayerRecord& edit(size_t row);

    void push_back(PlayerRecord record);
    // Every later row moves up by one.
    void erase(size_t row);
    void clear();

    Snapshot snapshot() const;

private:
    Block& own(size_t block);

    std::vector<std::shared_ptr<Block>> blocks_;
    size_t size_ = 0;
};
