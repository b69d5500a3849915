#pragma once

#include <QString>

namespace Nestra {

// Where a folder's file system keeps its files: on this computer, which reports every change
// made there to a watcher (inotify), or where other computers change them too (a network or
// cluster file system), whose changes made elsewhere raise no event here.
enum class FileSystemKind
{
    Local,
    Shared
};

// The kind of the file system that holds the path, by its type (statfs). A FUSE file system
// counts as shared, as it often stands for a remote one; so does a path that cannot be looked
// at, which tells nothing.
FileSystemKind fileSystemKindOf(const QString& path);

} // namespace Nestra
