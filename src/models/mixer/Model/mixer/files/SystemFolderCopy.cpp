/*
 * Copies a folder tree by walking it through open descriptors, so each name is looked up in a
 * folder already held and not by a path that could change underneath. The path overload of copy
 * makes the target folder through makeFolder and hands its descriptor to the other overload, which
 * opens the source and starts TreeCopy. Failures travel up as texts: an empty QString means
 * success, and the first text that is not empty ends the walk. A link is no failure; it is logged
 * and passed over. What was copied before a failure stays in the target.
 */
#include "Model/mixer/files/SystemFolderCopy.h"

#include "Model/mixer/MixerLog.h"
#include "common/AtomicFileWriter.h"
#include "common/Descriptor.h"
#include "common/FolderNames.h"
#include "common/PlainFileReader.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Nestra {

namespace {

QString why(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The names in the open folder, "." and ".." and hidden ones left out, in byte order.
bool namesIn(int folder, std::vector<QByteArray>* names)
{
    std::vector<std::string> listed;
    if (!Ombrel::FolderNames::of(folder, &listed)) {
        return false;
    }
    for (const std::string& name : listed) {
        if (name.front() != '.') {
            names->emplace_back(name.c_str(), int(name.size()));
        }
    }
    // Listing order depends on the file system; sorting makes the copy order, and so which failure
    // comes first, the same on each run over the same tree.
    std::sort(names->begin(), names->end());
    return true;
}

// Why an entry that is not a plain file fails the copy: one rule whether it was there when the
// folder was listed or took a file's place later.
QString notPlain(const QString& original, unsigned mode)
{
    return QStringLiteral("Cannot read %1: %2")
        .arg(original, QString::fromStdString(Ombrel::PlainFileReader::notPlainReason(mode)));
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
        // Sub-folders wait until the plain files of this level are done. With "a" (a folder),
        // "b.json" and ".cache", the hidden entry is left out of the names, b.json is copied
        // first, and then "a" is entered.
        std::vector<QByteArray> folders;
        for (const QByteArray& name : names) {
            const QString original = from + QLatin1Char('/') + QFile::decodeName(name);
            struct stat entry = {};
            // Without AT_SYMLINK_NOFOLLOW a link would report the type of what it leads to, and
            // the S_ISLNK branch could not be taken. An entry removed since the listing fails here
            // and ends the copy.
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
            } else {
                // A pipe, socket or device holds no settings a copy could take.
                return notPlain(original, entry.st_mode);
            }
        }
        for (const QByteArray& name : folders) {
            const QString original = from + QLatin1Char('/') + QFile::decodeName(name);
            QString failure;
            const Ombrel::Descriptor folder(
                openEntry(source, name, original, O_RDONLY | O_DIRECTORY, &failure));
            // openEntry gives no descriptor in two cases: with a text, which ends the copy, or
            // without one, when a link took the folder's place and was left out.
            if (!folder.valid()) {
                if (!failure.isEmpty()) {
                    return failure;
                }
                continue;
            }
            const QString copy = to + QLatin1Char('/') + QFile::decodeName(name);
            // A sub-folder already in the target is accepted and filled, unlike a file, which
            // copyFile refuses. A link or file under this name passes the EEXIST test but is
            // refused by the openat below, through O_NOFOLLOW and O_DIRECTORY.
            if (::mkdirat(target, name.constData(), 0777) != 0 && errno != EEXIST) {
                return QStringLiteral("Cannot create %1: %2").arg(copy, why(errno));
            }
            const Ombrel::Descriptor made(
                ::openat(target, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!made.valid()) {
                return QStringLiteral("Cannot create %1: %2").arg(copy, why(errno));
            }
            // Both descriptors of this level stay open while the levels below are copied, so a
            // deep tree holds two per level.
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
        // readlinkat adds no terminating zero and returns the length, or -1 on failure. The array
        // is cut to that length, and to nothing on failure, so the warning then shows an empty
        // target.
        const ssize_t length = ::readlinkat(folder, name.constData(), target.data(), target.size());
        target.resize(length > 0 ? static_cast<int>(length) : 0);
        qCWarning(lcMixer).noquote() << QStringLiteral("Not copying %1: it is a symbolic link to %2")
                                            .arg(original, QFile::decodeName(target));
    }

    // Opens a sub-folder of the open folder without following a link. One that a link took the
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
        // Checked before the observer runs and before anything is read. A link counts as present
        // even when it leads nowhere, since it is not followed.
        if (::fstatat(target, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
            return QStringLiteral("Cannot save %1: it is there already").arg(copy);
        }
        if (m_beforeEachFile) {
            m_beforeEachFile(original);
        }
        // Not waiting on a pipe that took the file's place either.
        const Ombrel::PlainFileReader::Result read =
            Ombrel::PlainFileReader::readAt(source, name.toStdString(), SystemFolderCopy::MaxFileSize);
        // The status alone does not tell a link from a pipe, so the type is asked again: a link is
        // left out with an empty result, as success, and anything else fails by its kind. If this
        // stat fails too, the status is still not Ok and the last check on it below returns the
        // reader's reason.
        if (read.status == Ombrel::PlainFileReader::Status::NotPlain) {
            struct stat now = {};
            if (::fstatat(source, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0) {
                if (S_ISLNK(now.st_mode)) {
                    leaveOut(source, name, original);
                    return {};
                }
                return notPlain(original, now.st_mode);
            }
        }
        if (read.status == Ombrel::PlainFileReader::Status::Missing) {
            return QStringLiteral("Cannot read %1: it is missing").arg(original);
        }
        if (read.status != Ombrel::PlainFileReader::Status::Ok) {
            return QStringLiteral("Cannot read %1: %2")
                .arg(original, QString::fromLocal8Bit(read.reason.c_str()));
        }
        Ombrel::AtomicFileWriter writer(target, name.toStdString(), QFile::encodeName(copy).toStdString(),
                                        Ombrel::AtomicFileWriter::Access::Shared);
        if (!writer.open() || !writer.write(read.bytes.data(), read.bytes.size()) || !writer.commit()) {
            return QString::fromLocal8Bit(writer.errorString().c_str());
        }
        // Trusted only once it reads back as written.
        const Ombrel::PlainFileReader::Result back =
            Ombrel::PlainFileReader::readAt(target, name.toStdString(), SystemFolderCopy::MaxFileSize);
        if (back.status != Ombrel::PlainFileReader::Status::Ok || back.bytes != read.bytes) {
            return QStringLiteral("Cannot save %1: it does not read back as written").arg(copy);
        }
        return {};
    }

    // A reference, so the observer must outlive this object. It does in copy(), where the TreeCopy
    // is a temporary that ends with the return statement.
    const SystemFolderCopy::FileObserver& m_beforeEachFile;
};

} // namespace

// Splits the path into its parent, which must exist, and its last part: "/systems/Live" is made as
// "Live" inside "/systems". A trailing slash leaves fileName() empty, and mkdirat then fails.
QString SystemFolderCopy::copy(const QString& from, const QString& to, const FileObserver& beforeEachFile)
{
    const QFileInfo made(to);
    const Ombrel::Descriptor parent(
        ::open(QFile::encodeName(made.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.valid()) {
        return QStringLiteral("Cannot create %1: %2").arg(to, why(errno));
    }
    QString failure;
    const Ombrel::Descriptor target(
        makeFolder(parent.get(), QFile::encodeName(made.fileName()), to, &failure));
    if (!target.valid()) {
        return failure;
    }
    return copy(from, target.get(), to, beforeEachFile);
}

int SystemFolderCopy::makeFolder(int parent, const QByteArray& name, const QString& path, QString* failure)
{
    // mkdirat creates the folder or fails, with no separate test for existence first, so success
    // proves that this call made it.
    if (::mkdirat(parent, name.constData(), 0777) != 0) {
        *failure = errno == EEXIST ? QStringLiteral("Cannot create %1: it is there already").arg(path)
                                   : QStringLiteral("Cannot create %1: %2").arg(path, why(errno));
        return -1;
    }
    // Opened where it was made, whatever took its name since.
    const int folder = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder >= 0) {
        return folder;
    }
    // The fstatat below may change errno, and why() needs the one from openat. The kind is named
    // only when something other than a folder now holds the name.
    const int error = errno;
    struct stat now = {};
    *failure = ::fstatat(parent, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(now.st_mode)
                   ? QStringLiteral("Cannot create %1: %2 took its place")
                         .arg(path, QString::fromStdString(Ombrel::PlainFileReader::kindOf(now.st_mode)))
                   : QStringLiteral("Cannot create %1: %2").arg(path, why(error));
    return -1;
}

QString SystemFolderCopy::copy(const QString& from, int target, const QString& to,
                               const FileObserver& beforeEachFile)
{
    // The system's folder itself may be reached through a link; nothing below it is.
    const Ombrel::Descriptor source(
        ::open(QFile::encodeName(from).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!source.valid()) {
        const int error = errno;
        return error == ENOENT ? QStringLiteral("Cannot read %1: it is missing").arg(from)
                               : QStringLiteral("Cannot read %1: %2").arg(from, why(error));
    }
    return TreeCopy(beforeEachFile).copyFolder(source.get(), from, target, to);
}

} // namespace Nestra
