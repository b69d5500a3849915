#include "Model/lobby/LobbySystemFolders.h"

#include "Model/lobby/LobbyLog.h"
#include "Model/mixer/files/SystemFolderCopy.h"
#include "common/AtomicFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <utility>

#include <unistd.h>

namespace Nestra {

const char* const LobbySystemFolders::MarkName = ".unlisted";

namespace {

const char* const StagingKind = "copy";
const char* const AsideKind = "removed";

std::function<void(const QString&)>& observer()
{
    static std::function<void(const QString&)> stepObserver;
    return stepObserver;
}

// A process other than this one that is still running.
bool runningElsewhere(qint64 pid)
{
    if (pid <= 0 || pid == QCoreApplication::applicationPid()) {
        return false;
    }
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

LobbySystemFolders::LobbySystemFolders(QString systemsFolder)
    : m_systemsFolder(std::move(systemsFolder))
{}

void LobbySystemFolders::setStepObserver(std::function<void(const QString& step)> stepObserver)
{
    observer() = std::move(stepObserver);
}

void LobbySystemFolders::step(const QString& what)
{
    if (observer()) {
        observer()(what);
    }
}

QString LobbySystemFolders::freeName(const char* kind) const
{
    const QString prefix =
        QStringLiteral(":%1-%2-").arg(QLatin1String(kind)).arg(QCoreApplication::applicationPid());
    for (int n = 1;; ++n) {
        const QString path = m_systemsFolder + QLatin1Char('/') + prefix + QString::number(n);
        if (!QFileInfo::exists(path)) {
            return path;
        }
    }
}

QString LobbySystemFolders::mark(const QString& folder) const
{
    step(QStringLiteral("mark %1").arg(QFileInfo(folder).fileName()));
    std::string error;
    if (!Ombrel::AtomicFileWriter::writeFile(
            QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(MarkName)).toStdString(),
            std::string(), Ombrel::AtomicFileWriter::Access::Shared, &error)) {
        return QString::fromLocal8Bit(error.c_str());
    }
    return {};
}

void LobbySystemFolders::unmark(const QString& folder) const
{
    const QString markPath = folder + QLatin1Char('/') + QLatin1String(MarkName);
    if (!QFileInfo::exists(markPath)) {
        return;
    }
    step(QStringLiteral("unmark %1").arg(QFileInfo(folder).fileName()));
    std::string error;
    if (!Ombrel::AtomicFileWriter::removeFile(QFile::encodeName(markPath).toStdString(), &error)) {
        // Harmless while the index names the folder: the next start removes the mark.
        qCWarning(lcLobby).noquote() << QString::fromLocal8Bit(error.c_str());
    }
}

QString LobbySystemFolders::copyInto(const QString& from, const QString& to) const
{
    const QString staging = freeName(StagingKind);
    // Failures name the files as the user knows the copy.
    const auto inCopysWords = [&](QString failure) { return failure.replace(staging, to); };
    step(QStringLiteral("make staging"));
    if (!QDir().mkdir(staging)) {
        return QStringLiteral("Cannot create %1: %2").arg(to, systemError());
    }
    // A copy without its mark is not made; but where the disk refuses the mark it refuses the
    // files too, and the user hears of those, not of the mark.
    const QString notMarked = mark(staging);
    QString failure = SystemFolderCopy::copy(from, staging, [](const QString& file) {
        step(QStringLiteral("copy %1").arg(QFileInfo(file).fileName()));
    });
    if (failure.isEmpty()) {
        failure = notMarked;
    }
    if (failure.isEmpty()) {
        step(QStringLiteral("rename into place"));
        if (QFileInfo::exists(to)) {
            failure = QStringLiteral("Cannot create %1: it is there already").arg(to);
        } else if (::rename(QFile::encodeName(staging).constData(), QFile::encodeName(to).constData()) != 0) {
            failure = QStringLiteral("Cannot create %1: %2").arg(to, systemError());
        } else {
            return {};
        }
    }
    discard(staging);
    return inCopysWords(failure);
}

bool LobbySystemFolders::discard(const QString& folder) const
{
    if (!QFileInfo::exists(folder)) {
        return true;
    }
    const QString aside = freeName(AsideKind);
    step(QStringLiteral("set aside %1").arg(QFileInfo(folder).fileName()));
    const bool setAside = QDir().rename(folder, aside);
    step(QStringLiteral("remove %1").arg(QFileInfo(folder).fileName()));
    if (!QDir(setAside ? aside : folder).removeRecursively()) {
        qCWarning(lcLobby).noquote() << "Failed to remove directory" << folder;
        return false;
    }
    return true;
}

QStringList LobbySystemFolders::tidy(const QSet<QString>& listed, bool listKnown) const
{
    static const QRegularExpression leftover(QStringLiteral("^:(copy|removed)-(\\d+)-\\d+$"));
    QStringList removed;
    const QDir systems(m_systemsFolder);
    const QStringList folders = systems.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : folders) {
        // Built by hand: QDir takes a name that begins with ':' for a resource path.
        const QString folder = m_systemsFolder + QLatin1Char('/') + name;
        const QRegularExpressionMatch match = leftover.match(name);
        bool ours = false;
        if (match.hasMatch()) {
            ours = !runningElsewhere(match.captured(2).toLongLong());
        } else {
            // A mark whose writer was killed before it was whole.
            Ombrel::AtomicFileWriter::removeStaleTemporaries(QFile::encodeName(folder).toStdString(),
                                                             std::string(MarkName) + ".tmp");
            if (QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(MarkName))) {
                if (listed.contains(name)) {
                    unmark(folder);
                } else {
                    ours = listKnown;
                }
            }
        }
        if (ours) {
            if (QDir(folder).removeRecursively()) {
                removed << name;
            } else {
                qCWarning(lcLobby).noquote() << "Failed to remove directory" << folder;
            }
        }
    }
    return removed;
}

} // namespace Nestra
