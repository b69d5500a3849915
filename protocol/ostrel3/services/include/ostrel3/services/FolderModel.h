#pragma once

#include "ostrel3/services/Folder.h"
#include "ostrel3/services/ILookupObjects.h"

#include <mutex>

namespace Ostrel3 {

// A node's published parameter tree: the root folder, the sink new folders get, and path
// lookups relative to a connection's current folder. Only the folder operations lock; every
// other access to the tree happens on the protocol I/O thread.
class FolderModel : public ILookupObjects
{
public:
    FolderModel(const std::string& rootName, const char* rootValue, IStorageElementFactory* factory);

    // Stores the sink for new folders and passes it down the whole tree.
    void SetSink(IAttributeChangeSink* sink);
    // The parent defaults to the root; "." and ".." and existing names add nothing.
    void AddFolder(const std::string& name, const char* value, Folder* parent = nullptr);
    void RemoveFolder(const std::string& name, Folder* parent = nullptr);
    Folder* GetFolder(const std::string& name, Folder* parent = nullptr);
    Folder& GetRootFolder() { return m_root; }

    FIND_PUBLISHER_STATUS LookupFolderOrAttribute(const char* path,
                                                  const IConnectionContextProvider& provider,
                                                  ConnectionHandle connection, std::string& fullPath,
                                                  Parameter*& parameter, Attribute*& attribute,
                                                  Folder*& folder) override;

    // The absolute, normalised form of a requested path for a connection whose current
    // folder is given (the root when none).
    static std::string FullPath(const char* path, const Folder* currentFolder);

private:
    std::mutex m_mutex;
    IAttributeChangeSink* m_sink = nullptr;
    Folder m_root;
};

} // namespace Ostrel3
