#include "App/DataFolderLockKeeper.h"

#include "App/DataFolderLock.h"

namespace Nestra {

DataFolderLockKeeper::DataFolderLockKeeper(DataFolderLock& lock, int intervalMs, QObject* parent)
    : QObject(parent)
    , m_lock(lock)
{
    if (m_lock.state() != DataFolderLock::State::Held) {
        return;
    }
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DataFolderLockKeeper::recheck);
    connect(&m_timer, &QTimer::timeout, this, &DataFolderLockKeeper::recheck);
    m_watcher.addPath(m_lock.folder());
    m_timer.start(intervalMs);
}

void DataFolderLockKeeper::recheck()
{
    m_lock.recheck();
    // A folder that was taken away and made again is watched anew.
    if (m_watcher.directories().isEmpty()) {
        m_watcher.addPath(m_lock.folder());
    }
}

} // namespace Nestra
