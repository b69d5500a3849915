#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>

#include <memory>

namespace Nestra {
class AppSettings;
class SpeakerModel;
class OnBoardingWizard;
class TarnFirmware;
} // namespace Nestra

namespace OmbrelTest {
class LoopbackFirmwareStore;
}

class SpeakerRig;

// The set-up services around a SpeakerRig for the cases of the onboarding, Wi-Fi and firmware
// screens: the real application settings, the process's onboarding wizard and the loudspeaker
// firmware service, wired to the rig's loudspeaker system and application object as the entry
// point wires them, with the firmware store on loopback. host/SetupHost.qml declares one:
//
//   SetupRig {
//       id: setup
//       speakerRig: rig              // read where the rig is declared
//   }
//   ...
//   setup.publishFirmware("1.0.2", 3000)   // the store offers that version and an image
//   tarnFirmware.checkForCurrentFirmware() // downloads it from the store
class SetupRig : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(SpeakerRig* speakerRig READ speakerRig WRITE setSpeakerRig NOTIFY speakerRigChanged)
    Q_PROPERTY(Nestra::AppSettings* appSettings READ appSettings CONSTANT)
    Q_PROPERTY(Nestra::OnBoardingWizard* onBoardingWizard READ onBoardingWizard CONSTANT)
    Q_PROPERTY(Nestra::TarnFirmware* tarnFirmware READ tarnFirmware NOTIFY tarnFirmwareChanged)

public:
    explicit SetupRig(QObject* parent = nullptr);
    ~SetupRig() override;

    SpeakerRig* speakerRig() const { return m_speakerRig; }
    // Takes effect only where the rig is declared.
    void setSpeakerRig(SpeakerRig* rig);
    Nestra::AppSettings* appSettings() const { return m_settings.get(); }
    Nestra::OnBoardingWizard* onBoardingWizard() const;
    Nestra::TarnFirmware* tarnFirmware() const { return m_firmware.get(); }

    // Every tip of the wizard's table.
    Q_INVOKABLE QStringList stepIDs() const;
    // The store offers this version with an image of the given size (its digest matching).
    Q_INVOKABLE void publishFirmware(const QString& version, int imageBytes);
    // From now on the store's image download breaks off after part of the image.
    Q_INVOKABLE void cutImageDownloadShort();
    // From now on the store answers every request with 404 (not found).
    Q_INVOKABLE void withdrawFirmware();
    // How long the firmware page's message line stays after "Already up to date  ...".
    Q_INVOKABLE void setMessageShowingTime(int ms);
    // How often a running upload reports its progress. An upload whose share stays the same
    // fifteen reports in a row is ended as failed, so an upload held back on purpose lasts
    // fifteen intervals.
    Q_INVOKABLE void setUploadProgressInterval(int ms);
    // The size of the image the store offers.
    Q_INVOKABLE int publishedImageBytes() const { return m_imageBytes; }
    // Forgets the image kept on the computer and its recorded version.
    Q_INVOKABLE void forgetStoredFirmware();
    // The latency figures a loudspeaker keeps from its last measurement (a loudspeaker without
    // connection keeps them through a test), and the length of each measuring period.
    Q_INVOKABLE void setLatencyFigures(Nestra::SpeakerModel* speaker, int medianMs, int maximumMs);
    Q_INVOKABLE void setDiagnosticPeriod(int ms);
    // Runs the event loop for ms.
    Q_INVOKABLE void run(int ms);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void speakerRigChanged();
    void tarnFirmwareChanged();

private:
    QPointer<SpeakerRig> m_speakerRig;
    std::unique_ptr<Nestra::AppSettings> m_settings;
    std::unique_ptr<OmbrelTest::LoopbackFirmwareStore> m_store;
    std::unique_ptr<Nestra::TarnFirmware> m_firmware;
    int m_imageBytes = 0;
    int m_messageShowingMs = 2000;
    int m_progressIntervalMs = 50;
    QByteArray m_image;
};
