#include "App/DataFolderLock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Nestra {

namespace {

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

DataFolderLock::DataFolderLock(const QString& folder)
    : m_folder(folder)
{
    const QString path = folder + QLatin1Char('/') + fileName();
    // A run that finds the folder and its lock file creates nothing: the folder is made only
    // when missing, and opening an existing file changes neither it nor the folder.
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        m_error = QStringLiteral("Cannot create the data folder %1").arg(folder);
        return;
    }
    // Nothing is ever written to the lock file: it is made empty where it is missing (never in
    // place of one that is there) and opened for reading only, which is all the lock needs.
    const QByteArray name = QFile::encodeName(path);
    if (::mknod(name.constData(), S_IFREG | 0600, 0) != 0 && errno != EEXIST) {
        m_error = QStringLiteral("Cannot create %1: %2").arg(path, reason(errno));
        return;
    }
    do {
        m_descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    } while (m_descriptor < 0 && errno == EINTR);
    if (m_descriptor < 0) {
        m_error = QStringLiteral("Cannot open %1: %2").arg(path, reason(errno));
        return;
    }
    // The lock belongs to the open file description: another one of the same file, in this
    // process or any other, is refused it.
    int result = 0;
    do {
        result = ::flock(m_descriptor, LOCK_EX | LOCK_NB);
    } while (result < 0 && errno == EINTR);
    if (result == 0) {
        m_state = State::Held;
        return;
    }
    const int error = errno;
    ::close(m_descriptor);
    m_descriptor = -1;
    if (error == EWOULDBLOCK) {
        m_state = State::HeldElsewhere;
        m_error = QStringLiteral("%1 is locked by another run").arg(path);
        return;
    }
    m_error = QStringLiteral("Cannot lock %1: %2").arg(path, reason(error));
}

DataFolderLock::~DataFolderLock()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

} // namespace Nestra
