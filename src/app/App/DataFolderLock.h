#pragma once

#include <QString>

#include <sys/types.h>

namespace Nestra {

// Makes one run of the application at a time the user of a data folder, through two of the
// kernel's locks, each held through a descriptor kept open for the object's life:
//   - the folder's own lock, on a descriptor of the folder: it holds whoever made the files in
//     it, and whatever is deleted there;
//   - the lock on the file "ombrel.lock" in the folder, open for reading and writing (a network
//     file system may lock only a file open for writing, and no folder at all): there it is the
//     one that holds, also between computers sharing the folder.
// A start takes each that it can; another run holding either refuses it. Both end with the
// process however it ends, so nothing a crashed or killed run left holds anything, and no
// process id is compared (which a run in another process-id namespace, or on another computer,
// sees differently). The lock file is made where missing (never in place of one that is there,
// never through a link) and never written or removed: removing it would let a third run lock a
// new file while a second still holds the old one. Both descriptors are closed on exec, so no
// program the run starts keeps the folder locked.
class DataFolderLock
{
public:
    enum class State
    {
        Held,          // this run owns the folder until the object goes
        HeldElsewhere, // another run owns it; nothing in the folder was created or changed
        Failed         // neither lock could be taken (error()): another run may use the folder
    };

    // Creates the folder when it is missing, then the lock file, and tries each lock once,
    // without waiting.
    explicit DataFolderLock(const QString& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return m_state; }
    const QString& folder() const { return m_folder; }
    // Why the lock is not held, naming the folder or file and the reason; empty while held.
    const QString& error() const { return m_error; }

    // While held: makes sure the folder and its lock file are still the ones locked. One that was
    // removed or replaced (a clean-up tool, a user tidying the folder) is made again and locked,
    // so that a later start finds this run; a lock file that could not be opened at first is
    // tried again once it changed. The log tells, once for each change, what another run took
    // meanwhile and what took a lock's place that cannot be locked (a link, a folder), and then
    // whether another start still finds this run.
    void recheck();

    static QString fileName() { return QStringLiteral("ombrel.lock"); }

private:
    // What is under a path: a file system's object, or nothing (both zero).
    struct Identity
    {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const Identity& other) const
        {
            return device == other.device && inode == other.inode;
        }
    };

    // One of the two locks: its descriptor (-1 while never held), and what was last found under
    // its path that could not be locked, so that an object there is tried and told once, and a
    // path that stays empty is told once.
    struct Hold
    {
        int descriptor = -1;
        bool refused = false;
        Identity refusedIdentity;
    };

    QString filePath() const;
    // Tries the lock again where its path no longer names what it holds; returns what to tell of
    // a new failure (empty when there is none, or it was told before).
    QString renew(Hold& hold, const QString& path, int flags);
    // Notes what is under the path as refused; returns whether it was not so noted before.
    static bool refuse(Hold& hold, const QString& path, int flags);
    // Whether a start elsewhere finds this run: the path locked through which it does, or empty.
    QString findableThrough() const;
    static void release(Hold& hold);

    QString m_folder;
    State m_state = State::Failed;
    QString m_error;
    Hold m_folderHold;
    Hold m_fileHold;
};

} // namespace Nestra
