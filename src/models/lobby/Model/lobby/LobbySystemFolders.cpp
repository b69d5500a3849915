#include "Model/lobby/LobbySystemFolders.h"

#include "Model/lobby/LobbyLog.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/files/JsonFile.h"
#include "Model/mixer/files/SystemFolderCopy.h"
#include "SafeFileName.h"
#include "common/AtomicFileWriter.h"
#include "common/Descriptor.h"
#include "common/FolderNames.h"
#include "common/FolderRemover.h"
#include "common/PlainFileReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPair>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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
    const Ombrel::Descriptor systems(
        ::open(QFile::encodeName(m_systemsFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!systems.valid()) {
        return QStringLiteral("Cannot create %1: %2").arg(to, systemError());
    }
    const QByteArray stagingName = QFile::encodeName(QFileInfo(staging).fileName());
    const QByteArray toName = QFile::encodeName(QFileInfo(to).fileName());
    step(QStringLiteral("make staging"));
    QString failure;
    const Ombrel::Descriptor target(
        SystemFolderCopy::makeFolder(systems.get(), stagingName, staging, &failure));
    if (target.valid()) {
        failure = SystemFolderCopy::copy(from, target.get(), staging, [](const QString& file) {
            step(QStringLiteral("copy %1").arg(QFileInfo(file).fileName()));
        });
    }
    if (failure.isEmpty()) {
        step(QStringLiteral("rename into place"));
        struct stat there = {};
        if (::fstatat(systems.get(), toName.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
            failure = QStringLiteral("Cannot create %1: it is there already").arg(to);
        } else if (::renameat(systems.get(), stagingName.constData(), systems.get(), toName.constData()) !=
                   0) {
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
    const QByteArray path = QFile::encodeName(folder);
    struct stat there = {};
    if (::lstat(path.constData(), &there) != 0) {
        return true;
    }
    const QString aside = freeName(AsideKind);
    step(QStringLiteral("set aside %1").arg(QFileInfo(folder).fileName()));
    const bool setAside = ::rename(path.constData(), QFile::encodeName(aside).constData()) == 0;
    step(QStringLiteral("remove %1").arg(QFileInfo(folder).fileName()));
    return remove(setAside ? aside : folder);
}

bool LobbySystemFolders::remove(const QString& folder)
{
    std::string error;
    if (!Ombrel::FolderRemover::remove(QFile::encodeName(folder).toStdString(), &error)) {
        qCWarning(lcLobby).noquote() << "Failed to remove directory" << folder << "-"
                                     << QString::fromLocal8Bit(error.c_str());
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
        if (remove(folder)) {
            removed << name;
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

namespace {

// The files the mixer model and the loudspeaker model keep in a system's folder.
const char* const MixerFiles[] = {"lineInData", "groupAndPair", "auxAndMaster", "fxPreset", "fxChannelData"};
const char* const SpeakersFile = "speakers.json";

const QRegularExpression& channelFile()
{
    static const QRegularExpression pattern(QStringLiteral("^ch(\\d{1,2})$"));
    return pattern;
}

// -1 for no system's file, 0 for the loudspeaker system's, 1 for a mixer's.
int fileKind(const QString& file)
{
    if (channelFile().match(file).hasMatch() ||
        std::any_of(std::begin(MixerFiles), std::end(MixerFiles),
                    [&](const char* name) { return file == QLatin1String(name); })) {
        return 1;
    }
    return file == QLatin1String(SpeakersFile) ? 0 : -1;
}

// The aux buses a file tells of: one past the highest bus number of its keys that name one
// (auxMasterGain3, auxSendMute7, ...), 0 when none does.
int busesIn(const QJsonObject& object)
{
    static const QRegularExpression busKey(QStringLiteral("^aux(Master|Send)[A-Za-z]+(\\d+)$"));
    int buses = 0;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QRegularExpressionMatch match = busKey.match(it.key());
        if (match.hasMatch()) {
            buses = std::max(buses, match.captured(2).toInt() + 1);
        }
    }
    return buses;
}

// A folder name's bytes as they can be shown: what is not UTF-8, and control characters, as \xNN.
QString shownBytes(const QByteArray& bytes)
{
    QString shown;
    const auto escape = [&shown](unsigned char byte) {
        shown += QStringLiteral("\\x%1").arg(int(byte), 2, 16, QLatin1Char('0'));
    };
    for (int i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes.at(i));
        int length = 0;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
        }
        const QByteArray sequence = bytes.mid(i, length);
        const QString decoded =
            length > 0 && sequence.size() == length ? QString::fromUtf8(sequence) : QString();
        if (lead < 0x20 || lead == 0x7f || decoded.isEmpty() ||
            decoded.contains(QChar::ReplacementCharacter) || decoded.toUtf8() != sequence) {
            escape(lead);
            ++i;
            continue;
        }
        shown += decoded;
        i += length;
    }
    return shown;
}

// The entries of a folder named by its bytes: (name bytes, is a folder).
QList<QPair<QByteArray, bool>> rawEntries(const QByteArray& folder)
{
    QList<QPair<QByteArray, bool>> entries;
    DIR* dir = ::opendir(folder.constData());
    if (!dir) {
        return entries;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..") {
            continue;
        }
        struct stat info
        {};
        const QByteArray path = folder + '/' + name;
        if (::lstat(path.constData(), &info) == 0) {
            entries.append({name, S_ISDIR(info.st_mode)});
        }
    }
    ::closedir(dir);
    return entries;
}

} // namespace

LobbySystemFolders::Kind LobbySystemFolders::kindOf(const QString& folder)
{
    bool speakers = false;
    bool mixer = false;
    int inputs = 0;
    int buses = 0;
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& file : files) {
        const int kind = fileKind(file);
        if (kind == 0) {
            speakers = true;
            continue;
        }
        if (kind < 0) {
            continue;
        }
        mixer = true;
        const QRegularExpressionMatch channel = channelFile().match(file);
        if (channel.hasMatch()) {
            inputs = std::max(inputs, channel.captured(1).toInt() + 1);
        }
        if (channel.hasMatch() || file == QLatin1String("auxAndMaster")) {
            const JsonFile::Read read = JsonFile::read(folder + QLatin1Char('/') + file);
            buses = std::max(buses, busesIn(read.object));
            for (const QJsonValue send : read.object.value(QStringLiteral("auxSendsValues")).toArray()) {
                buses = std::max(buses, busesIn(send.toObject()));
            }
            buses =
                std::max(buses, int(read.object.value(QStringLiteral("auxSendsValues")).toArray().size()));
        }
    }
    Kind kind;
    if (!mixer) {
        kind.type = speakers ? 0 : -1;
        return kind;
    }
    // Channel files alone say only how many inputs the model has at least: the aux buses
    // tell it.
    kind.told = buses > 0;
    kind.type = MixerModel::RIVOC;
    if (!kind.told) {
        return kind;
    }
    for (int model = MixerModel::RIVOA; model < MixerModel::RIVOC; ++model) {
        const auto rivo = static_cast<MixerModel::RIVOModel>(model);
        if (inputs <= MixerModel::inputsOf(rivo) && buses <= MixerModel::auxesOf(rivo)) {
            kind.type = model;
            break;
        }
    }
    return kind;
}

QString LobbySystemFolders::unreadableFile(const QString& folder)
{
    const Ombrel::Descriptor opened(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::vector<std::string> names;
    if (!opened.valid() || !Ombrel::FolderNames::of(opened.get(), &names)) {
        return {};
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        struct stat entry = {};
        if (fileKind(QFile::decodeName(name.c_str())) < 0 ||
            ::fstatat(opened.get(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0 ||
            S_ISREG(entry.st_mode)) {
            continue;
        }
        return QStringLiteral("its file %1/%2 is %3, not a plain file")
            .arg(folder, QFile::decodeName(name.c_str()),
                 QString::fromStdString(Ombrel::PlainFileReader::kindOf(entry.st_mode)));
    }
    return {};
}

int LobbySystemFolders::systemTypeOf(const QString& folder)
{
    return kindOf(folder).type;
}

QList<LobbySystemFolders::Unlistable> LobbySystemFolders::unlistableSystems() const
{
    QList<Unlistable> found;
    const QByteArray systems = QFile::encodeName(m_systemsFolder);
    for (const auto& entry : rawEntries(systems)) {
        const QByteArray& bytes = entry.first;
        if (!entry.second || bytes.startsWith('.')) {
            continue;
        }
        const QString name = QFile::decodeName(bytes);
        const bool utf8 = QFile::encodeName(name) == bytes && !name.contains(QChar::ReplacementCharacter);
        if (utf8 && (leftover().match(name).hasMatch() || SafeFileName::isSafe(name))) {
            // Ours in flight, or a name the list can show (a folder it lists or its "default").
            continue;
        }
        const auto files = rawEntries(systems + '/' + bytes);
        const bool holdsSystem =
            std::any_of(files.cbegin(), files.cend(), [](const QPair<QByteArray, bool>& file) {
                return !file.second && fileKind(QString::fromUtf8(file.first)) >= 0;
            });
        if (!holdsSystem) {
            continue;
        }
        found.append(
            {shownBytes(bytes), utf8 ? QStringLiteral("its name is not one a system can have (no \"/\", "
                                                      "\"\\\", \":\" or control characters)")
                                     : QStringLiteral("its name is not UTF-8 text")});
    }
    std::sort(found.begin(), found.end(),
              [](const Unlistable& a, const Unlistable& b) { return a.shownName < b.shownName; });
    return found;
}

} // namespace Nestra
