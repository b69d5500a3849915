#pragma once

#include "Model/loudspeakers/FirmwareCheckCount.h"
#include "Model/loudspeakers/TarnFirmwareDeviceList.h"
#include "ostrel3/wire/ConnectionHandle.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <memory>

namespace Ostrel3 {
class FirmwareUpdateCollection;
class Ostrel3GuiApplication;
} // namespace Ostrel3

namespace Nestra {

class FileDownloader;
class FileService;
class SpeakerListModel;
class SpeakerModel;
class SpeakersModeModel;

// Keeps the loudspeakers' firmware current. Fetches the latest version text, the image's MD5
// digest and the image ("SerialFlash.bin") from the firmware store, keeps the checked image with
// its version and digest on the computer, tells every loudspeaker of the firmware-update list
// whether it is up to date, and on the user's word puts the ticked loudspeakers into
// firmware-update mode and hands them the image through the protocol library's upload jobs.
//
// The image is kept only when it matches the store's digest, and written (atomically) before its
// version and digest are stored; on any failure the previous image, version and digest stay.
// What is sent to a loudspeaker is the image bytes that were checked against the digest.
class TarnFirmware : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Status status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(Nestra::TarnFirmwareDeviceList* devices READ devices NOTIFY devicesChanged)
    Q_PROPERTY(QStringList deviceMessages READ deviceMessages NOTIFY deviceMessagesChanged)
    Q_PROPERTY(QString storedVersion READ storedVersion NOTIFY storedVersionChanged)
    Q_PROPERTY(Nestra::SpeakerListModel* tarnDevices READ tarnDevices NOTIFY tarnDevicesChanged)
    Q_PROPERTY(bool forceFWUpdate READ forceFWUpdate WRITE setForceFWUpdate NOTIFY forceFWUpdateChanged)
    Q_PROPERTY(bool showBusyIndicator READ showBusyIndicator WRITE setShowBusyIndicator NOTIFY
                   showBusyIndicatorChanged)
    Q_PROPERTY(int checkCount READ checkCount WRITE setCheckCount NOTIFY checkCountChanged)

public:
    enum Status
    {
        None = 0,
        InitDownload = 1,
        Download = 2,
        RetryDownload = 3,
        Upload = 4,
        RetryUpload = 5,
        Error = 6,
        Cancelled = 7
    };
    Q_ENUM(Status)

    enum SpkFrmStatus
    {
        UpTodate = 0,
        NotUpdated = 1,
        Updating = 2,
        FailedToUpdate = 3
    };
    Q_ENUM(SpkFrmStatus)

    static constexpr int UploadStartDelayMs = 2000;
    static constexpr int MessageHideDelayMs = 2000;
    static constexpr int UploadProgressIntervalMs = 2000;
    static const QString ImageFileName;

    explicit TarnFirmware(SpeakersModeModel* model = nullptr, FileService* service = nullptr,
                          Ostrel3::Ostrel3GuiApplication* app = nullptr, QObject* parent = nullptr);
    ~TarnFirmware() override;

    Status status() const { return m_status; }
    void setStatus(Status status);
    TarnFirmwareDeviceList* devices() { return &m_devices; }
    const QStringList& deviceMessages() const { return m_deviceMessages; }
    const QString& storedVersion() const { return m_storedVersion; }
    void setStoredVersion(const QString& version);
    SpeakerListModel* tarnDevices() const { return m_tarnDevices; }
    bool forceFWUpdate() const { return m_forceFWUpdate; }
    void setForceFWUpdate(bool force);
    bool showBusyIndicator() const { return m_showBusyIndicator; }
    int checkCount() const { return FirmwareCheckCount::value(); }

    // The number of loudspeakers ticked for update, shared by the whole application (the
    // loudspeaker system model lowers it when a loudspeaker leaves during an update).
    static int sharedCheckCount() { return FirmwareCheckCount::value(); }
    static void setSharedCheckCount(int count) { FirmwareCheckCount::set(count); }

    // The store's base address ("<store>/tarn/" unless overridden) and the local image file.
    const QString& storeBase() const { return m_storeBase; }
    const QString& localImagePath() const { return m_localImagePath; }
    // The cloud version as last cleaned.
    const QString& cloudVersion() const { return m_cloudVersion; }
    // The digest of the stored image.
    const QString& digest() const { return m_digest; }
    // The three downloaders: version text, digest text, image.
    FileDownloader& versionDownloader() const { return *m_versionDownloader; }
    FileDownloader& digestDownloader() const { return *m_digestDownloader; }
    FileDownloader& imageDownloader() const { return *m_imageDownloader; }
    // Shorter waits for tests; the upload jobs report their progress every progressMs.
    void setDelays(int uploadStartMs, int messageHideMs, int progressMs = UploadProgressIntervalMs);

    static bool checkHash(const QByteArray& data, const QString& md5);
    static QByteArray readFirmware(const QString& path);
    // Writes the image atomically, then its version and digest to the settings; false (and
    // nothing stored) when the image cannot be written.
    bool writeFirmwareSettings();

signals:
    void message(const QString& message);
    void showMessage(bool showMessage);
    void statusChanged();
    void devicesChanged();
    void deviceMessagesChanged();
    void cancel();
    void storedVersionChanged();
    void forceFWUpdateChanged();
    void tarnDevicesChanged(Nestra::SpeakerListModel* tarnDevices);
    void showBusyIndicatorChanged(bool showBusyIndicator);
    void checkCountChanged(int checkCount);

public slots:
    bool readFirmwareSettings();
    void checkForCurrentFirmware();
    void updateFirmwareInfo(Ostrel3::ConnectionHandle source, bool isReply);
    void cancelled();
    void clear();
    void progress(unsigned int deviceID, double pct);
    void updateAllFoundSpeakers();
    void completed(unsigned int deviceID, bool success);
    void clearMessages();
    void stopShowingMessage();
    void StartFWUPDT();
    void setShowBusyIndicator(bool showBusyIndicator);
    void clearFirmwareList();
    void setCheckCount(int checkCount);
    bool readFirmwareStatus();

protected slots:
    void devicesFinished();
    void finishedDownloadVersion(bool wasSuccessful);
    void finishedDownloadMd5(bool wasSuccessful);
    void finishedDownloadBinary(bool wasSuccessful);

private:
    enum class Marking
    {
        AfterDownload,
        AfterSettings
    };

    // Where an update run stands: the loudspeakers' answers to the request for firmware-update
    // mode are taken only while the run that asked awaits them, whatever the page sets the
    // status to meanwhile.
    enum class UpdateRun
    {
        Idle,
        AwaitingAnswers
    };

    SpeakerListModel* foundSpeakers() const;
    // Reads the image kept on the computer with its version and digest and marks the update list
    // against the cloud version; true when the image matches its digest. Leaves the message line.
    bool reloadStoredImage();
    // Marks every listed loudspeaker up to date or not against the cloud version.
    void markUpdateList(Marking marking);
    // Placeholders of loudspeakers found again become NotUpdated; the others leave the list.
    void placeholderPass();
    // Whether a download's report still belongs to a download that ended by itself.
    static bool hasEnded(const FileDownloader& downloader);
    void reportFailure(const QString& text);

    QString m_storeBase;
    QString m_localImagePath;
    Status m_status = None;
    UpdateRun m_updateRun = UpdateRun::Idle;
    QString m_cloudVersion;
    QString m_storedVersion;
    QString m_digest;
    // The digest downloaded for the image being fetched; kept only with the image.
    QString m_pendingDigest;
    QByteArray m_image;
    QStringList m_deviceMessages;
    QTimer m_uploadStartTimer;
    int m_messageHideDelay = MessageHideDelayMs;
    int m_progressInterval = UploadProgressIntervalMs;
    QMap<std::uint32_t, QPair<QString, double>> m_uploadProgress;
    bool m_forceFWUpdate = false;
    bool m_showBusyIndicator = false;
    SpeakersModeModel* m_model;
    SpeakerListModel* m_tarnDevices;
    Ostrel3::Ostrel3GuiApplication* m_application;
    std::unique_ptr<Ostrel3::FirmwareUpdateCollection> m_collection;
    TarnFirmwareDeviceList m_devices;
    FileDownloader* m_versionDownloader;
    FileDownloader* m_digestDownloader;
    FileDownloader* m_imageDownloader;
};

} // namespace Nestra
