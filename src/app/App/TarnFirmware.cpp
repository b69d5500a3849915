/*
 * Fetches loudspeaker firmware from a web store, keeps one copy with its version and digest on
 * this computer, and sends that copy to the ticked loudspeakers. A check is a chain of downloads,
 * version then digest then image, in which each finished handler starts the next or ends the
 * chain. An update first asks the connected loudspeakers for update mode; the first answer builds
 * the collection of jobs, and a short timer starts it. Both runs share the status, the messages
 * and the collection, and clear() resets them between runs. The rows of the update list are marked
 * by comparing versions.
 */
#include "App/TarnFirmware.h"

#include "App/Ostrel3GuiApplication.h"
#include "Constants.h"
#include "Model/loudspeakers/FileDownloader.h"
#include "Model/loudspeakers/FileService.h"
#include "Model/loudspeakers/FirmwareStoreTexts.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "PrivateSettingsFile.h"
#include "SettingsStoreReader.h"
#include "common/AtomicFileWriter.h"
#include "common/NetworkTargets.h"
#include "common/PlainFileReader.h"
#include "ostrel3/runtime/IOstrelCommandResponse.h"
#include "ostrel3/services/FirmwareUpdateCollection.h"
#include "ostrel3/services/FirmwareUpdateInfo.h"
#include "sarn/runtime/Device.h"

#include <QFile>
#include <QPointer>
#include <QSet>
#include <QtDebug>

#include <sstream>

namespace Nestra {

namespace {

constexpr char DefaultStoreBase[] = "http://downloads.dorvic.com/tarn/";
// Joined with a slash these form the settings keys, "Firmware/Version" and "Firmware/MD5".
// Renaming one means that values already stored under the old key are no longer found.
constexpr char SettingsGroup[] = "Firmware";
constexpr char VersionKey[] = "Version";
constexpr char DigestKey[] = "MD5";
// Loudspeakers reporting a version before this one need the newer update procedure.
constexpr char OldestDirectlyUpdatable[] = "1.0.1.96";

const QString downloadProblem = QStringLiteral("Problem downloading firmware. Try again.");
const QString savingProblem = QStringLiteral("Problem saving the firmware on this computer. Try again.");
const QString imageProblem =
    QStringLiteral("The stored firmware is missing or damaged. Check for the current firmware again.");

QString storeBaseAddress()
{
    QString base = QString::fromStdString(
        Ombrel::NetworkTargets::text(Ombrel::NetworkTarget::FirmwareStoreUrl, DefaultStoreBase));
    // File names are appended directly, so the slash has to be there: "store" and "version" would
    // otherwise join to "storeversion".
    if (!base.endsWith(QLatin1Char('/'))) {
        base += QLatin1Char('/');
    }
    return base;
}

// A loudspeaker without a model or without a name is shown by its number, so device 7 appears as
// "7".
QString displayName(const SpeakerModel* speaker, std::uint32_t id)
{
    const QString name = speaker ? speaker->name() : QString();
    return name.isEmpty() ? QString::number(id) : name;
}

} // namespace

// One name for two places: it is appended to the store's address for the download and to the data
// folder for the local copy.
const QString TarnFirmware::ImageFileName = QStringLiteral("SerialFlash.bin");

TarnFirmware::TarnFirmware(SpeakersModeModel* model, FileService*, Ostrel3::Ostrel3GuiApplication* app,
                           QObject* parent)
    : QObject(parent)
    , m_storeBase(storeBaseAddress())
    , m_localImagePath(FileService::appDataFolder() + QLatin1Char('/') + ImageFileName)
    , m_model(model)
    , m_tarnDevices(model ? model->firmwareUpdateSpeakers() : nullptr)
    , m_application(app)
    , m_versionDownloader(new FileDownloader(this))
    , m_digestDownloader(new FileDownloader(this))
    , m_imageDownloader(new FileDownloader(this))
{
    m_uploadStartTimer.setSingleShot(true);
    m_uploadStartTimer.setInterval(UploadStartDelayMs);
    connect(&m_uploadStartTimer, &QTimer::timeout, this, &TarnFirmware::StartFWUPDT);

    // Queued, so a handler runs from the event loop and may reset or restart the downloader that
    // reported. The price is that a report can arrive after its download was cancelled, which is
    // why each finished handler asks hasEnded first.
    const auto wire = [this](FileDownloader* downloader, void (TarnFirmware::*handler)(bool)) {
        connect(downloader, &FileDownloader::finished, this, handler, Qt::QueuedConnection);
        connect(downloader, &FileDownloader::error, this, &TarnFirmware::message, Qt::QueuedConnection);
    };
    wire(m_versionDownloader, &TarnFirmware::finishedDownloadVersion);
    wire(m_digestDownloader, &TarnFirmware::finishedDownloadMd5);
    wire(m_imageDownloader, &TarnFirmware::finishedDownloadBinary);
    // Also queued: clear() destroys the collection, and that should not happen inside the code
    // that emitted cancel.
    connect(this, &TarnFirmware::cancel, this, &TarnFirmware::cancelled, Qt::QueuedConnection);
    if (m_model) {
        connect(m_model, &SpeakersModeModel::checkCountChanged, this, &TarnFirmware::setCheckCount,
                Qt::QueuedConnection);
    }
    emit statusChanged();
}

// The timer and the collection are stopped while this object is still whole. The downloaders are
// its children and are deleted later, by the QObject base.
TarnFirmware::~TarnFirmware()
{
    m_uploadStartTimer.stop();
    if (m_collection) {
        m_collection->Stop();
    }
}

// The progress interval is read when a collection is made, so a new value counts from the next
// update run.
void TarnFirmware::setDelays(int uploadStartMs, int messageHideMs, int progressMs)
{
    m_uploadStartTimer.setInterval(uploadStartMs);
    m_messageHideDelay = messageHideMs;
    m_progressInterval = progressMs;
}

SpeakerListModel* TarnFirmware::foundSpeakers() const
{
    return m_model ? m_model->foundSpeakers() : nullptr;
}

// --- Properties -------------------------------------------------------------------------

void TarnFirmware::setStatus(Status status)
{
    m_status = status;
    emit statusChanged();
    // Entering InitDownload wipes the previous run, after listeners have been told of the new
    // status. A download must therefore be started after this call, because clear() cancels all
    // three downloaders.
    if (status == InitDownload) {
        clear();
    }
}

void TarnFirmware::setStoredVersion(const QString& version)
{
    m_storedVersion = version;
    emit storedVersionChanged();
}

void TarnFirmware::setForceFWUpdate(bool force)
{
    if (m_forceFWUpdate != force) {
        m_forceFWUpdate = force;
        emit forceFWUpdateChanged();
    }
}

void TarnFirmware::setShowBusyIndicator(bool showBusyIndicator)
{
    m_showBusyIndicator = showBusyIndicator;
    emit showBusyIndicatorChanged(showBusyIndicator);
}

void TarnFirmware::setCheckCount(int checkCount)
{
    // A negative count leaves the shared count as it is, and listeners are still told the current
    // value. With 3 stored, a call with -1 announces 3 again.
    if (checkCount >= 0) {
        FirmwareCheckCount::set(checkCount);
    }
    emit checkCountChanged(FirmwareCheckCount::value());
}

void TarnFirmware::clearMessages()
{
    m_deviceMessages.clear();
    emit deviceMessagesChanged();
}

void TarnFirmware::stopShowingMessage()
{
    emit showMessage(false);
}

void TarnFirmware::reportFailure(const QString& text)
{
    setStatus(Error);
    emit message(text);
    emit showMessage(true);
}

// --- The stored image -------------------------------------------------------------------

bool TarnFirmware::checkHash(const QByteArray& data, const QString& md5)
{
    return FirmwareStoreTexts::matches(data, md5);
}

// Gives an empty array for each kind of failure, which callers treat as having no image. A missing
// file is normal before the first download and is not logged; other failures are.
QByteArray TarnFirmware::readFirmware(const QString& path)
{
    // No larger than a download may be.
    const Ombrel::PlainFileReader::Result file = Ombrel::PlainFileReader::read(
        QFile::encodeName(path).toStdString(), FileDownloader::DefaultMaximumSize);
    if (file.status == Ombrel::PlainFileReader::Status::Ok) {
        return QByteArray::fromStdString(file.bytes);
    }
    if (file.status != Ombrel::PlainFileReader::Status::Missing) {
        qWarning().noquote() << QString::fromLocal8Bit(
            file.errorString(QFile::encodeName(path).toStdString()).c_str());
    }
    return {};
}

bool TarnFirmware::writeFirmwareSettings()
{
    // The version and digest go first: an image on disk is only ever replaced once what it is
    // has been stored safely. Should the image then not be written, the old one stays and the
    // old version and digest are put back; were that to fail as well, the digest no longer
    // matches the image and the next start reports the stored firmware as damaged.
    const QString store =
        PrivateSettingsFile::storeOf(speakerSettingsOrganization, speakerSettingsApplication);
    const QString versionKey = QLatin1String(SettingsGroup) + QLatin1Char('/') + QLatin1String(VersionKey);
    const QString digestKey = QLatin1String(SettingsGroup) + QLatin1Char('/') + QLatin1String(DigestKey);
    QVariant previousVersion;
    QVariant previousDigest;
    {
        // Read before the update below overwrites them, since they are what gets put back if the
        // image cannot be written. The reader has its own scope and is gone before the new values
        // are committed.
        const SettingsStoreReader current(speakerSettingsOrganization, speakerSettingsApplication);
        previousVersion = current.value(versionKey);
        previousDigest = current.value(digestKey);
    }
    PrivateSettingsFile update(store);
    update.setValue(versionKey, m_storedVersion);
    update.setValue(digestKey, m_digest);
    // Nothing has touched the image yet, so on this failure the file on disk stays as it was.
    if (!update.commit()) {
        return false;
    }
    std::string error;
    if (Ombrel::AtomicFileWriter::writeFile(QFile::encodeName(m_localImagePath).toStdString(),
                                            m_image.toStdString(), Ombrel::AtomicFileWriter::Access::Shared,
                                            &error)) {
        return true;
    }
    qWarning().noquote() << QString::fromLocal8Bit(error.c_str());
    PrivateSettingsFile restore(store);
    restore.setValue(versionKey, previousVersion);
    restore.setValue(digestKey, previousDigest);
    restore.commit();
    // False even when the old values were put back: the new firmware was not stored, and the
    // caller restores its own members.
    return false;
}

bool TarnFirmware::readFirmwareSettings()
{
    emit showMessage(false);
    return reloadStoredImage();
}

// Returns whether the stored image matches its stored digest. Without an image it changes nothing:
// version, digest and row marks stay as they are. With a damaged image the members are loaded all
// the same, and only the result tells the difference.
bool TarnFirmware::reloadStoredImage()
{
    const QByteArray image = readFirmware(m_localImagePath);
    if (image.isEmpty()) {
        return false;
    }
    m_image = image;
    const SettingsStoreReader settings(speakerSettingsOrganization, speakerSettingsApplication);
    const QString group = QLatin1String(SettingsGroup) + QLatin1Char('/');
    setStoredVersion(settings.value(group + QLatin1String(VersionKey)).toString());
    // Trimmed and lowered, so " 9AB " in the settings reads as "9ab".
    m_digest = settings.value(group + QLatin1String(DigestKey)).toString().trimmed().toLower();
    const bool intact = checkHash(m_image, m_digest);
    // Needs the stored version set just above, and must come before the rows are marked, because
    // marking compares each loudspeaker with the cloud version.
    m_cloudVersion = FirmwareStoreTexts::cleanVersion(m_cloudVersion, m_storedVersion);
    SpeakerModel::setCLDVersion(m_cloudVersion);
    markUpdateList(Marking::AfterSettings);
    return intact;
}

// --- Checking the store -----------------------------------------------------------------

void TarnFirmware::clear()
{
    // Set to Idle first of all, so that answers still on their way from loudspeakers start no new
    // upload. The stored image, its version and its digest are not part of a run and are kept.
    m_updateRun = UpdateRun::Idle;
    m_uploadStartTimer.stop();
    setShowBusyIndicator(false);
    m_uploadProgress.clear();
    clearMessages();
    // Back to Init as well: a download that has just ended keeps its finished report queued,
    // and only a downloader that no longer shows the end lets that report go unheeded.
    for (FileDownloader* downloader : {m_versionDownloader, m_digestDownloader, m_imageDownloader}) {
        downloader->cancelDownload();
        downloader->resetAll();
    }
    if (m_collection) {
        m_collection->Stop();
        m_collection.reset();
    }
}

void TarnFirmware::checkForCurrentFirmware()
{
    emit message(QStringLiteral("Trying to connect to server ..."));
    emit showMessage(true);
    setStatus(InitDownload);
    m_uploadProgress.clear();
    m_deviceMessages.clear();
    m_versionDownloader->startDownload(m_storeBase + QStringLiteral("version"));
}

bool TarnFirmware::hasEnded(const FileDownloader& downloader)
{
    // A report queued before the owner cancelled or restarted the download finds it elsewhere.
    return downloader.downloadState() == FileDownloader::Finished ||
           downloader.downloadState() == FileDownloader::Error;
}

void TarnFirmware::finishedDownloadVersion(bool wasSuccessful)
{
    if (!hasEnded(*m_versionDownloader)) {
        return;
    }
    m_cloudVersion = FirmwareStoreTexts::cloudVersion(m_versionDownloader->data(), m_storedVersion);
    SpeakerModel::setCLDVersion(m_cloudVersion);
    // Reset once the data has been read. The downloader no longer shows an end, so another report
    // still queued for it is ignored by the check above.
    m_versionDownloader->resetAll();
    if (!wasSuccessful || m_cloudVersion.isEmpty()) {
        setStatus(RetryDownload);
        return;
    }
    // Any other text than the stored one is another image ("1.0.3-rc2" after "1.0.3-rc1"), even
    // one that would not count as newer.
    // The rows are weighed again without hiding the message line: it says what the check found.
    if (reloadStoredImage() && m_storedVersion == m_cloudVersion) {
        // Reached only when the stored image matched its digest and its version text equals the
        // store's.
        setStatus(None);
        emit message(QStringLiteral("Already up to date  ..."));
        QTimer::singleShot(m_messageHideDelay, this, &TarnFirmware::stopShowingMessage);
    } else {
        // Also taken when the versions agree but the stored image is missing or damaged: with
        // "1.0.3" on both sides and a digest that does not match, digest and image are fetched
        // again.
        emit message(QStringLiteral("Checking for firmware update  ..."));
        m_digestDownloader->startDownload(m_storeBase + QStringLiteral("md5"));
    }
    markUpdateList(Marking::AfterDownload);
}

void TarnFirmware::finishedDownloadMd5(bool wasSuccessful)
{
    if (!hasEnded(*m_digestDownloader)) {
        return;
    }
    // Kept apart from m_digest until the new image has arrived. The old digest still describes the
    // image on disk, and a failed download must not change that.
    m_pendingDigest = FirmwareStoreTexts::digest(m_digestDownloader->data());
    m_digestDownloader->resetAll();
    if (!wasSuccessful) {
        setStatus(Error);
        return;
    }
    if (m_pendingDigest.isEmpty()) {
        reportFailure(downloadProblem);
        return;
    }
    setStatus(Download);
    m_imageDownloader->startDownload(m_storeBase + ImageFileName);
}

void TarnFirmware::finishedDownloadBinary(bool wasSuccessful)
{
    if (!hasEnded(*m_imageDownloader)) {
        return;
    }
    const QByteArray image = m_imageDownloader->data();
    m_imageDownloader->resetAll();
    // The image is accepted only when it matches the digest fetched just before it; a truncated or
    // altered download ends here, with the stored firmware untouched.
    if (!wasSuccessful || !checkHash(image, m_pendingDigest)) {
        reportFailure(downloadProblem);
        return;
    }
    // Kept so that a failed save can put all three back together; image, digest and version in
    // memory then still describe the firmware in use before.
    const QByteArray previousImage = m_image;
    const QString previousDigest = m_digest;
    const QString previousVersion = m_storedVersion;
    m_image = image;
    m_digest = m_pendingDigest;
    // Assigned directly and not through setStoredVersion, so that listeners hear of the new
    // version only after it has been saved.
    m_storedVersion = m_cloudVersion;
    if (!writeFirmwareSettings()) {
        m_image = previousImage;
        m_digest = previousDigest;
        m_storedVersion = previousVersion;
        reportFailure(savingProblem);
        return;
    }
    emit storedVersionChanged();
    emit showMessage(false);
}

// --- The update list --------------------------------------------------------------------

void TarnFirmware::markUpdateList(Marking marking)
{
    setCheckCount(0);
    if (!m_tarnDevices) {
        return;
    }
    if (marking == Marking::AfterDownload) {
        placeholderPass();
    }
    // Taken after the placeholder pass, which may have removed rows.
    const QList<SpeakerModel*> listed = m_tarnDevices->speakers();
    for (SpeakerModel* speaker : listed) {
        if (!speaker) {
            continue;
        }
        // Only a loudspeaker running exactly the offered version needs nothing.
        if (speaker->fwVersion() == m_cloudVersion) {
            speaker->setSpkFirmStatus(UpTodate);
            // The two markings clear opposite ticks. After a download a loudspeaker that is up to
            // date loses its tick and an outdated one keeps it; after loading the settings the
            // outdated one loses it.
            if (marking == Marking::AfterDownload) {
                speaker->setupdateChecked(false);
            }
        } else {
            speaker->setSpkFirmStatus(NotUpdated);
            setStatus(None);
            if (marking == Marking::AfterSettings) {
                speaker->setupdateChecked(false);
            }
        }
    }
    m_tarnDevices->refreshListView();
}

// Weighs the rows flagged when their upload began and not yet reported as successful. Such a row
// stays, marked as not updated, if its loudspeaker is among the found ones again; otherwise it is
// removed. Without a found list each flagged row counts as gone.
void TarnFirmware::placeholderPass()
{
    if (!m_tarnDevices) {
        return;
    }
    SpeakerListModel* found = foundSpeakers();
    // A copy of the list, because rows are removed from the original during the loop.
    const QList<SpeakerModel*> listed = m_tarnDevices->speakers();
    for (SpeakerModel* placeholder : listed) {
        if (!placeholder || !placeholder->frmUpdateOfflineSpkStatus() ||
            !m_tarnDevices->contains(placeholder)) {
            continue;
        }
        bool foundAgain = false;
        for (const SpeakerModel* speaker : found ? found->speakers() : QList<SpeakerModel*>()) {
            // Name and key must both agree: the same key under another model name is not the same
            // loudspeaker.
            if (speaker && speaker->modelName() == placeholder->modelName() &&
                speaker->getKey() == placeholder->getKey()) {
                foundAgain = true;
                break;
            }
        }
        if (foundAgain) {
            placeholder->setSpkFirmStatus(NotUpdated);
        } else {
            m_tarnDevices->remove(placeholder);
        }
    }
}

void TarnFirmware::clearFirmwareList()
{
    SpeakerListModel* found = foundSpeakers();
    // With no loudspeaker found the whole list is emptied, and the pass below has nothing left to
    // do. Otherwise only the flagged rows are weighed.
    if (m_tarnDevices && (!found || found->count() == 0)) {
        m_tarnDevices->deleteAll();
    }
    placeholderPass();
}

// --- Updating the loudspeakers ----------------------------------------------------------

void TarnFirmware::updateAllFoundSpeakers()
{
    // Must come first: it drops the collection of an earlier run, and while one exists the loop
    // below asks no loudspeaker for update mode.
    clear();
    setStatus(Upload);
    SpeakerListModel* found = foundSpeakers();
    if (m_model) {
        m_model->changeSubscriptions(false);
    }
    Ostrel3::IOstrelCommandResponse* commands = m_application ? m_application->GetCommandResponse() : nullptr;
    QSet<Ostrel3::ConnectionHandle> asked;
    // Each found loudspeaker with a connection is asked, ticked or not; the ticks are looked at
    // when the first answer arrives. While networking is stopped there is no command interface, so
    // each one gets the link message and the run ends in RetryUpload.
    for (SpeakerModel* speaker : found ? found->speakers() : QList<SpeakerModel*>()) {
        const Ostrel3::ConnectionHandle handle =
            commands ? m_application->connectionCarrying(speaker->device()) : nullptr;
        if (!handle) {
            m_deviceMessages.append(QStringLiteral("Unable to establish link for ") + speaker->name());
            emit deviceMessagesChanged();
            continue;
        }
        // Models that share a connection cause one request, not several.
        if (m_collection || asked.contains(handle)) {
            continue;
        }
        asked.insert(handle);
        commands->SendFirmwareUpdateMode(handle);
    }
    if (asked.isEmpty()) {
        setStatus(RetryUpload);
    } else {
        m_updateRun = UpdateRun::AwaitingAnswers;
    }
}

void TarnFirmware::updateFirmwareInfo(Ostrel3::ConnectionHandle, bool isReply)
{
    if (!isReply) {
        return;
    }
    // The jobs were built at the first answer, so a later one adds none. While the start is still
    // pending it only pushes it back by a full interval, and the upload begins once the answers
    // have paused; after the start it has no effect.
    if (m_collection) {
        if (m_uploadStartTimer.isActive()) {
            m_uploadStartTimer.start();
        }
        return;
    }
    // Answers that arrive after the run was cancelled or cleared start nothing.
    if (m_updateRun != UpdateRun::AwaitingAnswers) {
        return;
    }
    // Read from disk again and not taken from m_image, so a file damaged or replaced since it was
    // loaded is noticed before anything is sent.
    const QByteArray image = readFirmware(m_localImagePath);
    if (!checkHash(image, m_digest)) {
        // Reported once; the answers still to come find the run ended.
        m_updateRun = UpdateRun::Idle;
        reportFailure(imageProblem);
        return;
    }
    if (!m_application) {
        return;
    }
    Ostrel3::Ostrel3ConsoleExtension& registry = m_application->GetConsoleRegistry();
    const auto discovered = Ostrel3::FirmwareUpdateInfo(&registry).GetDiscovered();
    m_collection =
        std::make_unique<Ostrel3::FirmwareUpdateCollection>(&registry, m_application, m_progressInterval);
    SpeakerListModel* found = foundSpeakers();
    // Built with an explicit size because firmware may contain zero bytes. Each job gets a stream
    // of its own over these bytes, and so its own reading position.
    const std::string bytes(image.constData(), static_cast<std::size_t>(image.size()));
    for (const auto& entry : discovered) {
        SpeakerModel* speaker = found ? found->findDeviceId(entry.deviceID) : nullptr;
        // Discovered loudspeakers without a model in the found list, or without a tick, are left
        // out.
        if (!speaker || !speaker->updateChecked()) {
            continue;
        }
        // The bytes checked against the digest above are the ones sent. A job is refused when
        // the loudspeaker's announcement gives no address to send them to; such a loudspeaker is
        // not marked as updating, since nothing would ever end that.
        if (!m_collection->AddFirmwareUpdate(entry.deviceID, std::make_unique<std::istringstream>(bytes))) {
            speaker->setSpkFirmStatus(FailedToUpdate);
            m_deviceMessages.append(QStringLiteral("Unable to establish link for ") +
                                    displayName(speaker, entry.deviceID));
            emit deviceMessagesChanged();
            continue;
        }
        speaker->setSpkFirmStatus(Updating);
        setShowBusyIndicator(true);
        // From here the row counts as a placeholder, until completed() reports success.
        speaker->setFrmUpdateOfflineSpkStatus(true);
        // This entry is what completed() removes; the run is over when the last one has gone.
        m_uploadProgress.insert(entry.deviceID, qMakePair(displayName(speaker, entry.deviceID), 0.0));
        speaker->clear();
    }
    if (m_collection->numDevices() > 0) {
        m_uploadStartTimer.start();
    } else {
        // No job was accepted. The empty collection stays until the next clear(), so further
        // answers return early instead of building another.
        setStatus(None);
    }
}

void TarnFirmware::StartFWUPDT()
{
    if (m_collection) {
        m_collection->Start();
    }
}

void TarnFirmware::progress(unsigned int deviceID, double pct)
{
    m_uploadProgress[deviceID].second = pct;
    SpeakerListModel* found = foundSpeakers();
    if (SpeakerModel* speaker = found ? found->findDeviceId(deviceID) : nullptr) {
        speaker->setprogressPCT(pct);
    }
}

void TarnFirmware::completed(unsigned int deviceID, bool success)
{
    if (deviceID == 0 && success) {
        return;
    }
    // Only a report that removes an entry can end the run. With two loudspeakers updating, the
    // first completion leaves one entry and the busy indicator on, and the second empties the map.
    // A report for an unknown device removes nothing and ends nothing.
    if (m_uploadProgress.remove(deviceID) > 0 && m_uploadProgress.isEmpty()) {
        setStatus(None);
        setShowBusyIndicator(false);
    }
    SpeakerListModel* found = foundSpeakers();
    if (SpeakerModel* speaker = found ? found->findDeviceId(deviceID) : nullptr) {
        if (success) {
            speaker->setSpkFirmStatus(UpTodate);
            // Cleared on success only. After a failure the row is still a placeholder, so the next
            // placeholder pass decides whether it stays.
            speaker->setFrmUpdateOfflineSpkStatus(false);
        } else {
            speaker->setSpkFirmStatus(FailedToUpdate);
            setStatus(None);
        }
        speaker->setupdateChecked(false);
    }
    // The shared count stops at 0, even when more completions arrive than rows were ticked.
    if (FirmwareCheckCount::value() > 0) {
        FirmwareCheckCount::set(FirmwareCheckCount::value() - 1);
        emit checkCountChanged(FirmwareCheckCount::value());
    }
}

void TarnFirmware::cancelled()
{
    // Resets the run before the status is announced, so listeners that react to None find no
    // upload or download under way.
    clear();
    setStatus(None);
    setCheckCount(0);
}

void TarnFirmware::devicesFinished()
{
    setStatus(None);
    setShowBusyIndicator(false);
}

bool TarnFirmware::readFirmwareStatus()
{
    if (!m_application) {
        return false;
    }
    SpeakerListModel* found = foundSpeakers();
    const auto discovered = Ostrel3::FirmwareUpdateInfo(&m_application->GetConsoleRegistry()).GetDiscovered();
    for (const auto& entry : discovered) {
        SpeakerModel* speaker = found ? found->findDeviceId(entry.deviceID) : nullptr;
        if (speaker && FirmwareStoreTexts::compareVersions(speaker->fwVersion(),
                                                           QLatin1String(OldestDirectlyUpdatable)) < 0) {
            return true;
        }
    }
    return false;
}

} // namespace Nestra
