#include "App/DataFolderLock.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Nestra {

namespace {

Q_LOGGING_CATEGORY(lcDataFolder, "ombrel.datafolder")

// The folder as a start finds it (it may be reached through a link, as a home folder may), and
// the lock file in it, never through a link. Opening an existing file this way changes nothing.
constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr int FileFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC;

enum class Outcome
{
    Held,
    HeldElsewhere,
    Failed
};

// One try at one of the locks: its descriptor when held, else the step that failed and why.
struct Attempt
{
    Outcome outcome = Outcome::Failed;
    int descriptor = -1;
    const char* step = "open";
    int error = 0;
};

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

template <typename Call>
int retried(Call call)
{
    int result = 0;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

// What is under the path now, looked at as it is opened.
bool look(const QByteArray& path, int flags, struct stat* found)
{
    return ((flags & O_NOFOLLOW) != 0 ? ::lstat(path.constData(), found) : ::stat(path.constData(), found)) ==
           0;
}

// Whether the path still names the object open as the descriptor, and that object is still in
// a folder: a lock on anything else guards nothing another start can find.
bool names(const QByteArray& path, int flags, int descriptor)
{
    struct stat open = {};
    struct stat found = {};
    return ::fstat(descriptor, &open) == 0 && open.st_nlink > 0 && look(path, flags, &found) &&
           found.st_dev == open.st_dev && found.st_ino == open.st_ino;
}

// Opens the path and takes its lock without waiting. What was removed or replaced between the
// open and the lock is opened again, a few times.
Attempt lock(const QByteArray& path, int flags)
{
    for (int tries = 0; tries < 8; ++tries) {
        Attempt attempt;
        attempt.descriptor = retried([&] { return ::open(path.constData(), flags, 0600); });
        if (attempt.descriptor < 0) {
            attempt.error = errno;
            return attempt;
        }
        // The lock belongs to the open file description: another one of the same file or
        // folder, in this process or any other, is refused it.
        const int result = retried([&] { return ::flock(attempt.descriptor, LOCK_EX | LOCK_NB); });
        if (result != 0) {
            attempt.error = errno;
            attempt.step = "lock";
            ::close(attempt.descriptor);
            attempt.descriptor = -1;
            attempt.outcome = attempt.error == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Failed;
            return attempt;
        }
        if (names(path, flags, attempt.descriptor)) {
            attempt.outcome = Outcome::Held;
            return attempt;
        }
        ::close(attempt.descriptor);
    }
    Attempt replaced;
    replaced.step = "lock";
    replaced.error = ESTALE;
    return replaced;
}

QString failure(const Attempt& attempt, const QString& path)
{
    return QStringLiteral("cannot %1 %2: %3").arg(QLatin1String(attempt.step), path, reason(attempt.error));
}

} // namespace

DataFolderLock::DataFolderLock(const QString& folder)
    : m_folder(folder)
{
    // A run that finds the folder and its lock file creates nothing: the folder is made only
    // when missing, and opening the file that is there changes neither it nor the folder.
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        m_error = QStringLiteral("Cannot create the data folder %1").arg(folder);
        return;
    }
    const Attempt onFolder = lock(QFile::encodeName(folder), FolderFlags);
    m_folderHold.descriptor = onFolder.descriptor;
    if (onFolder.outcome == Outcome::HeldElsewhere) {
        m_state = State::HeldElsewhere;
        m_error = QStringLiteral("%1 is locked by another run").arg(folder);
        return;
    }
    const Attempt onFile = lock(QFile::encodeName(filePath()), FileFlags);
    m_fileHold.descriptor = onFile.descriptor;
    if (onFile.outcome == Outcome::HeldElsewhere) {
        release(m_folderHold);
        m_state = State::HeldElsewhere;
        m_error = QStringLiteral("%1 is locked by another run").arg(filePath());
        return;
    }
    if (onFolder.outcome == Outcome::Held || onFile.outcome == Outcome::Held) {
        m_state = State::Held;
        // What could not be locked from the start (another user's lock file, a folder on a file
        // system that locks none) is tried again, and told, only once it changed.
        if (onFolder.outcome == Outcome::Failed) {
            refuse(m_folderHold, folder, FolderFlags);
        }
        if (onFile.outcome == Outcome::Failed) {
            refuse(m_fileHold, filePath(), FileFlags);
        }
        return;
    }
    m_error = failure(onFolder, folder) + QStringLiteral("; ") + failure(onFile, filePath());
    m_error[0] = m_error.at(0).toUpper();
}

DataFolderLock::~DataFolderLock()
{
    release(m_folderHold);
    release(m_fileHold);
}

void DataFolderLock::release(Hold& hold)
{
    if (hold.descriptor >= 0) {
        ::close(hold.descriptor);
        hold.descriptor = -1;
    }
}

QString DataFolderLock::filePath() const
{
    return m_folder + QLatin1Char('/') + fileName();
}

void DataFolderLock::recheck()
{
    if (m_state != State::Held) {
        return;
    }
    // A folder taken away takes the lock file with it: the folder first.
    if (!QDir(m_folder).exists()) {
        QDir().mkpath(m_folder);
    }
    QStringList failures;
    for (const QString& failed :
         {renew(m_folderHold, m_folder, FolderFlags), renew(m_fileHold, filePath(), FileFlags)}) {
        if (!failed.isEmpty()) {
            failures << failed;
        }
    }
    if (failures.isEmpty()) {
        return;
    }
    const QString through = findableThrough();
    const QString outcome =
        through.isEmpty()
            ? QStringLiteral("this run now holds no lock another start can find, and one may use the "
                             "data folder at the same time")
            : QStringLiteral("another start still finds this run through the lock on %1").arg(through);
    for (const QString& failed : failures) {
        qCWarning(lcDataFolder).noquote() << failed + QStringLiteral("; ") + outcome;
    }
}

QString DataFolderLock::renew(Hold& hold, const QString& path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    if (hold.descriptor >= 0 && names(name, flags, hold.descriptor)) {
        return QString();
    }
    struct stat found = {};
    if (hold.refused && look(name, flags, &found) &&
        hold.refusedIdentity == Identity{found.st_dev, found.st_ino}) {
        return QString();
    }
    const Attempt attempt = lock(name, flags);
    if (attempt.outcome == Outcome::Held) {
        if (hold.descriptor >= 0) {
            qCInfo(lcDataFolder).noquote()
                << QStringLiteral("%1 was removed or replaced; locked again").arg(path);
        }
        release(hold);
        hold = Hold();
        hold.descriptor = attempt.descriptor;
        return QString();
    }
    if (!refuse(hold, path, flags)) {
        return QString();
    }
    if (attempt.outcome == Outcome::HeldElsewhere) {
        qCWarning(lcDataFolder).noquote()
            << QStringLiteral("%1 was removed or replaced and another run locked the new one: it may use the "
                              "data folder at the same time")
                   .arg(path);
        return QString();
    }
    return QStringLiteral("%1 was removed or replaced and cannot be locked again: cannot %2 it: %3")
        .arg(path, QLatin1String(attempt.step), reason(attempt.error));
}

bool DataFolderLock::refuse(Hold& hold, const QString& path, int flags)
{
    struct stat found = {};
    const Identity there =
        look(QFile::encodeName(path), flags, &found) ? Identity{found.st_dev, found.st_ino} : Identity{};
    const bool told = hold.refused && hold.refusedIdentity == there;
    hold.refused = true;
    hold.refusedIdentity = there;
    return !told;
}

QString DataFolderLock::findableThrough() const
{
    const struct
    {
        const Hold& hold;
        QString path;
        int flags;
    } holds[] = {{m_folderHold, m_folder, FolderFlags}, {m_fileHold, filePath(), FileFlags}};
    for (const auto& held : holds) {
        if (held.hold.descriptor >= 0 &&
            names(QFile::encodeName(held.path), held.flags, held.hold.descriptor)) {
            return held.path;
        }
    }
    return QString();
}

} // namespace Nestra
