/*
 * Ties two triggers, the folder watcher and, on a shared file system, a timer, to one recheck()
 * that hands the work to the lock and then makes sure the folder is still watched, since
 * QFileSystemWatcher drops a directory that was deleted.
 */
#include "App/DataFolderLockKeeper.h"

#include "App/DataFolderLock.h"

#include <QLoggingCategory>

namespace Nestra {

namespace {

Q_LOGGING_CATEGORY(lcDataFolder, "ombrel.datafolder")

} // namespace

// The lock must outlive the keeper, which holds only a reference to it. Its state is read once,
// here: a lock that becomes held later is not watched.
DataFolderLockKeeper::DataFolderLockKeeper(DataFolderLock& lock, FileSystemKind kind, int intervalMs,
                                           QObject* parent)
    : QObject(parent)
    , m_lock(lock)
{
    if (m_lock.state() != DataFolderLock::State::Held) {
        return;
    }
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DataFolderLockKeeper::recheck);
    m_watcher.addPath(m_lock.folder());
    if (kind == FileSystemKind::Shared) {
        qCInfo(lcDataFolder).noquote()
            << QStringLiteral(
                   "The data folder %1 is on a shared file system: its lock is also looked at every "
                   "%2 ms, for changes made from another computer")
                   .arg(m_lock.folder())
                   .arg(intervalMs);
        connect(&m_poll, &QTimer::timeout, this, &DataFolderLockKeeper::recheck);
        m_poll.start(intervalMs);
    }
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
