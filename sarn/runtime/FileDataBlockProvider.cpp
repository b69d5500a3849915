/*
 * Maps block names to paths in one directory and carries out each request on the file system
 * directly, keeping no table of blocks. Requests, deletes and renames first test the lock and the
 * names, and return null or do nothing when refused. Written blocks report themselves through the
 * link when deleted, while deletes and renames are reported here.
 */
#include "sarn/runtime/FileDataBlockProvider.h"

#include "sarn/runtime/FileDataBlock.h"

#include <cstdio>
#include <fstream>

namespace Sarn {

FileDataBlockProvider::FileDataBlockProvider(const std::string& directory)
    : m_directory(directory)
{}

// The test is on the text alone, so "a.b" passes while "a..b" is refused along with "../a".
bool FileDataBlockProvider::isAcceptedName(const std::string& name)
{
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

std::string FileDataBlockProvider::getFilePath(const std::string& name) const
{
    std::string path = m_directory;
    if (!path.empty() && path.back() != '/' && path.back() != '\\') {
        path += '/';
    }
    return path + name;
}

DataBlock* FileDataBlockProvider::requestDataBlockForWriting(const std::string& name)
{
    if (isLocked() || name.empty() || !isAcceptedName(name)) {
        return nullptr;
    }
    return new FileDataBlock(link(), name, getFilePath(name), true);
}

DataBlock* FileDataBlockProvider::requestDataBlockForReading(const std::string& name)
{
    if (isLocked() || name.empty()) {
        return nullptr;
    }
    // Tested before the file name check, because "*" would pass that and be opened as a file.
    if (name == "*") {
        return requestListingBlock();
    }
    if (!isAcceptedName(name)) {
        return nullptr;
    }
    // A missing file still gives a block, of size 0, rather than null.
    return new FileDataBlock(link(), name, getFilePath(name), false);
}

void FileDataBlockProvider::deleteDataBlock(const std::string& name)
{
    if (isLocked() || name.empty() || !isAcceptedName(name)) {
        return;
    }
    if (std::remove(getFilePath(name).c_str()) == 0) {
        fireBlockDelete(name);
    }
}

void FileDataBlockProvider::renameDataBlock(const std::string& oldName, const std::string& newName)
{
    if (isLocked() || oldName.empty() || newName.empty() || !isAcceptedName(oldName) ||
        !isAcceptedName(newName)) {
        return;
    }
    // Whether an existing file under newName is replaced is up to the platform's rename.
    if (std::rename(getFilePath(oldName).c_str(), getFilePath(newName).c_str()) == 0) {
        fireBlockRename(oldName, newName);
    }
}

bool FileDataBlockProvider::hasDataBlock(const std::string& name)
{
    if (name.empty() || !isAcceptedName(name)) {
        return false;
    }
    // Existence means that the file opens for reading; the lock plays no part.
    return std::ifstream(getFilePath(name), std::ios::binary).is_open();
}

void FileDataBlockProvider::listBlocks(std::list<std::string>& names)
{
    names.clear();
}

} // namespace Sarn
