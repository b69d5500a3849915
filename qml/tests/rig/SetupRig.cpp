/*
 * Runs the firmware service against a store on loopback and lets a test case change what that
 * store answers and how fast the service works. componentComplete starts the store, points the
 * application's store address at it, and then makes the service and connects it to the application
 * object. Publishing, cutting short and withdrawing change the store's answers, while the timing
 * setters change the service's delays. They all use objects made in componentComplete, so they may
 * be called only after it.
 */
#include "SetupRig.h"

#include "App/OnBoardingWizard.h"
#include "App/Ostrel3GuiApplication.h"
#include "App/TarnFirmware.h"
#include "AppSettings.h"
#include "LoopbackFirmwareStore.h"
#include "Model/loudspeakers/FileService.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "SpeakerRig.h"
#include "common/NetworkTargets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace {

Ostrel3::Ostrel3GuiApplication* bridge()
{
    return qobject_cast<Ostrel3::Ostrel3GuiApplication*>(QCoreApplication::instance());
}

// A recognisable image of the given size.
QByteArray imageOf(const QString& version, int bytes)
{
    // Repeats a text that names the version: "1.0.2" gives a pattern of 12 bytes, so 30 bytes take
    // three rounds (36 bytes) and a cut back to 30.
    QByteArray image;
    image.reserve(bytes);
    const QByteArray pattern = "image " + version.toLatin1() + ' ';
    while (image.size() < bytes) {
        image.append(pattern);
    }
    image.truncate(bytes);
    return image;
}

} // namespace

SetupRig::SetupRig(QObject* parent)
    : QObject(parent)
    , m_settings(std::make_unique<Nestra::AppSettings>())
{}

SetupRig::~SetupRig()
{
    // The service goes before the store it downloads from, and the address override is lifted once
    // neither is left to use it.
    m_firmware.reset();
    m_store.reset();
    Ombrel::NetworkTargets::clearOverride(Ombrel::NetworkTarget::FirmwareStoreUrl);
}

void SetupRig::setSpeakerRig(SpeakerRig* rig)
{
    if (m_speakerRig != rig) {
        m_speakerRig = rig;
        emit speakerRigChanged();
    }
}

Nestra::OnBoardingWizard* SetupRig::onBoardingWizard() const
{
    return Nestra::OnBoardingWizard::instance();
}

void SetupRig::componentComplete()
{
    using Nestra::TarnFirmware;
    // The store must be up first, since its base address goes into the override, which is in place
    // before the service is made.
    m_store = std::make_unique<OmbrelTest::LoopbackFirmwareStore>();
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::FirmwareStoreUrl,
                                        m_store->base().toStdString());
    Ostrel3::Ostrel3GuiApplication* application = bridge();
    // The rig is read here once; without one the service gets a null loudspeaker model.
    m_firmware = std::make_unique<TarnFirmware>(m_speakerRig ? m_speakerRig->speakersModel() : nullptr,
                                                nullptr, application);
    m_firmware->setDelays(50, m_messageShowingMs, m_progressIntervalMs);
    if (application) {
        // As the entry point connects the service to the application object.
        connect(application, &Ostrel3::Ostrel3GuiApplication::gotFirmwareUpdateInfo, m_firmware.get(),
                &TarnFirmware::updateFirmwareInfo);
        connect(application, &Ostrel3::Ostrel3GuiApplication::stopFirmwareUpdate, m_firmware.get(),
                &TarnFirmware::cancelled);
        // Queued, so progress and completion reach the service from its event loop, not inside the
        // emitting call.
        connect(application, &Ostrel3::Ostrel3GuiApplication::FWUPDTProgress, m_firmware.get(),
                &TarnFirmware::progress, Qt::QueuedConnection);
        connect(application, &Ostrel3::Ostrel3GuiApplication::FWUPDTCompleted, m_firmware.get(),
                &TarnFirmware::completed, Qt::QueuedConnection);
    }
    emit tarnFirmwareChanged();
}

QStringList SetupRig::stepIDs() const
{
    return onBoardingWizard()->stepIDs();
}

void SetupRig::publishFirmware(const QString& version, int imageBytes)
{
    m_imageBytes = imageBytes;
    m_image = imageOf(version, imageBytes);
    m_store->publish(version.toLatin1(), m_image);
}

void SetupRig::cutImageDownloadShort()
{
    using Response = OmbrelTest::LoopbackHttpServer::Response;
    Response cut = OmbrelTest::LoopbackHttpServer::ok(m_image);
    cut.mode = Response::Mode::CutShort;
    // A published image of 3000 bytes breaks off after 1000.
    cut.partBytes = m_image.size() / 3;
    m_store->serveImage(cut);
}

void SetupRig::withdrawFirmware()
{
    using Server = OmbrelTest::LoopbackHttpServer;
    // m_image and m_imageBytes stay, so publishedImageBytes still gives the last published size.
    m_store->serveVersion(Server::status(404));
    m_store->serveDigest(Server::status(404));
    m_store->serveImage(Server::status(404));
}

void SetupRig::setMessageShowingTime(int ms)
{
    m_messageShowingMs = ms;
    // setDelays takes the three delays together, so the unchanged ones are handed over again.
    m_firmware->setDelays(50, m_messageShowingMs, m_progressIntervalMs);
}

void SetupRig::setUploadProgressInterval(int ms)
{
    m_progressIntervalMs = ms;
    m_firmware->setDelays(50, m_messageShowingMs, m_progressIntervalMs);
}

void SetupRig::forgetStoredFirmware()
{
    QFile::remove(m_firmware->localImagePath());
}

void SetupRig::setLatencyFigures(Nestra::SpeakerModel* speaker, int medianMs, int maximumMs)
{
    if (speaker) {
        speaker->setMedianLatencyMS(medianMs);
        speaker->setMaximumLatencyMS(maximumMs);
    }
}

void SetupRig::setDiagnosticPeriod(int ms)
{
    // Without a loudspeaker rig or its model the call does nothing.
    if (m_speakerRig && m_speakerRig->speakersModel()) {
        m_speakerRig->speakersModel()->diagnostics().setPeriodMs(ms);
    }
}

void SetupRig::run(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}
