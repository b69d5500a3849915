#include "sarn/runtime/MemDataBlockProvider.h"

#include "sarn/runtime/MemDataBlock.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

MemDataBlockProvider::~MemDataBlockProvider() = default;

DataBlock* MemDataBlockProvider::requestDataBlockForWriting(const std::string& name)
{
    if (isLocked() || name.empty()) {
        return nullptr;
    }
    auto& data = m_blocks[name];
    if (!data) {
        data = std::make_shared<std::vector<unsigned char>>();
    }
    data->clear();
    return new MemDataBlock(link(), name, data, true);
}

DataBlock* MemDataBlockProvider::requestDataBlockForReading(const std::string& name)
{
    if (isLocked() || name.empty()) {
        return nullptr;
    }
    if (name == "*") {
        return requestListingBlock();
    }
    const auto found = m_blocks.find(name);
    if (found == m_blocks.end()) {
        throw SarnException("Resource not found");
    }
    return new MemDataBlock(link(), name, found->second, false);
}

void MemDataBlockProvider::deleteDataBlock(const std::string& name)
{
    if (isLocked() || m_blocks.erase(name) == 0) {
        return;
    }
    fireBlockDelete(name);
}

void MemDataBlockProvider::renameDataBlock(const std::string& oldName, const std::string& newName)
{
    if (isLocked()) {
        return;
    }
    const auto found = m_blocks.find(oldName);
    if (found == m_blocks.end() || m_blocks.count(newName) != 0) {
        return;
    }
    auto data = std::move(found->second);
    m_blocks.erase(found);
    m_blocks.emplace(newName, std::move(data));
    fireBlockRename(oldName, newName);
}

bool MemDataBlockProvider::hasDataBlock(const std::string& name)
{
    return m_blocks.count(name) != 0;
}

void MemDataBlockProvider::listBlocks(std::list<std::string>& names)
{
    names.clear();
    for (const auto& [name, data] : m_blocks) {
        names.push_back(name);
    }
}

void MemDataBlockProvider::addBlock(const OstString& name, std::vector<unsigned char>* data)
{
    m_blocks[name] = std::shared_ptr<std::vector<unsigned char>>(data);
}

} // namespace Sarn
