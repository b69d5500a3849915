#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Sarn {

class DataBlock;
class StorageListener;

// Keeps named data blocks (in memory, as files) and hands out block objects for reading and
// writing them. A locked provider hands out no blocks and neither deletes nor renames; the lock is
// a plain flag, not a thread lock, and any caller may unlock.
//
// Block objects may outlive their provider: they reach it through a link that the provider cuts
// when it is destroyed, after which they notify no one.
class DataBlockProvider
{
public:
    // What a block object holds to reach its provider; provider is null once it is gone.
    struct Link
    {
        DataBlockProvider* provider;
    };

    DataBlockProvider();
    virtual ~DataBlockProvider();

    DataBlockProvider(const DataBlockProvider&) = delete;
    DataBlockProvider& operator=(const DataBlockProvider&) = delete;

    // A new block object owned by the caller, or null (locked, empty name, refused name).
    virtual DataBlock* requestDataBlockForWriting(const std::string& name) = 0;
    // As above; "*" gives the listing of the provider's blocks.
    virtual DataBlock* requestDataBlockForReading(const std::string& name) = 0;
    virtual void deleteDataBlock(const std::string& name) = 0;
    virtual void renameDataBlock(const std::string& oldName, const std::string& newName) = 0;
    virtual bool hasDataBlock(const std::string& name) = 0;
    virtual void listBlocks(std::list<std::string>& names) = 0;
    virtual bool isInMemory() const { return false; }
    // A reading block over the block names, each followed by "\n"; it notifies no one.
    virtual DataBlock* requestListingBlock();

    // True when the lock was free and is now taken.
    bool lock();
    void unlock() { m_locked = false; }
    bool isLocked() const { return m_locked; }

    // Each listener is registered at most once; adding moves it to the end of the list.
    void addListener(StorageListener* listener);
    void removeListener(StorageListener* listener);
    void fireProviderWrite();
    void fireBlockWrite(const std::string& name);
    void fireBlockRename(const std::string& oldName, const std::string& newName);
    void fireBlockDelete(const std::string& name);

    // The whole block in one read; false for a missing or empty block.
    bool getBlockAsString(const std::string& name, std::string& out);
    // The block's content becomes data; false when no writing block is handed out.
    bool setBlockFromString(const std::string& name, const std::string& data);

protected:
    const std::shared_ptr<Link>& link() const { return m_link; }

private:
    bool m_locked = false;
    std::list<StorageListener*> m_listeners;
    std::shared_ptr<Link> m_link;
};

} // namespace Sarn
