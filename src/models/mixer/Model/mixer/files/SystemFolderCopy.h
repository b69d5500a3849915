#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace Nestra {

// Copies a saved system's folder tree into a new folder, file by file through the checked
// writer, reading every copy back. The tree is walked through descriptors of its folders, each
// opened without following a link, and the copy is made relative to descriptors of its own
// folders, the copy's own folder included: nothing outside the system's folder is read, nor
// written outside the copy, whatever takes the place of a folder or file while the copy runs.
// Hidden entries are not copied, nor are symbolic links (to files or folders) below the source
// folder, those that take an entry's place during the copy (a sync tool restoring a folder)
// included: each is left out with a warning in the log, so a link never brings in what lies
// outside the folder, nor copies a folder into itself. An entry that is neither a file, a folder
// nor a link (a pipe, socket or device) fails the copy, named, whether it was there when its
// folder was listed or took a file's place later; the copy never waits on it. The source folder
// itself may be a link.
class SystemFolderCopy
{
public:
    // Called with each file's path in the source just before it is copied.
    using FileObserver = std::function<void(const QString& file)>;

    // Larger files are not a system's: they fail the copy.
    static constexpr std::uint64_t MaxFileSize = 256 * 1024 * 1024;

    // Makes the folder `to` (not there yet) and copies into it. The first failure, in words that
    // name the file, or empty when all of it was copied. A source that is not there is a failure
    // (nothing is copied from it).
    static QString copy(const QString& from, const QString& to, const FileObserver& beforeEachFile = {});
    // Copies into the folder open as the descriptor `target` (neither owned nor closed), which
    // `to` names in failures. A file already in the target fails the copy and is never replaced.
    static QString copy(const QString& from, int target, const QString& to,
                        const FileObserver& beforeEachFile = {});

    // Makes the folder `name` (not there yet) in the open folder `parent` and opens it where it
    // was made, without following a link that took its name in between: its descriptor, or -1
    // with *failure naming `path` and why.
    static int makeFolder(int parent, const QByteArray& name, const QString& path, QString* failure);
};

} // namespace Nestra
