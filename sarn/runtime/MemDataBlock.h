#pragma once

#include "sarn/runtime/DataBlock.h"
#include "sarn/runtime/DataBlockProvider.h"
#include "sarn/streams/OstString.h"

#include <memory>
#include <vector>

namespace Sarn {

// A block held in memory. It shares the bytes with its provider, so deleting the block in the
// provider (or the provider) while this object is open leaves it reading or writing bytes that
// nobody else sees any more, never freed memory. Writing appends; reading starts at the position.
class MemDataBlock : public DataBlock
{
public:
    using Bytes = std::vector<unsigned char>;

    // provider may be null (a listing block, which notifies no one).
    MemDataBlock(std::shared_ptr<DataBlockProvider::Link> provider, const OstString& name,
                 std::shared_ptr<Bytes> data, bool writing);
    // A block opened for writing tells the provider's listeners that it was written.
    ~MemDataBlock() override;

    unsigned getSize() override;
    // SarnException "End of block" when nothing is left to read (also for length 0).
    unsigned readData(unsigned char* buffer, unsigned length) override;
    void writeData(const unsigned char* buffer, unsigned length) override;
    void flush() override {}
    // SarnException "End of block" for a position beyond the size.
    virtual void seek(unsigned position);

private:
    unsigned m_position = 0;
    std::shared_ptr<DataBlockProvider::Link> m_provider;
    OstString m_name;
    std::shared_ptr<Bytes> m_data;
    bool m_writing;
};

} // namespace Sarn
