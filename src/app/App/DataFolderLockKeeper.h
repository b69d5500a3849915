#pragma once

#include "App/FileSystemKind.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace Nestra {

class DataFolderLock;

// Keeps a held data-folder lock findable for the whole run: whenever the folder's entries change
// (seen at once where the system reports it) the lock is rechecked, and a lock file that was
// removed or replaced is made and locked again. On a shared file system, where a change made
// from another computer raises no event here, the folder is also looked at a steady interval;
// on this computer's own disk the watcher alone sees every change, and nothing wakes the run
// while it is idle. Does nothing for a lock that is not held.
class DataFolderLockKeeper : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultIntervalMs = 2000;

    // kind: of the file system that holds the folder (fileSystemKindOf).
    DataFolderLockKeeper(DataFolderLock& lock, FileSystemKind kind, int intervalMs = DefaultIntervalMs,
                         QObject* parent = nullptr);

private:
    void recheck();

    DataFolderLock& m_lock;
    QFileSystemWatcher m_watcher;
    // The interval's looks, running only on a shared file system.
    QTimer m_poll{this};
};

} // namespace Nestra
