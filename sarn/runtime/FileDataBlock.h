#pragma once

#include "sarn/runtime/DataBlock.h"
#include "sarn/runtime/DataBlockProvider.h"
#include "sarn/streams/OstString.h"

#include <fstream>
#include <memory>

namespace Sarn {

// A block kept as a file. A file that cannot be opened is not reported here: the block then has
// size 0, reads fail with "End of block" and writes do nothing.
class FileDataBlock : public DataBlock
{
public:
    // Opens the file: created or truncated for writing, for input otherwise.
    FileDataBlock(std::shared_ptr<DataBlockProvider::Link> provider, const OstString& name,
                  const std::string& path, bool writing);
    // Flushes and closes the file; a block opened for writing then tells the listeners.
    ~FileDataBlock() override;

    unsigned getSize() override;
    unsigned readData(unsigned char* buffer, unsigned length) override;
    void writeData(const unsigned char* buffer, unsigned length) override;
    void flush() override;

private:
    std::shared_ptr<DataBlockProvider::Link> m_provider;
    OstString m_name;
    std::string m_path;
    std::fstream m_file;
    bool m_writing;
};

} // namespace Sarn
