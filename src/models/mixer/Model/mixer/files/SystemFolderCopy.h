#pragma once

#include <QString>

namespace Nestra {

// Copies a saved system's folder tree file by file through the checked writer, reading every
// copy back.
class SystemFolderCopy
{
public:
    // The first failure, in words that name the file, or empty when all of it was copied.
    // Without override a file already in the target is kept.
    static QString copy(const QString& from, const QString& to, bool override);
};

} // namespace Nestra
