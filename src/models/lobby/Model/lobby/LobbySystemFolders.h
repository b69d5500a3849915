#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace Nestra {

// The saved systems' folders on disk, changed so that a crash at any point leaves each folder
// either whole under its system's name or recognisably this application's work in flight:
//   - a copy is written under a staging name (":copy-<pid>-<n>", a name no system can have)
//     and renamed to the copy's name only when whole;
//   - a folder taken away is first renamed aside (":removed-<pid>-<n>"), then removed.
// The next start (tidy) removes only such staging and aside folders of processes that have
// ended, and only while it alone uses the folders. A folder under a system's name is never
// removed at start: when no row of the index names it and it holds a system's files, the list
// shows it again (unlistedSystems).
class LobbySystemFolders
{
public:
    // Whether this run is known to be the folders' only user (it holds the data folder's lock).
    // Unguarded, a run on another computer or in another process-id namespace, whose process
    // this one cannot see, may still be writing what looks left over.
    enum class Use
    {
        Sole,
        Unguarded
    };

    explicit LobbySystemFolders(QString systemsFolder, Use use = Use::Sole);

    // Copies the folder `from` into the new folder `to` of the systems folder (not there yet).
    // The staging folder is made and opened relative to the systems folder's descriptor, without
    // following a link that took its name. The first failure, naming the file as it would be
    // under `to`, or empty; after a failure nothing of the copy is left.
    QString copyInto(const QString& from, const QString& to) const;
    // Renames the folder aside, then removes it through its folders' descriptors, a link (the
    // folder itself, or one that takes a sub-folder's place meanwhile) removed itself, never what
    // it leads to; false (logged) when it could not be taken away.
    bool discard(const QString& folder) const;

    // At start: removes the staging and aside folders of ended processes (none unguarded), and
    // the marks ".unlisted" that earlier versions left in system folders. The names removed.
    QStringList tidy() const;
    // The folders, by name, that hold a system's files and that `listed` does not name; hidden
    // folders and this application's staging and aside folders are not among them.
    QStringList unlistedSystems(const QSet<QString>& listed) const;

    // What a folder's files say of its system.
    struct Kind
    {
        // -1 when it holds no system's files, 0 for the loudspeaker system's file alone, else the
        // mixer model (1 to 3).
        int type = -1;
        // For a mixer system: whether its files tell the model. The files of each model hold one
        // aux master per aux bus ("auxAndMaster": 2, 4 or 8) and one aux send per bus in each
        // channel file ("ch<n>"), and no channel past the model's inputs; the smallest model
        // that holds all of them is the one. A folder that tells none of it is taken for the
        // largest model (RivoC), which holds all that any model writes, and is not told.
        bool told = true;
    };
    static Kind kindOf(const QString& folder);
    // kindOf(folder).type.
    static int systemTypeOf(const QString& folder);
    // The first of the folder's system files (in byte order) that is not a plain file, as words
    // that name it and what it is ("its file <path> is a named pipe, not a plain file"); empty
    // when each is one. A system whose files cannot all be read is not loaded.
    static QString unreadableFile(const QString& folder);

    // A folder holding a system's files that the start cannot list, with why.
    struct Unlistable
    {
        // The name as it can be shown: bytes that are not UTF-8 as \xNN.
        QString shownName;
        QString reason;
    };
    // The folders that hold a system's files but cannot be listed under their names: names that
    // are not UTF-8, or not plain names a system can have.
    QList<Unlistable> unlistableSystems() const;

    // Test support: called with a short description just before each change to the disk
    // (every copied file included), so that a test can end the process there.
    static void setStepObserver(std::function<void(const QString& step)> observer);

    // The mark earlier versions left in folders on their way into or out of the index.
    static const char* const MarkName;

private:
    QString freeName(const char* kind) const;
    static void step(const QString& what);
    // Removes the folder as discard does, without setting it aside first.
    static bool remove(const QString& folder);

    QString m_systemsFolder;
    Use m_use;
};

} // namespace Nestra
