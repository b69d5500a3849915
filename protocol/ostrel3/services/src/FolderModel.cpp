#include "ostrel3/services/FolderModel.h"

#include "ostrel3/services/ConnectionContext.h"
#include "ostrel3/services/IConnectionContextProvider.h"

namespace Ostrel3 {

FolderModel::FolderModel(const std::string& rootName, const char* rootValue, IStorageElementFactory* factory)
    : m_root(nullptr, rootName, rootValue, factory, true)
{}

void FolderModel::SetSink(IAttributeChangeSink* sink)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sink = sink;
    m_root.SetSink(sink);
}

void FolderModel::AddFolder(const std::string& name, const char* value, Folder* parent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Folder& container = parent ? *parent : m_root;
    if (container.GetFolder(name)) {
        return;
    }
    Folder folder(m_sink, name, value, container.GetStorageElementFactory(), true);
    folder.InitStorage(nullptr, 0);
    container.SetFolder(folder);
    // The temporary must not report its end: it never was in the tree.
    folder.SetSink(nullptr);
}

void FolderModel::RemoveFolder(const std::string& name, Folder* parent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Folder& container = parent ? *parent : m_root;
    if (container.GetFolder(name)) {
        container.RemoveFolder(name);
    }
}

Folder* FolderModel::GetFolder(const std::string& name, Folder* parent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return (parent ? *parent : m_root).GetFolder(name);
}

std::string FolderModel::FullPath(const char* path, const Folder* currentFolder)
{
    std::string full = path ? path : "";
    if (full.empty() || full.front() != '/') {
        full = (currentFolder ? currentFolder->GetPath() : std::string("/")) + full;
    }
    return Folder::NormalizePath(full);
}

ILookupObjects::FIND_PUBLISHER_STATUS
FolderModel::LookupFolderOrAttribute(const char* path, const IConnectionContextProvider& provider,
                                     ConnectionHandle connection, std::string& fullPath,
                                     Parameter*& parameter, Attribute*& attribute, Folder*& folder)
{
    const std::string requested = path ? path : "";
    const Folder* current = nullptr;
    if (requested.empty() || requested.front() != '/') {
        current = provider.GetConnectionContext(connection).currentFolder;
    }
    fullPath = FullPath(path, current);
    return m_root.FindPublisher(fullPath, folder, parameter, attribute);
}

} // namespace Ostrel3
