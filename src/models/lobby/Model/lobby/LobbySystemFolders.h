#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace Nestra {

// The saved systems' folders on disk, changed so that a crash at any point leaves each folder
// either whole under its system's name or recognisably a leftover of this application:
//   - a copy is written under a staging name (":copy-<pid>-<n>", a name no system can have)
//     and renamed to the copy's name only when whole;
//   - a folder that is not, or no longer, in the index carries the mark ".unlisted" from
//     before the index changes until after it did;
//   - a folder taken away is first renamed aside (":removed-<pid>-<n>"), then removed.
// The next start (tidy) removes the staging and aside folders of processes that have ended and
// the marked folders the index does not name. A folder without the mark that the index does
// not name is never removed: it may be a system's whose index could not be written, or one
// put there by hand.
class LobbySystemFolders
{
public:
    explicit LobbySystemFolders(QString systemsFolder);

    // Copies the folder `from` into the new folder `to` (not there yet), marked: the caller
    // lists it, stores the index, then unmarks it. The first failure, naming the file as it
    // would be under `to`, or empty; after a failure nothing of the copy is left.
    QString copyInto(const QString& from, const QString& to) const;
    // Marks a folder as leaving the index (or not yet in it); the checked writer's words when
    // the mark could not be written, or empty.
    QString mark(const QString& folder) const;
    void unmark(const QString& folder) const;
    // Renames the folder aside, then removes it; false (logged) when it could not be taken away.
    bool discard(const QString& folder) const;

    // At start, with the folder names the index lists (listKnown: the index was read): removes
    // the leftovers described above and unmarks the listed folders. The names removed.
    QStringList tidy(const QSet<QString>& listed, bool listKnown) const;

    // Test support: called with a short description just before each change to the disk
    // (every copied file included), so that a test can end the process there.
    static void setStepObserver(std::function<void(const QString& step)> observer);

    static const char* const MarkName;

private:
    QString freeName(const char* kind) const;
    static void step(const QString& what);

    QString m_systemsFolder;
};

} // namespace Nestra
