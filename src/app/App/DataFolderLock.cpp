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
        ::close(m_folderHold.descriptor);
        m_folderHold.descriptor = -1;
        m_state = State::HeldElsewhere;
        m_error = QStringLiteral("%1 is locked by another run").arg(filePath());
        return;
    }
    if (onFolder.outcome == Outcome::Held || onFile.outcome == Outcome::Held) {
        m_state = State::Held;
        return;
    }
    m_error = failure(onFolder, folder) + QStringLiteral("; ") + failure(onFile, filePath());
    m_error[0] = m_error.at(0).toUpper();
}

DataFolderLock::~DataFolderLock()
{
    for (const Hold* hold : {&m_folderHold, &m_fileHold}) {
        if (hold->descriptor >= 0) {
            ::close(hold->descriptor);
        }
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
    renew(m_folderHold, m_folder, FolderFlags);
    renew(m_fileHold, filePath(), FileFlags);
}

void DataFolderLock::renew(Hold& hold, const QString& path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    if (hold.descriptor >= 0 && names(name, flags, hold.descriptor)) {
        return;
    }
    struct stat found = {};
    if (look(name, flags, &found) && found.st_dev == hold.refusedDevice &&
        found.st_ino == hold.refusedInode) {
        return;
    }
    const Attempt attempt = lock(name, flags);
    if (attempt.outcome == Outcome::Held) {
        if (hold.descriptor >= 0) {
            ::close(hold.descriptor);
            qCInfo(lcDataFolder).noquote()
                << QStringLiteral("%1 was removed or replaced; locked again").arg(path);
        }
        hold = Hold{attempt.descriptor};
        return;
    }
    if (look(name, flags, &found)) {
        hold.refusedDevice = found.st_dev;
        hold.refusedInode = found.st_ino;
    }
    if (attempt.outcome == Outcome::HeldElsewhere) {
        qCWarning(lcDataFolder).noquote()
            << QStringLiteral("%1 was removed or replaced and another run locked the new one: it may use the "
                              "data folder at the same time")
                   .arg(path);
    }
}

} // namespace Nestra
