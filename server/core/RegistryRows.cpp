/*
 * The copy-on-write row store behind RegistryRows.h. Reads index the blocks directly, and every
 * write goes through own(), which first copies a block that a snapshot still holds. push_back
 * opens a new block when the last one is full. erase shifts the later rows up, across block
 * boundaries, and drops a block once it is empty. snapshot copies only the block pointers, so
 * after it every block has a second owner and the next write to each block copies it.
 */
#include "RegistryRows.h"

#include <atomic>
#include <stdexcept>
#include <utility>

const PlayerRecord& RegistryRows::at(size_t row) const
{
    if (row >= size_)
        throw std::out_of_range("registry row");
    return (*this)[row];
}

RegistryRows::Block& RegistryRows::own(size_t block)
{
    // A use count above one means a snapshot still shares this block: the store takes a copy and
    // changes that, and the snapshot keeps the old block unchanged.
    std::shared_ptr<Block>& shared = blocks_[block];
    // Only this thread adds owners, so a block found alone stays alone; the fence orders the
    // checkpoint's last reads of it before our writes.
    if (shared.use_count() > 1)
        shared = std::make_shared<Block>(*shared);
    else
        std::atomic_thread_fence(std::memory_order_acquire);
    return *shared;
}

PlayerRecord& RegistryRows::edit(size_t row)
{
    return own(row / BlockRows).rows[row % BlockRows];
}

void RegistryRows::push_back(PlayerRecord record)
{
    // Example: with 1024 rows in one full block, a new block is added and row 1024 lands in block
    // 1, slot 0.
    if (size_ == blocks_.size() * BlockRows)
        blocks_.push_back(std::make_shared<Block>());
    own(size_ / BlockRows).rows[size_ % BlockRows] = std::move(record);
    ++size_;
}

void RegistryRows::erase(size_t row)
{
    const size_t last = size_ - 1;
    size_t block = row / BlockRows;
    Block* current = &own(block);
    for (size_t r = row; r < last; ++r) {
        const size_t next = (r + 1) / BlockRows;
        // Crossing into the next block: that block's first row moves into the current block's last
        // slot, and that block is owned first as well. Example: erasing row 1023 moves block 1
        // slot 0 into block 0 slot 1023.
        if (next != block) {
            Block* following = &own(next);
            current->rows[r % BlockRows] = std::move(following->rows[0]);
            current = following;
            block = next;
        } else {
            current->rows[r % BlockRows] = std::move(current->rows[(r + 1) % BlockRows]);
        }
    }
    // The freed last slot is reset to a default record.
    current->rows[last % BlockRows] = PlayerRecord();
    --size_;
    // Example: 1025 rows in two blocks drop to 1024, which equals (2 - 1) * 1024, so the now-empty
    // second block goes.
    if (size_ == (blocks_.size() - 1) * BlockRows)
        blocks_.pop_back();
}

void RegistryRows::clear()
{
    blocks_.clear();
    size_ = 0;
}

RegistryRows::Snapshot RegistryRows::snapshot() const
{
    Snapshot taken;
    taken.blocks_.assign(blocks_.begin(), blocks_.end());
    taken.size_ = size_;
    return taken;
}
