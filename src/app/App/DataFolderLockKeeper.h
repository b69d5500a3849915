#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace Nestra {

class DataFolderLock;

// Keeps a held data-folder lock findable for the whole run: whenever the folder's entries change
// (seen at once where the system reports it) and at a steady interval (for what it does not
// report, such as a change made from another computer sharing the folder), the lock is
// rechecked, and a lock file that was removed or replaced is made and locked again. Does nothing
// for a lock that is not held.
class DataFolderLockKeeper : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultIntervalMs = 2000;

    explicit DataFolderLockKeeper(DataFolderLock& lock, int intervalMs = DefaultIntervalMs,
                                  QObject* parent = nullptr);

private:
    void recheck();

    DataFolderLock& m_lock;
    QFileSystemWatcher m_watcher;
    QTimer m_timer;
};

} // namespace Nestra
