#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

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

    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;

    template <class Record, class... Arguments>
    Record* make(Arguments&&... arguments)
    {
        void* place = allocate(sizeof(Record), alignof(Record));
        return new (place) Record(std::forward<Arguments>(arguments)...);
    }

private:
    void* allocate(std::size_t size, std::size_t alignment)
    {
        std::size_t offset = (m_used + alignment - 1) / alignment * alignment;
        if (m_blocks.empty() || offset + size > m_blockSize) {
            m_blockSize = std::max(m_nextBlockBytes, size + alignment);
            m_nextBlockBytes *= 2;
            m_blocks.emplace_back(new std::max_align_t[(m_blockSize + sizeof(std::max_align_t) - 1) /
                                                       sizeof(std::max_align_t)]);
            m_used = 0;
            offset = 0;
        }
        m_used = offset + size;
        return reinterpret_cast<unsigned char*>(m_blocks.back().get()) + offset;
    }

    std::vector<std::unique_ptr<std::max_align_t[]>> m_blocks;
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
