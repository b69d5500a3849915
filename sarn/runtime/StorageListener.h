#pragma once

#include <string>

namespace Sarn {

// Hears what happens to the blocks of a DataBlockProvider. The calls come from block destructors
// and provider operations and must not throw.
class StorageListener
{
public:
    virtual ~StorageListener() = default;

    virtual void onProviderWrite() = 0;
    virtual void onBlockWrite(const std::string& name) = 0;
    virtual void onBlockRename(const std::string& oldName, const std::string& newName) = 0;
    virtual void onBlockDelete(const std::string& name) = 0;
};

} // namespace Sarn
