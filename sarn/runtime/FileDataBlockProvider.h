#pragma once

#include "sarn/runtime/DataBlockProvider.h"

namespace Sarn {

// Data blocks kept as files in one directory, the block name being the file name. A name that
// could leave the directory (one holding "/", "\" or "..") is refused: no block for it, and
// delete, rename and hasDataBlock treat it as absent. Listeners hear of a delete or rename only
// when the file system carried it out. The provider lists no blocks.
class FileDataBlockProvider : public DataBlockProvider
{
public:
    explicit FileDataBlockProvider(const std::string& directory);

    DataBlock* requestDataBlockForWriting(const std::string& name) override;
    DataBlock* requestDataBlockForReading(const std::string& name) override;
    void deleteDataBlock(const std::string& name) override;
    void renameDataBlock(const std::string& oldName, const std::string& newName) override;
    bool hasDataBlock(const std::string& name) override;
    void listBlocks(std::list<std::string>& names) override;

    // The directory, a "/" unless it is empty or ends in a separator, and the name.
    std::string getFilePath(const std::string& name) const;
    // Whether the name stays inside the directory.
    static bool isAcceptedName(const std::string& name);

private:
    std::string m_directory;
};

} // namespace Sarn
