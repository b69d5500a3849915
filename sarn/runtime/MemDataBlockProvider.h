#pragma once

#include "sarn/runtime/DataBlockProvider.h"
#include "sarn/streams/OstString.h"

#include <map>
#include <memory>
#include <vector>

namespace Sarn {

// Data blocks held in memory, by name (ordered byte by byte). A writing request empties the
// block at once (creating it when new); the block's content is then what is written.
class MemDataBlockProvider : public DataBlockProvider
{
public:
    MemDataBlockProvider() = default;
    ~MemDataBlockProvider() override;

    DataBlock* requestDataBlockForWriting(const std::string& name) override;
    // SarnException "Resource not found" for an unknown name.
    DataBlock* requestDataBlockForReading(const std::string& name) override;
    // Listeners hear of it only when the block existed.
    void deleteDataBlock(const std::string& name) override;
    // Nothing (and no notification) when the old name is unknown or the new one is taken.
    void renameDataBlock(const std::string& oldName, const std::string& newName) override;
    bool hasDataBlock(const std::string& name) override;
    void listBlocks(std::list<std::string>& names) override;
    bool isInMemory() const override { return true; }

    // Takes ownership of data, which becomes the content of the block.
    void addBlock(const OstString& name, std::vector<unsigned char>* data);

private:
    std::map<OstString, std::shared_ptr<std::vector<unsigned char>>> m_blocks;
};

} // namespace Sarn
