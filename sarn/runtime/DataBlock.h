#pragma once

namespace Sarn {

// A named blob of bytes handed out by a DataBlockProvider, for reading or for writing. The caller
// owns the block object and deletes it when done; deleting a block that was opened for writing
// tells the provider's listeners that the block was written.
class DataBlock
{
public:
    virtual ~DataBlock() = default;

    DataBlock(const DataBlock&) = delete;
    DataBlock& operator=(const DataBlock&) = delete;

    virtual unsigned getSize() = 0;
    // Up to length bytes into buffer; the number delivered.
    virtual unsigned readData(unsigned char* buffer, unsigned length) = 0;
    virtual void writeData(const unsigned char* buffer, unsigned length) = 0;
    virtual void flush() = 0;

protected:
    DataBlock() = default;
};

} // namespace Sarn
