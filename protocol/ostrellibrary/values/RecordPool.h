#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace ostrellibrary {

// Storage for the records a list decodes: they are placed one after another in a few large
// blocks instead of one heap allocation each. The pool only hands out memory; the records are
// destroyed by their owners (PooledRecord) before the pool goes.
class RecordPool
{
public:
    // The first block takes about this many records; each further block doubles.
    explicit RecordPool(std::size_t expectedRecords = 16)
        : m_nextBlockBytes(std::max<std::size_t>(expectedRecords, 4) * 64)
    {}
    ~RecordPool() { release(); }

    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;
    // The blocks move with the pool: the records in them stay where they are.
    RecordPool(RecordPool&& other) noexcept
        : m_last(std::exchange(other.m_last, nullptr))
        , m_blockSize(other.m_blockSize)
        , m_used(other.m_used)
        , m_nextBlockBytes(other.m_nextBlockBytes)
    {}
    RecordPool& operator=(RecordPool&& other) noexcept
    {
        if (this != &other) {
            release();
            m_last = std::exchange(other.m_last, nullptr);
            m_blockSize = other.m_blockSize;
            m_used = other.m_used;
            m_nextBlockBytes = other.m_nextBlockBytes;
        }
        return *this;
    }

    template <class Record, class... Arguments>
    Record* make(Arguments&&... arguments)
    {
        void* place = allocate(sizeof(Record), alignof(Record));
        return new (place) Record(std::forward<Arguments>(arguments)...);
    }

private:
    // Each block starts with the link to the block before it.
    struct Block
    {
        Block* previous;
    };
    static constexpr std::size_t Header = (sizeof(Block) + alignof(std::max_align_t) - 1) /
                                          alignof(std::max_align_t) * alignof(std::max_align_t);

    void* allocate(std::size_t size, std::size_t alignment)
    {
        std::size_t offset = (m_used + alignment - 1) / alignment * alignment;
        if (!m_last || offset + size > m_blockSize) {
            const std::size_t bytes = std::max(m_nextBlockBytes, size + alignment);
            auto* block = static_cast<Block*>(::operator new(Header + bytes));
            block->previous = m_last;
            m_last = block;
            m_blockSize = bytes;
            m_nextBlockBytes *= 2;
            offset = 0;
        }
        m_used = offset + size;
        return reinterpret_cast<unsigned char*>(m_last) + Header + offset;
    }

    void release() noexcept
    {
        while (m_last) {
            Block* previous = m_last->previous;
            ::operator delete(m_last);
            m_last = previous;
        }
    }

    Block* m_last = nullptr;
    std::size_t m_blockSize = 0;
    std::size_t m_used = 0;
    std::size_t m_nextBlockBytes;
};

// Deletes a record made on the heap; only destroys one placed in a RecordPool.
template <class T>
struct PooledRecordDeleter
{
    bool pooled = false;
    void operator()(T* record) const noexcept
    {
        if (pooled) {
            record->~T();
        } else {
            delete record;
        }
    }
};

template <class T>
using PooledRecord = std::unique_ptr<T, PooledRecordDeleter<T>>;

// A record of class Record made in the pool, owned as a T.
template <class T, class Record, class... Arguments>
PooledRecord<T> makePooled(RecordPool& pool, Arguments&&... arguments)
{
    return PooledRecord<T>(pool.make<Record>(std::forward<Arguments>(arguments)...),
                           PooledRecordDeleter<T>{true});
}

} // namespace ostrellibrary
