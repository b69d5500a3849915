#include "Model/lobby/LobbySystemFolders.h"

#include "Model/lobby/LobbyLog.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/files/SystemFolderCopy.h"
#include "common/AtomicFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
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

// This application's staging and aside folders: ":copy-<pid>-<n>" and ":removed-<pid>-<n>".
const QRegularExpression& leftover()
{
    static const QRegularExpression pattern(QStringLiteral("^:(copy|removed)-(\\d+)-\\d+$"));
    return pattern;
}

} // namespace

LobbySystemFolders::LobbySystemFolders(QString systemsFolder, Use use)
    : m_systemsFolder(std::move(systemsFolder))
    , m_use(use)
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

QString LobbySystemFolders::copyInto(const QString& from, const QString& to) const
{
    const QString staging = freeName(StagingKind);
    // Failures name the files as the user knows the copy.
    const auto inCopysWords = [&](QString failure) { return failure.replace(staging, to); };
    step(QStringLiteral("make staging"));
    if (!QDir().mkdir(staging)) {
        return QStringLiteral("Cannot create %1: %2").arg(to, systemError());
    }
    QString failure = SystemFolderCopy::copy(from, staging, [](const QString& file) {
        step(QStringLiteral("copy %1").arg(QFileInfo(file).fileName()));
    });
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

QStringList LobbySystemFolders::tidy() const
{
    QStringList removed;
    const QStringList folders =
        QDir(m_systemsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : folders) {
        // Built by hand: QDir takes a name that begins with ':' for a resource path.
        const QString folder = m_systemsFolder + QLatin1Char('/') + name;
        const QRegularExpressionMatch match = leftover().match(name);
        if (!match.hasMatch()) {
            // Earlier versions marked folders on their way into or out of the index; the mark
            // says nothing any more.
            const std::string path = QFile::encodeName(folder).toStdString();
            Ombrel::AtomicFileWriter::removeStaleTemporaries(path, std::string(MarkName) + ".tmp");
            const QString markPath = folder + QLatin1Char('/') + QLatin1String(MarkName);
            std::string error;
            if (QFileInfo::exists(markPath) &&
                !Ombrel::AtomicFileWriter::removeFile(QFile::encodeName(markPath).toStdString(), &error)) {
                qCWarning(lcLobby).noquote() << QString::fromLocal8Bit(error.c_str());
            }
            continue;
        }
        if (m_use != Use::Sole || runningElsewhere(match.captured(2).toLongLong())) {
            continue;
        }
        if (QDir(folder).removeRecursively()) {
            removed << name;
        } else {
            qCWarning(lcLobby).noquote() << "Failed to remove directory" << folder;
        }
    }
    return removed;
}

QStringList LobbySystemFolders::unlistedSystems(const QSet<QString>& listed) const
{
    QStringList found;
    const QStringList folders =
        QDir(m_systemsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString& name : folders) {
        if (listed.contains(name) || name.startsWith(QLatin1Char(':')) || leftover().match(name).hasMatch()) {
            continue;
        }
        if (systemTypeOf(m_systemsFolder + QLatin1Char('/') + name) >= 0) {
            found << name;
        }
    }
    return found;
}

int LobbySystemFolders::systemTypeOf(const QString& folder)
{
    // The files the mixer model and the loudspeaker model keep in a system's folder.
    static const QRegularExpression channelFile(QStringLiteral("^ch(\\d{1,2})$"));
    static const char* const mixerFiles[] = {"lineInData", "groupAndPair", "auxAndMaster", "fxPreset",
                                             "fxChannelData"};
    static const char* const speakersFile = "speakers.json";
    bool speakers = false;
    bool mixer = false;
    int channels = 0;
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& file : files) {
        const QRegularExpressionMatch channel = channelFile.match(file);
        if (channel.hasMatch()) {
            mixer = true;
            channels = std::max(channels, channel.captured(1).toInt() + 1);
        } else if (file == QLatin1String(speakersFile)) {
            speakers = true;
        } else {
            mixer = mixer || std::any_of(std::begin(mixerFiles), std::end(mixerFiles),
                                         [&](const char* name) { return file == QLatin1String(name); });
        }
    }
    if (!mixer) {
        return speakers ? 0 : -1;
    }
    for (int model = MixerModel::RIVOA; model < MixerModel::RIVOC; ++model) {
        if (channels <= MixerModel::inputsOf(static_cast<MixerModel::RIVOModel>(model))) {
            return model;
        }
    }
    return MixerModel::RIVOC;
}

} // namespace Nestra
