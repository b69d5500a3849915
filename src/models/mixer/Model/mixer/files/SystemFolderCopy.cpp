#include "Model/mixer/files/SystemFolderCopy.h"

#include "Model/mixer/MixerLog.h"
#include "common/AtomicFileWriter.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Nestra {

namespace {

// A folder or file open for the copy, closed when it goes.
class Opened
{
public:
    explicit Opened(int descriptor)
        : m_descriptor(descriptor)
    {}
    ~Opened()
    {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;

    int get() const { return m_descriptor; }
    bool valid() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

QString why(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The names in the open folder, "." and ".." and hidden ones left out, in byte order.
bool namesIn(int folder, std::vector<QByteArray>* names)
{
    const int listed = ::dup(folder);
    DIR* directory = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (directory == nullptr) {
        if (listed >= 0) {
            ::close(listed);
        }
        return false;
    }
    errno = 0;
    while (const dirent* entry = ::readdir(directory)) {
        if (entry->d_name[0] != '.') {
            names->emplace_back(entry->d_name);
        }
    }
    const int error = errno;
    ::closedir(directory);
    std::sort(names->begin(), names->end());
    errno = error;
    return error == 0;
}

class TreeCopy
{
public:
    explicit TreeCopy(const SystemFolderCopy::FileObserver& beforeEachFile)
        : m_beforeEachFile(beforeEachFile)
    {}

    // Copies what the open folder `source` (at `from`) holds into the open folder `target` (at `to`).
    QString copyFolder(int source, const QString& from, int target, const QString& to) const
    {
        std::vector<QByteArray> names;
        if (!namesIn(source, &names)) {
            return QStringLiteral("Cannot read %1: %2").arg(from, why(errno));
        }
        std::vector<QByteArray> folders;
        for (const QByteArray& name : names) {
            const QString original = from + QLatin1Char('/') + QFile::decodeName(name);
            struct stat entry = {};
            if (::fstatat(source, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
                return QStringLiteral("Cannot read %1: %2").arg(original, why(errno));
            }
            if (S_ISLNK(entry.st_mode)) {
                leaveOut(source, name, original);
            } else if (S_ISDIR(entry.st_mode)) {
                folders.push_back(name);
            } else if (S_ISREG(entry.st_mode)) {
                const QString failure =
                    copyFile(source, name, original, target, to + QLatin1Char('/') + QFile::decodeName(name));
                if (!failure.isEmpty()) {
                    return failure;
                }
            }
        }
        for (const QByteArray& name : folders) {
            const QString original = from + QLatin1Char('/') + QFile::decodeName(name);
            QString failure;
            const Opened folder(openEntry(source, name, original, O_RDONLY | O_DIRECTORY, &failure));
            if (!folder.valid()) {
                if (!failure.isEmpty()) {
                    return failure;
                }
                continue;
            }
            const QString copy = to + QLatin1Char('/') + QFile::decodeName(name);
            if (::mkdirat(target, name.constData(), 0777) != 0 && errno != EEXIST) {
                return QStringLiteral("Cannot create %1: %2").arg(copy, why(errno));
            }
            const Opened made(
                ::openat(target, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!made.valid()) {
                return QStringLiteral("Cannot create %1: %2").arg(copy, why(errno));
            }
            failure = copyFolder(folder.get(), original, made.get(), copy);
            if (!failure.isEmpty()) {
                return failure;
            }
        }
        return {};
    }

private:
    // A link could lead anywhere, out of the system's folder or back into it: it is left out,
    // and so is whatever it leads to.
    static void leaveOut(int folder, const QByteArray& name, const QString& original)
    {
        QByteArray target(4096, '\0');
        const ssize_t length = ::readlinkat(folder, name.constData(), target.data(), target.size());
        target.resize(length > 0 ? static_cast<int>(length) : 0);
        qCWarning(lcMixer).noquote() << QStringLiteral("Not copying %1: it is a symbolic link to %2")
                                            .arg(original, QFile::decodeName(target));
    }

    // Opens an entry of the open folder without following a link. One that a link took the
    // place of since the listing is left out as every link is (no failure); what cannot be
    // opened otherwise is the failure.
    static int openEntry(int folder, const QByteArray& name, const QString& original, int flags,
                         QString* failure)
    {
        const int descriptor = ::openat(folder, name.constData(), flags | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor >= 0) {
            return descriptor;
        }
        const int error = errno;
        struct stat now = {};
        if (::fstatat(folder, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(now.st_mode)) {
            leaveOut(folder, name, original);
        } else {
            *failure = QStringLiteral("Cannot read %1: %2").arg(original, why(error));
        }
        return -1;
    }

    QString copyFile(int source, const QByteArray& name, const QString& original, int target,
                     const QString& copy) const
    {
        struct stat there = {};
        if (::fstatat(target, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
            return QStringLiteral("Cannot save %1: it is there already").arg(copy);
        }
        if (m_beforeEachFile) {
            m_beforeEachFile(original);
        }
        // Not waiting on a pipe that took the file's place either.
        QString failure;
        const Opened file(openEntry(source, name, original, O_RDONLY | O_NONBLOCK, &failure));
        if (!file.valid()) {
            return failure;
        }
        struct stat opened = {};
        if (::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
            return QStringLiteral("Cannot read %1: it is not a plain file").arg(original);
        }
        QFile in;
        if (!in.open(file.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
            return QStringLiteral("Cannot read %1: %2").arg(original, in.errorString());
        }
        const QByteArray bytes = in.readAll();
        if (in.error() != QFileDevice::NoError || bytes.size() != in.size()) {
            return QStringLiteral("Cannot read %1: %2").arg(original, in.errorString());
        }
        Ombrel::AtomicFileWriter writer(target, name.toStdString(), QFile::encodeName(copy).toStdString(),
                                        Ombrel::AtomicFileWriter::Access::Shared);
        if (!writer.open() || !writer.write(bytes.constData(), static_cast<std::size_t>(bytes.size())) ||
            !writer.commit()) {
            return QString::fromLocal8Bit(writer.errorString().c_str());
        }
        // Trusted only once it reads back as written.
        const Opened written(::openat(target, name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        QFile back;
        if (!written.valid() ||
            !back.open(written.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle) ||
            back.readAll() != bytes) {
            return QStringLiteral("Cannot save %1: it does not read back as written").arg(copy);
        }
        return {};
    }

    const SystemFolderCopy::FileObserver& m_beforeEachFile;
};

} // namespace

QString SystemFolderCopy::copy(const QString& from, const QString& to, const FileObserver& beforeEachFile)
{
    // The system's folder itself may be reached through a link; nothing below it is.
    const Opened source(::open(QFile::encodeName(from).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!source.valid()) {
        const int error = errno;
        return error == ENOENT ? QStringLiteral("Cannot read %1: it is missing").arg(from)
                               : QStringLiteral("Cannot read %1: %2").arg(from, why(error));
    }
    if (!QDir().mkpath(to)) {
        return QStringLiteral("Cannot create %1: %2").arg(to, why(errno));
    }
    const Opened target(::open(QFile::encodeName(to).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!target.valid()) {
        return QStringLiteral("Cannot create %1: %2").arg(to, why(errno));
    }
    return TreeCopy(beforeEachFile).copyFolder(source.get(), from, target.get(), to);
}

} // namespace Nestra
