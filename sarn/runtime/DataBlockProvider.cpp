/*
 * Holds what providers share whatever their storage: the lock flag, the listener list, and
 * whole-block reads and writes built on the virtual request methods. FileDataBlockProvider fires a
 * delete or rename once it has happened, while a block opened for writing fires its own write
 * through the shared link when deleted. The lock is only recorded here; the overrides that hand
 * out, delete or rename blocks have to test it.
 */
#include "sarn/runtime/DataBlockProvider.h"

#include "sarn/runtime/MemDataBlock.h"
#include "sarn/runtime/StorageListener.h"

namespace Sarn {

DataBlockProvider::DataBlockProvider()
    : m_link(std::make_shared<Link>(Link{this}))
{}

// Blocks share ownership of the link, so it outlives the provider and its null tells them to skip
// the notification.
DataBlockProvider::~DataBlockProvider()
{
    m_link->provider = nullptr;
}

// Names "a" and "bc" give the five bytes "a\nbc\n"; with no names the block is empty, not null.
DataBlock* DataBlockProvider::requestListingBlock()
{
    std::list<std::string> names;
    listBlocks(names);
    auto listing = std::make_shared<std::vector<unsigned char>>();
    for (const std::string& name : names) {
        listing->insert(listing->end(), name.begin(), name.end());
        listing->push_back('\n');
    }
    return new MemDataBlock(nullptr, OstString(), listing, false);
}

bool DataBlockProvider::lock()
{
    if (m_locked) {
        return false;
    }
    m_locked = true;
    return true;
}

void DataBlockProvider::addListener(StorageListener* listener)
{
    m_listeners.remove(listener);
    m_listeners.push_back(listener);
}

void DataBlockProvider::removeListener(StorageListener* listener)
{
    m_listeners.remove(listener);
}

void DataBlockProvider::fireProviderWrite()
{
    for (StorageListener* listener : m_listeners) {
        listener->onProviderWrite();
    }
}

void DataBlockProvider::fireBlockWrite(const std::string& name)
{
    for (StorageListener* listener : m_listeners) {
        listener->onBlockWrite(name);
    }
}

void DataBlockProvider::fireBlockRename(const std::string& oldName, const std::string& newName)
{
    for (StorageListener* listener : m_listeners) {
        listener->onBlockRename(oldName, newName);
    }
}

void DataBlockProvider::fireBlockDelete(const std::string& name)
{
    for (StorageListener* listener : m_listeners) {
        listener->onBlockDelete(name);
    }
}

bool DataBlockProvider::getBlockAsString(const std::string& name, std::string& out)
{
    if (!hasDataBlock(name)) {
        return false;
    }
    const std::unique_ptr<DataBlock> block(requestDataBlockForReading(name));
    if (!block) {
        return false;
    }
    const unsigned size = block->getSize();
    // A file block that could not be opened reports size 0, so returning here keeps readData from
    // throwing; out is still untouched.
    if (size == 0) {
        return false;
    }
    out.resize(size);
    const unsigned got = block->readData(reinterpret_cast<unsigned char*>(&out[0]), size);
    out.resize(got);
    return true;
}

bool DataBlockProvider::setBlockFromString(const std::string& name, const std::string& data)
{
    // The size must fit writeData's unsigned length. It is tested before the request because
    // opening a file block for writing already truncates the old content.
    if (data.size() > 0xFFFFFFFFu) {
        return false;
    }
    const std::unique_ptr<DataBlock> block(requestDataBlockForWriting(name));
    if (!block) {
        return false;
    }
    block->writeData(reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned>(data.size()));
    return true;
}

} // namespace Sarn
