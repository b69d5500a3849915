#include "Model/lobby/LobbySystemListModel.h"

#include "Locations.h"
#include "Model/ApplicationContext.h"
#include "Model/JsonDocumentReader.h"
#include "Model/lobby/LobbyDeviceListModel.h"
#include "Model/lobby/LobbyLog.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/lobby/LobbySystemFolders.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/MixerSession.h"
#include "SafeFileName.h"
#include "common/AtomicFileWriter.h"
#include "common/PlainFileReader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

namespace Nestra {

namespace {

const char* const PlaceholderName = "Create New System";
const char* const IndexFileName = "mySystems.json";
const char* const DefaultFolderName = "default";
// Larger files are no index of this application's and are not read.
constexpr std::uint64_t IndexMaxSize = 16 * 1024 * 1024;

QString stamp(const QDateTime& time = QDateTime::currentDateTime())
{
    return QLocale::system().toString(time, QStringLiteral("MMM-dd-yyyy, hh:mm:zzz AP"));
}

} // namespace

LobbySystemListModel* LobbySystemListModel::instance(MixerModel* mixerModel, SpeakersModeModel* speakers,
                                                     LobbySystemFolders::Use use)
{
    static LobbySystemListModel* list = new LobbySystemListModel(mixerModel, speakers, QString(), use);
    return list;
}

LobbySystemListModel::LobbySystemListModel(MixerModel* mixerModel, SpeakersModeModel* speakers,
                                           const QString& dataFolder, LobbySystemFolders::Use use,
                                           QObject* parent)
    : QAbstractListModel(parent)
    , m_mixerModel(mixerModel)
    , m_speakers(speakers)
    , m_dataFolder(dataFolder)
    , m_folderUse(use)
    , m_ownSession(mixerModel ? nullptr : std::make_unique<MixerSession>())
    , m_session(mixerModel ? &mixerModel->session() : m_ownSession.get())
{
    connect(m_session, &MixerSession::openingChanged, this, &LobbySystemListModel::syncActionChanged);
    // Until told otherwise a connection sends the stored system, whose settings win over the
    // mixer's; the link reads the mixer's dump so from the start.
    tell(SessionEvent::SystemChosen);
    if (m_mixerModel) {
        connect(m_mixerModel, &MixerModel::rivoModelStringChanged, this,
                &LobbySystemListModel::onRivoModelChanged);
    }
    auto* placeholder = keep(new LobbySystemDataModel());
    placeholder->setSystemName(QString::fromLatin1(PlaceholderName));
    m_rows.append(placeholder);
    setSystemCount(1);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                &LobbySystemListModel::onApplicationStateChanged);
    }
    connect(this, &LobbySystemListModel::currentLobbySystemChanged, this,
            &LobbySystemListModel::onCurrentLobbySystemChanged, Qt::DirectConnection);
    connect(this, &LobbySystemListModel::systemRemoved, this, &LobbySystemListModel::onSystemRemoved,
            Qt::QueuedConnection);
    if (ApplicationContext* state = m_mixerModel ? m_mixerModel->context() : nullptr) {
        connect(state, &ApplicationContext::mixerModeChanged, this,
                &LobbySystemListModel::onInMixerModeChanged);
    }
    if (m_mixerModel) {
        connect(m_mixerModel, &MixerModel::allCommandsReceived, this,
                &LobbySystemListModel::onAllCommandsReceived);
        // What the session decides at the end of an opening (and, for the question, as a system
        // is made the one in use), for a mixer system in use.
        connect(m_mixerModel, &MixerModel::systemSendDue, this, [this] {
            if (m_currentSystemTypeIndex != 0) {
                m_mixerModel->sendSystemData(systemPath());
            }
        });
        connect(m_mixerModel, &MixerModel::sendOrReceiveAsked, this, [this] {
            if (m_currentSystemTypeIndex != 0) {
                emit promptSendReceive();
            }
        });
        // A simulation asked for is not announced once a mixer, or no simulation, takes the link.
        connect(m_mixerModel, &MixerModel::inOfflineModeChanged, this, [this](bool offline) {
            if (!offline) {
                m_loadWait.end();
            }
        });
    }
    connect(this, &QAbstractItemModel::rowsInserted, this, &LobbySystemListModel::refreshDefaultName);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &LobbySystemListModel::refreshDefaultName);
    connect(this, &QAbstractItemModel::modelReset, this, &LobbySystemListModel::refreshDefaultName);
    connect(this, &QAbstractItemModel::dataChanged, this, &LobbySystemListModel::refreshDefaultName);
    loadIndex();
    refreshDefaultName();
}

LobbySystemListModel::~LobbySystemListModel()
{
    saveIndex();
    // The records have no parent; those still alive (listed, edited or waiting for their
    // deferred deletion) go with the list.
    for (const QPointer<LobbySystemDataModel>& record : qAsConst(m_records)) {
        delete record.data();
    }
}

LobbySystemDataModel* LobbySystemListModel::keep(LobbySystemDataModel* record)
{
    m_records.erase(std::remove_if(m_records.begin(), m_records.end(),
                                   [](const QPointer<LobbySystemDataModel>& kept) { return kept.isNull(); }),
                    m_records.end());
    m_records.append(record);
    return record;
}

QString LobbySystemListModel::systemsFolder() const
{
    return (m_dataFolder.isEmpty() ? g_genericDataLocation : m_dataFolder) + QStringLiteral("/MySystems");
}

QString LobbySystemListModel::systemFolder(const QString& systemName) const
{
    // Only a plain name that is not the index file: never the systems folder itself, never outside it.
    if (!SafeFileName::isSafe(systemName) || systemName == QLatin1String(IndexFileName)) {
        return {};
    }
    return systemsFolder() + QLatin1Char('/') + systemName;
}

QString LobbySystemListModel::indexFilePath() const
{
    return systemsFolder() + QLatin1Char('/') + QLatin1String(IndexFileName);
}

QString LobbySystemListModel::systemPath() const
{
    if (m_current) {
        const QString folder = systemFolder(m_current->systemName());
        if (!folder.isEmpty()) {
            return folder;
        }
    }
    return defaultFolder();
}

QString LobbySystemListModel::defaultFolder() const
{
    return systemsFolder() + QLatin1Char('/') + QLatin1String(DefaultFolderName);
}

int LobbySystemListModel::lastRivoSystem(int rivoModel) const
{
    switch (rivoModel) {
    case 1:
        return m_lastRivoA;
    case 2:
        return m_lastRivoB;
    case 3:
        return m_lastRivoC;
    default:
        return -1;
    }
}

// --- index file -----------------------------------------------------------------------------

void LobbySystemListModel::loadIndex()
{
    QDir().mkpath(systemsFolder());
    QJsonObject root;
    bool missing = false;
    const QString unreadable = readIndexFile(&root, &missing);
    if (!unreadable.isEmpty()) {
        m_loadError =
            QStringLiteral("The saved systems index %1 cannot be read (%2)").arg(indexFilePath(), unreadable);
        qCWarning(lcLobby).noquote() << m_loadError;
    }
    // An empty object changes nothing.
    if (!root.isEmpty()) {
        loadRows(root);
    }
    tidyFolders();
    noticeIndex(unreadable, missing, relistUnlistedSystems());
}

QString LobbySystemListModel::readIndexFile(QJsonObject* root, bool* missing) const
{
    const Ombrel::PlainFileReader::Result file =
        Ombrel::PlainFileReader::read(QFile::encodeName(indexFilePath()).toStdString(), IndexMaxSize);
    *missing = file.status == Ombrel::PlainFileReader::Status::Missing;
    if (*missing) {
        return {};
    }
    if (file.status != Ombrel::PlainFileReader::Status::Ok) {
        return QString::fromLocal8Bit(file.reason.c_str());
    }
    const QByteArray bytes = QByteArray::fromStdString(file.bytes);
    if (bytes.isEmpty()) {
        return QStringLiteral("it is empty");
    }
    QString parseError;
    const QJsonDocument document = JsonDocumentReader::read(bytes, &parseError);
    if (!document.isObject()) {
        return document.isNull() ? parseError : QStringLiteral("not an object");
    }
    *root = document.object();
    return {};
}

void LobbySystemListModel::loadRows(const QJsonObject& root)
{
    const QJsonArray systems = root.value(QStringLiteral("lobbySystems")).toArray();
    // Element positions in the file map to rows; skipped elements shift the later ones.
    QVector<int> rowOfElement;
    QStringList skipped;
    for (const QJsonValue& value : systems) {
        LobbySystemDataModel* record = keep(LobbySystemDataModel::fromJsonObject(value.toObject()));
        const QString name = record->systemName();
        if (systemFolder(name).isEmpty() || lobbySystemExists(name)) {
            skipped << (name.isEmpty() ? QStringLiteral("(no name)") : name);
            rowOfElement.append(-1);
            delete record;
            continue;
        }
        rowOfElement.append(m_rows.size());
        m_rows.append(record);
    }
    if (!skipped.isEmpty()) {
        m_loadError = QStringLiteral("The saved systems index %1 holds entries that are not usable system "
                                     "names, left out: %2")
                          .arg(indexFilePath(), skipped.join(QStringLiteral(", ")));
        qCWarning(lcLobby).noquote() << m_loadError;
    }
    setSystemCount(m_rows.size());

    const auto rowFor = [&](const char* key) {
        const int stored = root.value(QLatin1String(key)).toInt(0);
        if (stored <= 0) {
            return stored == 0 ? 0 : -1;
        }
        return stored - 1 < rowOfElement.size() ? rowOfElement.at(stored - 1) : -1;
    };
    const auto ofKind = [&](int row, int kind) {
        const LobbySystemDataModel* record = recordAt(row);
        return record && (kind < 0 || record->systemTypeIndex() == kind) ? row : -1;
    };
    m_lastSystem = ofKind(rowFor("lastLobbySystem"), -1);
    m_lastSpeaker = ofKind(rowFor("lastLobbySystemSpeaker"), 0);
    m_lastRivoA = ofKind(rowFor("lastLobbySystemRivoA"), 1);
    m_lastRivoB = ofKind(rowFor("lastLobbySystemRivoB"), 2);
    m_lastRivoC = ofKind(rowFor("lastLobbySystemRivoC"), 3);
}

LobbySystemFolders LobbySystemListModel::folders() const
{
    return LobbySystemFolders(systemsFolder(), m_folderUse);
}

void LobbySystemListModel::tidyFolders()
{
    const QStringList removed = folders().tidy();
    if (!removed.isEmpty()) {
        qCInfo(lcLobby).noquote() << "Removed what an interrupted copy or removal left in" << systemsFolder()
                                  << ":" << removed.join(QStringLiteral(", "));
    }
    // A listed system without its folder stays listed and says so; it is never given an empty
    // folder, which would load as a system with every setting at its default.
    for (int row = 1; row < m_rows.size(); ++row) {
        if (!folderPresent(m_rows.at(row))) {
            qCWarning(lcLobby).noquote() << missingFolderWords(m_rows.at(row));
        }
    }
}

QStringList LobbySystemListModel::relistUnlistedSystems()
{
    QSet<QString> listed;
    for (int row = 1; row < m_rows.size(); ++row) {
        listed.insert(m_rows.at(row)->systemName());
    }
    QStringList relisted;
    m_untoldModels.clear();
    m_unlistable.clear();
    const QStringList found = folders().unlistedSystems(listed);
    for (const QString& name : found) {
        // The folder of "no system" is the application's own, not a system.
        if (name == QLatin1String(DefaultFolderName)) {
            continue;
        }
        // Only a name the list could have given it.
        if (lobbySystemExists(name) || systemFolder(name).isEmpty()) {
            m_unlistable << QStringLiteral("%1 (its name is one the list keeps for itself)").arg(name);
            continue;
        }
        // Named after its folder; the type as its files say, the rest as a new system has it.
        const QString folder = systemFolder(name);
        const LobbySystemFolders::Kind kind = LobbySystemFolders::kindOf(folder);
        auto* record = keep(new LobbySystemDataModel());
        record->setIsNew(false);
        record->setSystemName(name);
        record->setSystemTypeIndex(kind.type);
        record->setSystemType(LobbyDeviceListModel::typeName(kind.type));
        record->setVenueType(QStringLiteral("NONE"));
        record->setVenueTypeIndex(0);
        record->setDate(stamp(QFileInfo(folder).lastModified()));
        m_rows.append(record);
        relisted << name;
        if (!kind.told) {
            m_untoldModels << name;
        }
    }
    for (const LobbySystemFolders::Unlistable& folder : folders().unlistableSystems()) {
        m_unlistable << QStringLiteral("%1 (%2)").arg(folder.shownName, folder.reason);
    }
    setSystemCount(m_rows.size());
    return relisted;
}

void LobbySystemListModel::noticeIndex(const QString& unreadable, bool missing, const QStringList& relisted)
{
    const QString found = relisted.isEmpty()
                              ? QStringLiteral("No system was found in %1.").arg(systemsFolder())
                              : QStringLiteral("The systems found in %1 are listed again: %2.")
                                    .arg(systemsFolder(), relisted.join(QStringLiteral(", ")));
    // What the folders could not tell, and the folders that cannot be listed.
    QString more;
    if (!m_untoldModels.isEmpty()) {
        more += QStringLiteral(" The files of %1 do not tell which mixer they were made for: listed as %2, "
                               "which holds all they hold.")
                    .arg(m_untoldModels.join(QStringLiteral(", ")),
                         LobbyDeviceListModel::typeName(MixerModel::RIVOC));
    }
    if (!m_unlistable.isEmpty()) {
        more +=
            QStringLiteral(" These folders in %1 hold a system that cannot be listed; rename them to list "
                           "them: %2.")
                .arg(systemsFolder(), m_unlistable.join(QStringLiteral("; ")));
    }
    if (!unreadable.isEmpty()) {
        // Kept as it is until the user knows where it goes.
        const QString stem =
            indexFilePath() + QStringLiteral(".unreadable-") +
            QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyyMMdd-hhmmss"));
        m_indexAside = stem;
        for (int n = 2; QFileInfo::exists(m_indexAside); ++n) {
            m_indexAside = stem + QLatin1Char('-') + QString::number(n);
        }
        m_indexAwaitsNotice = true;
        m_indexNotice =
            QStringLiteral("Your saved systems index %1 cannot be read (%2). %3%5 The index is left "
                           "as it is until you press OK; then it is kept as %4 and a new one is "
                           "stored.")
                .arg(indexFilePath(), unreadable, found, m_indexAside, more);
    } else if (missing && !relisted.isEmpty()) {
        m_indexAwaitsNotice = true;
        m_indexNotice =
            QStringLiteral("Your saved systems index %1 is missing. %2%3 A new index is stored when "
                           "you press OK.")
                .arg(indexFilePath(), found, more);
    } else if (!relisted.isEmpty()) {
        m_indexNotice = QStringLiteral("Your saved systems index %1 did not list every system. %2%3")
                            .arg(indexFilePath(), found, more);
        saveIndex();
    } else if (!more.isEmpty()) {
        m_indexNotice = more.trimmed();
    }
    if (!m_indexNotice.isEmpty()) {
        qCWarning(lcLobby).noquote() << m_indexNotice;
    }
}

void LobbySystemListModel::acknowledgeIndexNotice()
{
    if (m_indexNotice.isEmpty()) {
        return;
    }
    const bool awaited = m_indexAwaitsNotice;
    m_indexAwaitsNotice = false;
    if (!m_indexAside.isEmpty() && QFileInfo::exists(indexFilePath())) {
        // Moved, not copied: an index that cannot be read cannot be copied either.
        if (::rename(QFile::encodeName(indexFilePath()).constData(),
                     QFile::encodeName(m_indexAside).constData()) != 0) {
            m_indexHeld = true;
            qCWarning(lcLobby).noquote() << "Cannot keep" << indexFilePath() << "as" << m_indexAside << ":"
                                         << QString::fromLocal8Bit(std::strerror(errno));
        }
    }
    m_indexNotice.clear();
    emit indexNoticeChanged();
    if (awaited) {
        saveIndex();
    }
}

void LobbySystemListModel::acknowledgeStartRefusal()
{
    if (!m_startRefusal.isEmpty()) {
        m_startRefusal.clear();
        emit startRefusalChanged();
    }
}

bool LobbySystemListModel::folderPresent(LobbySystemDataModel* record)
{
    // "Create New System" has no folder, and needs none.
    if (record == m_rows.first()) {
        return true;
    }
    const bool present = QFileInfo(systemFolder(record->systemName())).isDir();
    if (present != m_missing.contains(record)) {
        return present;
    }
    if (present) {
        m_missing.remove(record);
    } else {
        m_missing.insert(record);
    }
    const int row = rowOf(record);
    if (row > 0) {
        emit dataChanged(index(row), index(row), {FolderMissingRole});
    }
    return present;
}

QString LobbySystemListModel::missingFolderWords(const LobbySystemDataModel* record) const
{
    return QStringLiteral("its folder %1 is missing").arg(systemFolder(record->systemName()));
}

QString LobbySystemListModel::loadRefusal(int ind)
{
    LobbySystemDataModel* record = ind >= 1 ? recordAt(ind) : nullptr;
    return record ? loadRefusal(record) : QString();
}

QString LobbySystemListModel::loadRefusal(LobbySystemDataModel* record)
{
    if (!folderPresent(record)) {
        return QStringLiteral("'%1' cannot be loaded: %2.")
            .arg(record->systemName(), missingFolderWords(record));
    }
    // Only a plain file is read: what else takes a system file's place is named, not waited on.
    const QString unreadable = LobbySystemFolders::unreadableFile(systemFolder(record->systemName()));
    if (!unreadable.isEmpty()) {
        return QStringLiteral("'%1' cannot be loaded: %2.").arg(record->systemName(), unreadable);
    }
    return {};
}

bool LobbySystemListModel::saveIndex()
{
    if (m_indexAwaitsNotice) {
        // Stored once the user has seen the notice; until then the index stays as it is, and
        // the folders of systems removed meanwhile can go (the next start lists the others).
        for (const QString& folder : std::exchange(m_leaving, {})) {
            folders().discard(folder);
        }
        return true;
    }
    return storeIndex().isEmpty();
}

QString LobbySystemListModel::storeIndex()
{
    if (m_indexHeld) {
        const QString why =
            QStringLiteral("%1 is not replaced: it could not be read, and could not be kept as %2")
                .arg(indexFilePath(), m_indexAside);
        qCWarning(lcLobby).noquote() << "The saved systems index" << why;
        setSaveError(why);
        return why;
    }
    QDir().mkpath(systemsFolder());
    QJsonArray systems;
    for (int row = 1; row < m_rows.size(); ++row) {
        systems.append(m_rows.at(row)->toJsonObject());
    }
    QJsonObject root;
    root.insert(QStringLiteral("lastLobbySystem"), m_lastSystem);
    root.insert(QStringLiteral("lastLobbySystemRivoA"), m_lastRivoA);
    root.insert(QStringLiteral("lastLobbySystemRivoB"), m_lastRivoB);
    root.insert(QStringLiteral("lastLobbySystemRivoC"), m_lastRivoC);
    root.insert(QStringLiteral("lastLobbySystemSpeaker"), m_lastSpeaker);
    root.insert(QStringLiteral("lobbySystems"), systems);
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    std::string error;
    if (!Ombrel::AtomicFileWriter::writeFile(QFile::encodeName(indexFilePath()).toStdString(),
                                             bytes.toStdString(), Ombrel::AtomicFileWriter::Access::Shared,
                                             &error)) {
        const QString why = QString::fromLocal8Bit(error.c_str());
        qCWarning(lcLobby).noquote() << why;
        setSaveError(why);
        return why;
    }
    setSaveError(QString());
    // The stored list no longer names them.
    for (const QString& folder : std::exchange(m_leaving, {})) {
        folders().discard(folder);
    }
    return {};
}

void LobbySystemListModel::setSaveError(const QString& why)
{
    // The list stays as shown: the user loses nothing of this run, and the next write that
    // succeeds stores it whole.
    const QString error = why.isEmpty()
                              ? QString()
                              : QStringLiteral("Your systems were not stored (%1). The next start will "
                                               "not show the changes made since.")
                                    .arg(why);
    if (error != m_saveError) {
        m_saveError = error;
        emit saveErrorChanged();
    }
}

// --- list model surface ---------------------------------------------------------------------

int LobbySystemListModel::rowCount(const QModelIndex&) const
{
    return m_rows.size();
}

QVariant LobbySystemListModel::data(const QModelIndex& index, int role) const
{
    const LobbySystemDataModel* record = recordAt(index.row());
    if (!record) {
        return {};
    }
    switch (role) {
    case NameRole:
        return record->systemName();
    case DateRole:
        return record->date();
    case SystemTypeRole:
        return record->systemType();
    case SystemTypeIndexRole:
        return record->systemTypeIndex();
    case VenueTypeRole:
        return record->venueType();
    case VenueTypeIndexRole:
        return record->venueTypeIndex();
    case GenreRole:
        return record->genre();
    case FolderMissingRole:
        return m_missing.contains(record);
    default:
        return {};
    }
}

Qt::ItemFlags LobbySystemListModel::flags(const QModelIndex& index) const
{
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

QHash<int, QByteArray> LobbySystemListModel::roleNames() const
{
    return {{NameRole, "name"},
            {DateRole, "date"},
            {SystemTypeRole, "systemType"},
            {SystemTypeIndexRole, "systemTypeIndex"},
            {VenueTypeRole, "venueType"},
            {VenueTypeIndexRole, "venueTypeIndex"},
            {GenreRole, "genre"},
            {FolderMissingRole, "folderMissing"}};
}

QVariant LobbySystemListModel::getIndexData(int ind, int role) const
{
    return data(index(ind, 0), role);
}

void LobbySystemListModel::setIndexData(int ind, const QVariant& value, int role)
{
    setData(index(ind, 0), value, role);
}

bool LobbySystemListModel::lobbySystemExists(const QString& systemName) const
{
    for (const LobbySystemDataModel* record : m_rows) {
        if (record->systemName() == systemName) {
            return true;
        }
    }
    return false;
}

QString LobbySystemListModel::systemNameError(const QString& systemName) const
{
    if (lobbySystemExists(systemName)) {
        return QStringLiteral("'%1' already exits.").arg(systemName);
    }
    // The name becomes a folder beside the others: a plain name that is neither the index file
    // nor the folder kept for "no system".
    if (systemFolder(systemName).isEmpty() || systemName == QLatin1String(DefaultFolderName) ||
        systemName.trimmed().isEmpty()) {
        return QStringLiteral("'%1' is not a valid system name.").arg(systemName);
    }
    // A folder no row names is not taken over: its files would become the new system's. An
    // empty one holds nothing to take over (a system made and never stored leaves one).
    const QString folder = systemFolder(systemName);
    if (folderBlocks(folder)) {
        return QStringLiteral(
                   "'%1' cannot be used: the folder %2 is there already, and no system in the list "
                   "has it.")
            .arg(systemName, folder);
    }
    return {};
}

QString LobbySystemListModel::lobbySystemDefaultName() const
{
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("New System %1").arg(n);
        // Nor the name of a folder that is there already: a new system could not have it.
        if (!lobbySystemExists(candidate) && !folderBlocks(systemFolder(candidate))) {
            return candidate;
        }
    }
}

bool LobbySystemListModel::folderBlocks(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.isSymLink()) {
        return true;
    }
    if (!info.exists()) {
        return false;
    }
    return !info.isDir() ||
           !QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

void LobbySystemListModel::refreshDefaultName()
{
    // Announced when the list changes, never from the read: a binding that reads the name
    // must not see it change under the read.
    const QString name = lobbySystemDefaultName();
    if (name != m_defaultName) {
        m_defaultName = name;
        emit lobbySystemDefaultNameChanged(name);
    }
}

// --- editing --------------------------------------------------------------------------------

void LobbySystemListModel::moveModelsTo(const QString& folder)
{
    // The models keep saving into the folder they were given; after a rename that is the new one.
    if (m_mixerModel) {
        m_mixerModel->setSystemPath(folder);
    }
    if (m_speakers) {
        m_speakers->saveSystemData(folder);
    }
}

bool LobbySystemListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int row = index.row();
    LobbySystemDataModel* record = recordAt(row);
    // Row 0 is the fixed "Create New System" entry: not a system, not editable.
    if (!record || row == 0) {
        return false;
    }
    switch (role) {
    case NameRole:
    case SystemTypeRole:
    case VenueTypeRole:
    case GenreRole:
        if (data(index, role).toString() == value.toString()) {
            return true;
        }
        break;
    case SystemTypeIndexRole:
    case VenueTypeIndexRole:
        if (data(index, role).toInt() == value.toInt()) {
            return true;
        }
        break;
    default:
        break;
    }

    const auto announce = [&](int changedRole) {
        emit dataChanged(index, index, {changedRole});
        record->setDate(stamp());
        emit dataChanged(index, index, {DateRole});
    };
    bool venueStep = false;
    switch (role) {
    case NameRole: {
        const QString oldName = record->systemName();
        const QString newName = value.toString();
        const QString from = systemFolder(oldName);
        const QString to = systemFolder(newName);
        const QString refused = systemNameError(newName);
        if (!refused.isEmpty()) {
            qCWarning(lcLobby).noquote() << refused;
            return false;
        }
        // An empty folder under the new name holds nothing (systemNameError let it pass).
        if (!folderBlocks(to)) {
            QDir().rmdir(to);
        }
        if (from.isEmpty() || QFileInfo::exists(to) || !QDir().rename(from, to)) {
            qCWarning(lcLobby) << "Failed to rename directory";
            return false;
        }
        record->setSystemName(newName);
        announce(NameRole);
        if (record == m_current) {
            moveModelsTo(to);
        }
        break;
    }
    case SystemTypeRole:
        record->setSystemType(value.toString());
        announce(SystemTypeRole);
        break;
    case SystemTypeIndexRole: {
        const int oldIndex = record->systemTypeIndex();
        record->setSystemTypeIndex(value.toInt());
        announce(SystemTypeIndexRole);
        if (oldIndex != 0) {
            const QString folder = systemFolder(record->systemName());
            folders().discard(folder);
            QDir().mkpath(folder);
            folderPresent(record);
        }
        if (record == m_current) {
            setCurrentLobbySystem(nullptr, false);
            if (m_mixerModel && !m_session->simulated() &&
                static_cast<int>(m_mixerModel->rivoModel()) != record->systemTypeIndex()) {
                saveIndex();
                return true;
            }
            if (oldIndex == 0 && realMixerConnected()) {
                tell(SessionEvent::QuestionOpened);
            }
            setCurrentLobbySystem(row);
        }
        saveIndex();
        return true;
    }
    case VenueTypeRole:
        record->setVenueType(value.toString());
        announce(VenueTypeRole);
        break;
    case VenueTypeIndexRole:
        record->setVenueTypeIndex(value.toInt());
        announce(VenueTypeIndexRole);
        venueStep = true;
        break;
    case GenreRole: {
        // Only the record changes; the next save stores it.
        const QString before = record->genre();
        record->setGenre(value.toString());
        return record->genre() != before;
    }
    default:
        break;
    }
    if (record == m_current) {
        applyMirrors(record);
        if (venueStep) {
            if (m_mixerModel) {
                m_mixerModel->setFxVenueType(record->venueTypeIndex());
            }
            record->setVenueLoaded(true);
        }
    }
    saveIndex();
    return true;
}

// --- creating, duplicating, removing -------------------------------------------------------

void LobbySystemListModel::createNewSystem(const QString& systemName)
{
    auto* record = keep(new LobbySystemDataModel());
    record->setSystemName(systemName);
    m_editing = nullptr;
    emit editingLobbySystemChanged(nullptr);
    m_editing = record;
    emit editingLobbySystemChanged(record);
}

void LobbySystemListModel::setEditingLobbySystem(LobbySystemDataModel* record)
{
    if (record == m_editing) {
        return;
    }
    m_editing = nullptr;
    emit editingLobbySystemChanged(nullptr);
    m_editing = record;
    emit editingLobbySystemChanged(record);
}

void LobbySystemListModel::setEditingLobbySystem(int ind)
{
    setEditingLobbySystem(recordAt(ind));
}

void LobbySystemListModel::createNewSystemAndSync(const QString& systemName, const QString& systemType)
{
    createNewSystem(systemName);
    m_editing->setSystemType(LobbyDeviceListModel::instance(nullptr)->deviceName(systemType));
    m_editing->setSystemTypeIndex(MixerModel::rivoModelFromString(systemType));
    m_editing->setVenueType(QStringLiteral("NONE"));
    m_editing->setVenueTypeIndex(0);
    // The system takes the mixer's settings, its reverb included: no venue preset goes over it.
    m_editing->setVenueLoaded(true);
    addSystemToExistingList(true);
}

void LobbySystemListModel::addSystemToExistingList(bool load)
{
    LobbySystemDataModel* record = m_editing;
    // Only a new record joins the list, and only under a plain name no other row has.
    if (!record || !record->isNew() || m_rows.contains(record)) {
        return;
    }
    const QString refused = systemNameError(record->systemName());
    if (!refused.isEmpty()) {
        qCWarning(lcLobby).noquote() << refused;
        return;
    }
    const QString folder = systemFolder(record->systemName());
    record->setIsNew(false);
    const int row = m_rows.size();
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append(record);
    setSystemCount(m_rows.size());
    QDir().mkpath(folder);
    endInsertRows();
    saveIndex();
    if (load) {
        setCurrentLobbySystem(row);
    }
    m_editing = nullptr;
}

void LobbySystemListModel::cancelCreatedSystem()
{
    // A listed record chosen for editing stays; only a record never added is destroyed.
    if (m_editing && !m_rows.contains(m_editing)) {
        // The screen that cancels may still hold the record while its handler runs.
        m_editing->deleteLater();
    }
    m_editing = nullptr;
}

void LobbySystemListModel::duplicateSystem(int ind)
{
    setDuplicateError(QString());
    if (ind >= 1 && ind < m_rows.size()) {
        duplicateSystem(m_rows.size(), m_rows.at(ind));
    }
}

void LobbySystemListModel::duplicateSystem(int ind, LobbySystemDataModel* source)
{
    setDuplicateError(QString());
    if (!source || source == m_rows.first() || ind < 1 || ind > m_rows.size()) {
        return;
    }
    const QString sourceName = source->systemName();
    // A folder left behind under a copy's name is not this copy's: its files would mix in.
    const auto taken = [this](const QString& candidate) {
        return lobbySystemExists(candidate) || QFileInfo::exists(systemFolder(candidate));
    };
    QString name = sourceName + QStringLiteral(" - Copy");
    for (int n = 1; taken(name); ++n) {
        name = sourceName + QStringLiteral(" - Copy") + QStringLiteral(" (%1)").arg(n);
    }
    const QString target = systemFolder(name);
    if (target.isEmpty()) {
        // Only the length can make the copy's name unusable: the source's name is a plain one.
        setDuplicateError(
            QStringLiteral("'%1' could not be copied (the copy's name would be %2 bytes long; a "
                           "folder name holds at most 255).")
                .arg(sourceName)
                .arg(name.toUtf8().size()));
        return;
    }
    // Copying a folder that is not there would make a copy with every setting at its default.
    if (!folderPresent(source)) {
        setDuplicateError(
            QStringLiteral("'%1' could not be copied (%2).").arg(sourceName, missingFolderWords(source)));
        return;
    }
    // The copy is of the system as the user has it: when its state could not be stored, the
    // folder holds an older one and no copy is made.
    if (source == m_current) {
        const QMap<QString, QString> unsaved = saveOutgoingSystem();
        if (!unsaved.isEmpty()) {
            QStringList files;
            for (auto it = unsaved.cbegin(); it != unsaved.cend(); ++it) {
                files << QFileInfo(it.key()).fileName();
            }
            setDuplicateError(
                QStringLiteral("'%1' could not be copied: its files %2 could not be saved (%3).")
                    .arg(sourceName, files.join(QStringLiteral(", ")), unsaved.first()));
            return;
        }
    }
    // The copy's folder is there only once whole, and listed only after that.
    const QString failure = folders().copyInto(systemFolder(sourceName), target);
    if (!failure.isEmpty()) {
        setDuplicateError(QStringLiteral("'%1' could not be copied (%2).").arg(sourceName, failure));
        return;
    }
    beginInsertRows(QModelIndex(), ind, ind);
    auto* copy = keep(new LobbySystemDataModel());
    copy->setIsNew(false);
    copy->setSystemName(name);
    copy->setSystemTypeIndex(source->systemTypeIndex());
    copy->setSystemType(source->systemType());
    copy->setVenueType(source->venueType());
    copy->setVenueTypeIndex(source->venueTypeIndex());
    copy->setGenre(source->genre());
    m_rows.insert(ind, copy);
    setSystemCount(m_rows.size());
    endInsertRows();
    const QString notStored = m_indexAwaitsNotice ? QString() : storeIndex();
    if (!notStored.isEmpty()) {
        // A copy the stored list does not name is unknown to the next start: it goes again
        // before the user can load it or work in it.
        beginRemoveRows(QModelIndex(), ind, ind);
        m_rows.removeAt(ind);
        setSystemCount(m_rows.size());
        endRemoveRows();
        copy->deleteLater();
        folders().discard(target);
        setDuplicateError(
            QStringLiteral("'%1' could not be copied: the list of systems could not be stored (%2).")
                .arg(sourceName, notStored));
    }
}

void LobbySystemListModel::setDuplicateError(const QString& error)
{
    if (!error.isEmpty()) {
        qCWarning(lcLobby).noquote() << error;
    }
    if (error != m_duplicateError) {
        m_duplicateError = error;
        emit duplicateErrorChanged();
    }
}

void LobbySystemListModel::removeSystemFromExistingList(int ind)
{
    // Row 0 is not a system and has no folder.
    if (ind < 1 || ind >= m_rows.size()) {
        return;
    }
    removeSystemFromExistingList(m_rows.at(ind));
}

void LobbySystemListModel::removeSystemFromExistingList(LobbySystemDataModel* record)
{
    const int row = rowOf(record);
    if (row == 0) {
        return;
    }
    LobbySystemDataModel* const remembered[] = {recordAt(m_lastSystem), recordAt(m_lastSpeaker),
                                                recordAt(m_lastRivoA), recordAt(m_lastRivoB),
                                                recordAt(m_lastRivoC)};
    if (row > 0) {
        if (record == m_current) {
            // Nothing may write into the folder about to go, nor bring it back later: the models
            // keep the state they hold, on the folder of "no system".
            QDir().mkpath(defaultFolder());
            if (m_mixerModel) {
                m_mixerModel->setSystemPath(defaultFolder());
            }
            if (m_speakers) {
                m_speakers->finishLoading(defaultFolder());
            }
        }
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.removeAt(row);
        m_missing.remove(record);
        record->deleteLater();
        setSystemCount(m_rows.size());
        endRemoveRows();
    }
    const auto rowOrNone = [&](LobbySystemDataModel* kept) {
        const int at = kept && kept != m_rows.first() ? rowOf(kept) : -1;
        return at;
    };
    m_lastSystem = rowOrNone(remembered[0]);
    m_lastSpeaker = rowOrNone(remembered[1]);
    m_lastRivoA = rowOrNone(remembered[2]);
    m_lastRivoB = rowOrNone(remembered[3]);
    m_lastRivoC = rowOrNone(remembered[4]);
    setCurrentSystemIndex(m_current && m_current != record ? rowOf(m_current) : -1);
    // The index lets the system go before its folder does: a crash in between leaves the folder
    // whole without a row, which the next start lists again, never a row without its folder.
    // While the index still names it, the folder stays, until a later write stores the list.
    if (row > 0) {
        m_leaving.append(systemFolder(record->systemName()));
        saveIndex();
    }

    QCoreApplication::processEvents();
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    emit systemRemoved(record);
}

void LobbySystemListModel::onSystemRemoved(LobbySystemDataModel* record)
{
    if (record && record == m_current) {
        m_current = nullptr;
        clearMirrors();
        emit currentLobbySystemChanged(nullptr);
    }
    // Always written, also when no system is left: a removed system must not come back.
    saveIndex();
}

LobbySystemDataModel* LobbySystemListModel::firstEmptySystem(int rivoModel)
{
    for (LobbySystemDataModel* record : qAsConst(m_rows)) {
        if (record->systemTypeIndex() != rivoModel) {
            continue;
        }
        const QString folder = systemFolder(record->systemName());
        if (folder.isEmpty()) {
            continue;
        }
        // A system whose folder is missing is not taken for an empty one: its settings are lost
        // to the user, not absent.
        if (!folderPresent(record)) {
            continue;
        }
        QStringList files = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        files.removeOne(QStringLiteral("auxAndMaster"));
        files.removeOne(QStringLiteral("fxPreset"));
        files.removeOne(QStringLiteral("groupAndPair"));
        if (files.isEmpty()) {
            return record;
        }
    }
    return nullptr;
}

// --- current system and the mixer ----------------------------------------------------------

bool LobbySystemListModel::mixerOffline() const
{
    // As the models were told: a Load decided now meets the session they act for.
    return !m_mixerModel || m_session->simulated() || m_mixerModel->isDisconnected();
}

QMap<QString, QString> LobbySystemListModel::saveOutgoingSystem()
{
    QMap<QString, QString> unsaved;
    if (!m_current) {
        return unsaved;
    }
    if (m_current->systemTypeIndex() != 0 && m_mixerModel) {
        unsaved.insert(m_mixerModel->saveSystemData());
    }
    if (m_speakers) {
        unsaved.insert(m_speakers->saveSystemData());
    }
    return unsaved;
}

void LobbySystemListModel::applyMirrors(LobbySystemDataModel* record)
{
    setCurrentSystemName(record->systemName());
    setCurrentSystemType(record->systemType());
    setCurrentVenueType(record->venueType());
    setCurrentGenre(record->genre());
    setCurrentSystemTypeIndex(record->systemTypeIndex());
    setCurrentVenueTypeIndex(record->venueTypeIndex());
}

void LobbySystemListModel::clearMirrors()
{
    setCurrentSystemIndex(-1);
    setCurrentSystemName(QString());
    setCurrentSystemType(QString());
    setCurrentVenueType(QString());
    setCurrentGenre(QString());
    setCurrentSystemTypeIndex(-1);
    setCurrentVenueTypeIndex(-1);
}

void LobbySystemListModel::setCurrentLobbySystemRecord(LobbySystemDataModel* record)
{
    setCurrentLobbySystem(record, false);
}

void LobbySystemListModel::setCurrentLobbySystem(LobbySystemDataModel* record, bool resetSpeaker)
{
    if (record == m_current) {
        return;
    }
    if (record && record != m_rows.first()) {
        const QString refused = loadRefusal(record);
        if (!refused.isEmpty()) {
            qCWarning(lcLobby).noquote() << refused;
            return;
        }
    }
    saveOutgoingSystem();
    m_current = record;
    if (record) {
        // No Load waits any more for the simulation.
        m_loadWait.end();
    }
    if (!record) {
        clearMirrors();
        emit currentLobbySystemChanged(nullptr);
        if (resetSpeaker) {
            m_lastSpeaker = -1;
        }
        saveIndex();
        if (m_mixerModel && m_mixerModel->rivoModel() != MixerModel::RIVONone) {
            onRivoModelChanged(m_mixerModel->rivoModelString());
        }
        return;
    }
    setCurrentSystemIndex(rowOf(record));
    applyMirrors(record);
    emit currentLobbySystemChanged(record);
    switch (record->systemTypeIndex()) {
    case 1:
    case 2:
    case 3:
        (record->systemTypeIndex() == 1   ? m_lastRivoA
         : record->systemTypeIndex() == 2 ? m_lastRivoB
                                          : m_lastRivoC) = m_currentSystemIndex;
        if (resetSpeaker) {
            m_lastSpeaker = -1;
        }
        break;
    case 0:
        m_lastSpeaker = m_currentSystemIndex;
        break;
    default:
        break;
    }
    m_lastSystem = m_currentSystemIndex;
    saveIndex();
}

void LobbySystemListModel::setCurrentLobbySystem(int ind)
{
    LobbySystemDataModel* record = recordAt(ind);
    if (!record) {
        setCurrentLobbySystem(nullptr, false);
        return;
    }
    const QString refused = loadRefusal(ind);
    if (!refused.isEmpty()) {
        qCWarning(lcLobby).noquote() << refused;
        return;
    }
    if (mixerOffline() && m_mixerModel) {
        const int type = record->systemTypeIndex();
        const auto remember = [&] {
            if (type == 1) {
                m_lastRivoA = ind;
            } else if (type == 2) {
                m_lastRivoB = ind;
            } else if (type == 3) {
                m_lastRivoC = ind;
            }
        };
        // The mixer model runs the simulation of the system's model, and no other is on its way.
        const bool simulated = m_session->simulated() &&
                               type == static_cast<int>(m_mixerModel->rivoModel()) &&
                               m_loadWait.onlyFor(type);
        if (!simulated && m_loadWait.lastAsked(type)) {
            // The simulation of the system's model is on its way and loads this row instead.
            remember();
            m_loadWait.retarget(ind);
            return;
        }
        if (!simulated) {
            saveOutgoingSystem();
            remember();
            simulateFor(type, ind);
            if (m_loadWait.waiting()) {
                return;
            }
        }
    }
    setCurrentLobbySystem(record, false);
}

void LobbySystemListModel::simulateFor(int type, int row)
{
    // No system is current while the simulation switches (the text mirrors still show the one
    // left); onRivoModelChanged loads the row the wait holds.
    m_current = nullptr;
    m_currentSystemTypeIndex = -1;
    m_mixerModel->simulateRivoType(type);
    if (type != 0) {
        m_loadWait.ask(type, row);
    } else {
        m_loadWait.end();
    }
}

void LobbySystemListModel::systemCreated(int ind)
{
    if (!realMixerConnected()) {
        setCurrentLobbySystem(ind);
    }
}

void LobbySystemListModel::onCurrentLobbySystemChanged(LobbySystemDataModel* record)
{
    if (record && m_mixerModel) {
        const bool mixerSystem = record->systemTypeIndex() != 0;
        if (mixerOffline()) {
            if (mixerSystem) {
                loadMixerSystem(record);
                loadSpeakers();
            } else {
                loadSpeakers();
                m_mixerModel->connectToLastDeviceConnected();
            }
        } else {
            m_mixerModel->useSystem([this, record](SessionOpening use) { takeUp(record, use); });
        }
    }
    if (!m_selectedIpAddress.isEmpty() && !m_selectedRivoModel.isEmpty()) {
        const QString address = m_selectedIpAddress;
        const QString model = m_selectedRivoModel;
        m_selectedIpAddress.clear();
        m_selectedRivoModel.clear();
        if (m_mixerModel) {
            m_mixerModel->connectToDevice(address, model);
        }
    }
}

void LobbySystemListModel::takeUp(LobbySystemDataModel* record, SessionOpening use)
{
    const bool mixerSystem = record->systemTypeIndex() != 0;
    switch (use) {
    case SessionOpening::Ask:
    case SessionOpening::Receive:
        m_mixerModel->finishLoading(systemPath(), record->systemTypeIndex(), false);
        // The loudspeaker layout is the system's own, whatever the mixer holds.
        loadSpeakers();
        break;
    case SessionOpening::Send:
    case SessionOpening::New:
        if (use == SessionOpening::New) {
            // A new system made from the mixer the wizard connects next: it starts from the
            // defaults and takes that mixer's settings at its opening. The mixer connected
            // now, which the wizard leaves, keeps its own: nothing of the reset goes to it.
            m_mixerModel->finishLoading(systemPath(), record->systemTypeIndex(), true);
            if (m_speakers) {
                m_speakers->finishLoading(systemPath());
            }
        }
        if (!m_mixerModel->rivoStringFromModel().isEmpty()) {
            // A new system has no files to send, nor is it to be sent: it is the mixer's.
            if (mixerSystem && use == SessionOpening::Send) {
                loadMixerSystem(record);
            }
            loadSpeakers();
        } else if (mixerSystem) {
            // No model known yet: nothing to load, but the state saved from now on
            // belongs to this system's folder, not the last one's.
            m_mixerModel->setSystemPath(systemPath());
        }
        break;
    }
}

void LobbySystemListModel::loadMixerSystem(LobbySystemDataModel* record)
{
    // A new system's venue goes on its effects once, with its first Load: shown, sent and stored
    // as the Load's own, over its engines' defaults. A system whose folder holds effects already
    // (a copy, one of an earlier version) keeps its own.
    const QString folder = systemPath();
    const bool venueDue = !record->venueLoaded() &&
                          !QFileInfo::exists(folder + QStringLiteral("/fxPreset")) &&
                          !QFileInfo::exists(folder + QStringLiteral("/fxChannelData"));
    m_mixerModel->loadSystemData(folder, venueDue ? record->venueTypeIndex() : MixerModel::NoVenue);
    if (venueDue) {
        record->setVenueLoaded(true);
    }
}

void LobbySystemListModel::loadSpeakers()
{
    if (m_speakers) {
        m_speakers->loadSystemData(systemPath());
    }
}

void LobbySystemListModel::onRivoModelChanged(const QString& rivoModel)
{
    if (!m_mixerModel || !m_session->simulated() || m_currentSystemTypeIndex == 0) {
        return;
    }
    // A Load waits only while no system is current: one made current otherwise has ended it.
    if (m_loadWait.waiting() && (m_current || m_currentSystemTypeIndex != -1)) {
        m_loadWait.end();
    }
    int row = m_lastSystem;
    if (m_loadWait.waiting()) {
        if (m_loadWait.announced(static_cast<int>(MixerModel::rivoModelFromString(rivoModel)), row) !=
            LobbyLoadWait::Announced::Arrived) {
            return;
        }
    } else if (rivoModel == QLatin1String("rivoa")) {
        // A simulation no Load asked for (the mixer gone) runs the last system of its model.
        row = m_lastRivoA;
    } else if (rivoModel == QLatin1String("rivob")) {
        row = m_lastRivoB;
    } else if (rivoModel == QLatin1String("rivoc")) {
        row = m_lastRivoC;
    }
    if (!rivoModel.isEmpty()) {
        setCurrentLobbySystem(row >= 1 ? recordAt(row) : nullptr, false);
    } else {
        setCurrentLobbySystem(row);
    }
}

void LobbySystemListModel::tellStartRefusal(const QString& refused)
{
    qCWarning(lcLobby).noquote() << refused;
    if (!std::exchange(m_startRefusalTold, true)) {
        m_startRefusal = refused;
        emit startRefusalChanged();
    }
}

void LobbySystemListModel::takeUpNamedMixer(const QString& address, const QString& model)
{
    m_startChosen = true;
    const QString name = QStringLiteral("Mixer ") + address;
    setSelectedIpAddress(address);
    setSelectedRivoModel(model);
    for (int row = 1; row < m_rows.size(); ++row) {
        if (m_rows.at(row)->systemName() == name) {
            // One that cannot be loaded stays unloaded, and the screens say why, as its Load does.
            const QString refused = loadRefusal(row);
            if (refused.isEmpty()) {
                setCurrentLobbySystem(row);
            } else {
                tellStartRefusal(refused);
            }
            return;
        }
    }
    createNewSystemAndSync(name, model);
}

void LobbySystemListModel::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive && !m_activated) {
        m_activated = true;
        if (!m_startChosen && m_lastSystem >= 1 && m_lastSystem < m_rows.size()) {
            // One that cannot be loaded stays unloaded, and the screens say why, as its Load does.
            const QString refused = loadRefusal(m_lastSystem);
            if (refused.isEmpty()) {
                setCurrentLobbySystem(m_lastSystem);
            } else {
                tellStartRefusal(refused);
            }
        }
    } else if (!m_activated) {
        return;
    }
    saveOutgoingSystem();
}

void LobbySystemListModel::onInMixerModeChanged(bool inMixerMode)
{
    if (!m_activated || inMixerMode) {
        return;
    }
    if (m_lastSpeaker >= m_rows.size()) {
        m_lastSpeaker = -1;
    }
    if (m_currentSystemIndex <= 0 && m_lastSpeaker > 0) {
        setCurrentLobbySystem(recordAt(m_lastSpeaker), false);
    }
}

SessionOpening LobbySystemListModel::syncAction() const
{
    return m_session->opening();
}

void LobbySystemListModel::tell(SessionEvent event)
{
    if (m_mixerModel) {
        m_mixerModel->tellSession(event);
    } else {
        m_ownSession->tell(event);
    }
}

void LobbySystemListModel::loadSystem(int ind)
{
    // A system that cannot be loaded changes nothing of the session either.
    if (recordAt(ind) && loadRefusal(ind).isEmpty()) {
        tell(SessionEvent::SystemChosen);
    }
    setCurrentLobbySystem(ind);
}

void LobbySystemListModel::chooseOpening(SessionOpening action)
{
    switch (action) {
    case SessionOpening::Send:
        tell(SessionEvent::SendChosen);
        break;
    case SessionOpening::Receive:
        tell(SessionEvent::ReceiveChosen);
        break;
    case SessionOpening::New:
        tell(SessionEvent::NewChosen);
        break;
    case SessionOpening::Ask:
        qCWarning(lcLobby) << "The connect wizard has no choice to ask; the next opening stays"
                           << syncAction();
        break;
    }
}

void LobbySystemListModel::onAllCommandsReceived()
{
    if (m_currentSystemTypeIndex == 0) {
        return;
    }
    // The session heard of the end of the opening first, and has started what it decided.
    m_mixerModel->saveSystemData();
}

// --- plain properties -----------------------------------------------------------------------

#define LOBBY_SETTER(Type, setter, member, signal)                                                           \
    void LobbySystemListModel::setter(Type value)                                                            \
    {                                                                                                        \
        if (member == value) {                                                                               \
            return;                                                                                          \
        }                                                                                                    \
        member = value;                                                                                      \
        emit signal(member);                                                                                 \
    }

LOBBY_SETTER(int, setSystemCount, m_systemCount, systemCountChanged)
LOBBY_SETTER(int, setCurrentSystemIndex, m_currentSystemIndex, currentSystemIndexChanged)
LOBBY_SETTER(const QString&, setCurrentSystemName, m_currentSystemName, currentSystemNameChanged)
LOBBY_SETTER(const QString&, setCurrentSystemType, m_currentSystemType, currentSystemTypeChanged)
LOBBY_SETTER(const QString&, setCurrentVenueType, m_currentVenueType, currentVenueTypeChanged)
LOBBY_SETTER(const QString&, setCurrentGenre, m_currentGenre, currentGenreChanged)
LOBBY_SETTER(int, setCurrentSystemTypeIndex, m_currentSystemTypeIndex, currentSystemTypeIndexChanged)
LOBBY_SETTER(int, setCurrentVenueTypeIndex, m_currentVenueTypeIndex, currentVenueTypeIndexChanged)
LOBBY_SETTER(const QString&, setSelectedIpAddress, m_selectedIpAddress, selectedIpAddressChanged)
LOBBY_SETTER(const QString&, setSelectedRivoModel, m_selectedRivoModel, selectedRivoModelChanged)

#undef LOBBY_SETTER

} // namespace Nestra
