#include "App/DataFolderLock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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
    const QByteArray name = QFile::encodeName(path);
    do {
        m_descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    } while (m_descriptor < 0 && errno == EINTR);
    if (m_descriptor < 0) {
        m_error = QStringLiteral("Cannot open %1: %2").arg(path, reason(errno));
        return;
    }
    // An open file description's lock: every descriptor of the process shares it, and another
    // description of the same file, in this process or any other, is refused.
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    whole.l_start = 0;
    whole.l_len = 0;
    int result = 0;
    do {
        result = ::fcntl(m_descriptor, F_OFD_SETLK, &whole);
    } while (result < 0 && errno == EINTR);
    if (result == 0) {
        m_state = State::Held;
        return;
    }
    const int error = errno;
    ::close(m_descriptor);
    m_descriptor = -1;
    if (error == EAGAIN || error == EACCES) {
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
