#pragma once

#include <QString>

namespace Nestra {

// Makes one run of the application at a time the user of a data folder. The lock is the
// kernel's, on the file "ombrel.lock" in the folder, held through a descriptor kept open for
// the object's life: it ends with the process however the process ends, so a lock file left
// by a run that crashed or was killed holds nothing, and no process id is compared (which a
// run in another process-id namespace would see differently). The file stays, empty and never
// written: removing it would let a third run lock a new file while a second still holds the
// old one. The descriptor is read-only and closed on exec, so no program the run starts keeps
// the folder locked.
class DataFolderLock
{
public:
    enum class State
    {
        Held,          // this run owns the folder until the object goes
        HeldElsewhere, // another run owns it; nothing in the folder was created or changed
        Failed         // the folder or its lock file could not be opened or locked (error())
    };

    // Creates the folder when it is missing, then the lock file, and tries the lock once,
    // without waiting.
    explicit DataFolderLock(const QString& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return m_state; }
    const QString& folder() const { return m_folder; }
    // Why the lock is not held, naming the file and the reason; empty while held.
    const QString& error() const { return m_error; }

    static QString fileName() { return QStringLiteral("ombrel.lock"); }

private:
    QString m_folder;
    State m_state = State::Failed;
    QString m_error;
    int m_descriptor = -1;
};

} // namespace Nestra
