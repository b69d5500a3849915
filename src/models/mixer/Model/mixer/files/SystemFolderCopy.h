#pragma once

#include <QString>

#include <functional>

namespace Nestra {

// Copies a saved system's folder tree into a new folder, file by file through the checked
// writer, reading every copy back. Hidden entries are not copied, nor are symbolic links (to
// files or folders) below the source folder: each is left out with a warning in the log, so a
// link never brings in what lies outside the folder, nor copies a folder into itself. The
// source folder itself may be a link.
class SystemFolderCopy
{
public:
    // Called with each file's path in the source just before it is copied.
    using FileObserver = std::function<void(const QString& file)>;

    // The first failure, in words that name the file, or empty when all of it was copied. A
    // source that is not there is a failure (nothing is copied from it); so is a file already
    // in the target, which is never replaced.
    static QString copy(const QString& from, const QString& to, const FileObserver& beforeEachFile = {});
};

} // namespace Nestra
