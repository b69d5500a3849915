#include "Model/mixer/files/SystemFolderCopy.h"

#include "Model/mixer/MixerLog.h"
#include "common/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Nestra {

QString SystemFolderCopy::copy(const QString& from, const QString& to, const FileObserver& beforeEachFile)
{
    const QDir source(from);
    if (!source.exists()) {
        return QStringLiteral("Cannot read %1: it is missing").arg(from);
    }
    if (!source.isReadable()) {
        return QStringLiteral("Cannot read %1").arg(from);
    }
    // A link could lead anywhere, out of the system's folder or back into it: it is left out,
    // and so is whatever it leads to. Broken links are listed as system entries.
    for (const QFileInfo& link :
         source.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (link.isSymLink()) {
            qCWarning(lcMixer).noquote() << QStringLiteral("Not copying %1: it is a symbolic link to %2")
                                                .arg(link.filePath(), link.symLinkTarget());
        }
    }
    const QStringList folders = source.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    const QStringList files = source.entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    if (!QDir().mkpath(to)) {
        const int error = errno;
        return QStringLiteral("Cannot create %1: %2").arg(to, QString::fromLocal8Bit(std::strerror(error)));
    }
    for (const QString& name : files) {
        const QString original = from + QLatin1Char('/') + name;
        const QString target = to + QLatin1Char('/') + name;
        if (QFileInfo::exists(target)) {
            return QStringLiteral("Cannot save %1: it is there already").arg(target);
        }
        if (beforeEachFile) {
            beforeEachFile(original);
        }
        // Not through a link that took the file's place since the listing either.
        const int descriptor =
            ::open(QFile::encodeName(original).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) {
            const int error = errno;
            return QStringLiteral("Cannot read %1: %2")
                .arg(original, QString::fromLocal8Bit(std::strerror(error)));
        }
        QFile in;
        if (!in.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(descriptor);
            return QStringLiteral("Cannot read %1: %2").arg(original, in.errorString());
        }
        const QByteArray bytes = in.readAll();
        if (in.error() != QFileDevice::NoError || bytes.size() != in.size()) {
            return QStringLiteral("Cannot read %1: %2").arg(original, in.errorString());
        }
        std::string error;
        if (!Ombrel::AtomicFileWriter::writeFile(QFile::encodeName(target).toStdString(), bytes.toStdString(),
                                                 Ombrel::AtomicFileWriter::Access::Shared, &error)) {
            return QString::fromLocal8Bit(error.c_str());
        }
        // Trusted only once it reads back as written.
        QFile back(target);
        if (!back.open(QIODevice::ReadOnly) || back.readAll() != bytes) {
            return QStringLiteral("Cannot save %1: it does not read back as written").arg(target);
        }
    }
    for (const QString& name : folders) {
        const QString failure =
            copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name, beforeEachFile);
        if (!failure.isEmpty()) {
            return failure;
        }
    }
    return {};
}

} // namespace Nestra
