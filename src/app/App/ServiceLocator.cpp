/*
 * Wires the mixer model, loudspeaker models, networking and application state together for as long
 * as the locator lives, and undoes that wiring at the end. The constructor hands the loudspeaker
 * models their context, command link and latency tester before initialising them, then connects
 * the change signals to the dirty flag. From then on newDevice and removingDevice keep each
 * loudspeaker's connections in step with its life. quitSlot saves first and clears afterwards, and
 * the destructor runs it again before it withdraws what was handed over. Path conversion, item
 * creation and connection lookup are passed on to other classes.
 */
#include "App/ServiceLocator.h"

#include "App/Ostrel3GuiApplication.h"
#include "ApplicationState.h"
#include "ConsolePaths.h"
#include "Model/loudspeakers/FileService.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/mixer/MixerModel.h"
#include "NetworkLatencyTester.h"
#include "QmlItemFactory.h"
#include "ostrel3/runtime/COstrel3DLL.h"
#include "ostrel3/runtime/IOstrelCommandResponse.h"
#include "sarn/runtime/Device.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace Nestra {

ServiceLocator* ServiceLocator::_instance = nullptr;

ServiceLocator::ServiceLocator(MixerModel* mixerModel, Ostrel3::Ostrel3GuiApplication* application,
                               SpeakersModeModel* speakers, ApplicationState* applicationState,
                               FileService* fileService)
    : m_mixerModel(mixerModel)
    , m_application(application)
    , m_applicationState(applicationState)
    , m_fileService(fileService)
{
    // First: initialising the system model reaches the application state through the locator.
    _instance = this;
    if (speakers) {
        // What the loudspeaker models need of the application, handed over before they exist.
        speakers->setContext(m_applicationState);
        speakers->setSpeakerLink(m_application);
        if (m_application) {
            // The factory keeps the application pointer, not the driver, because a stop and a
            // later start of networking replace the driver. Each tester therefore gets the stack
            // that runs when it is made; while networking is stopped the driver is null and
            // GetDriver is not called on it.
            speakers->diagnostics().setTesterFactory([application =
                                                          m_application](INetworkLatencyResultSink& sink) {
                Ostrel3::COstrel3DLL* driver = application->GetProtocolDriver();
                return std::unique_ptr<ILatencyTester>(
                    std::make_unique<NetworkLatencyTester>(application->GetCommandResponse(), driver,
                                                           driver ? driver->GetDriver() : nullptr, &sink));
            });
        }
        speakers->initialize();
        connect(speakers, &SpeakersModeModel::createdDevice, this, &ServiceLocator::newDevice);
    }
    if (m_application) {
        m_application->SetSettingsState(m_applicationState);
    }
    // Both ends must exist before they are connected, so a locator built without one of them
    // leaves the online state alone.
    if (m_application && m_applicationState) {
        connect(m_application, &Ostrel3::Ostrel3GuiApplication::closingNetworking, m_applicationState,
                &ApplicationState::setAppOffline);
        connect(m_application, &Ostrel3::Ostrel3GuiApplication::startingNetworking, m_applicationState,
                &ApplicationState::setAppOnline);
    }
    if (m_mixerModel) {
        m_mixerModel->setContext(m_applicationState);
    }
    if (m_mixerModel && m_applicationState) {
        connect(m_mixerModel, &MixerModel::rivoModelStringChanged, m_applicationState,
                &ApplicationState::setModelDirty);
        connect(m_mixerModel, &MixerModel::countChanged, m_applicationState,
                &ApplicationState::setModelDirty);
    }
}

ServiceLocator::~ServiceLocator()
{
    // The sequence needs the loudspeaker system model; a destructor must not throw for want of it.
    if (SpeakersModeModel* speakers = SpeakersModeModel::instance()) {
        quitSlot();
        // Withdrawn with the locator: what it handed over may not outlive it.
        if (speakers->speakerLink() == m_application) {
            // Withdrawn only while the link is still this locator's application. If another link
            // has been set since, it stays, and so does the tester factory.
            speakers->setSpeakerLink(nullptr);
            speakers->diagnostics().setTesterFactory(nullptr);
        }
    }
    if (m_application) {
        m_application->SetSettingsState(nullptr);
    }
    // A locator constructed later has already taken the place of this one; it must stay reachable
    // when the older one goes.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string ServiceLocator::traveskFromOstrel(const std::string& path)
{
    return ConsolePaths::traveskFromOstrel(path);
}

std::string ServiceLocator::ostrelFromTravesk(const std::string& path)
{
    return ConsolePaths::ostrelFromTravesk(path);
}

Ostrel3::IOstrelCommandResponse* ServiceLocator::getConsumer() const
{
    return m_application ? m_application->GetCommandResponse() : nullptr;
}

std::string ServiceLocator::traveskFromOstrel(const char* path)
{
    return traveskFromOstrel(std::string(path ? path : ""));
}

std::string ServiceLocator::ostrelFromTravesk(const char* path)
{
    return ostrelFromTravesk(std::string(path ? path : ""));
}

Ostrel3::ConnectionHandle ServiceLocator::getHandle(const Sarn::Device* device) const
{
    // The lookup goes by the device object itself, not by its id, since two loudspeakers can carry
    // the same id.
    return m_application ? m_application->connectionCarrying(device) : nullptr;
}

bool ServiceLocator::deviceOnVenue(SpeakerModel* devModel) const
{
    const SpeakersModeModel* speakers = SpeakersModeModel::instance();
    return devModel && speakers && speakers->venueSpeakers()->contains(devModel);
}

void ServiceLocator::newDevice(SpeakerModel* devModel)
{
    if (!devModel) {
        return;
    }
    // A product template or a merely found loudspeaker is not on the venue list, so changing it
    // leaves the system unmarked. The slot may run twice for one model, once when it is created
    // and once when it is placed; the unique connection keeps that to one call of setModelDirty
    // per change.
    if (m_applicationState && deviceOnVenue(devModel)) {
        connect(devModel, &SpeakerModel::SpeakerModelChanged, m_applicationState,
                &ApplicationState::setModelDirty, Qt::UniqueConnection);
    }
    connect(devModel, &SpeakerModel::deletingModel, this, &ServiceLocator::removingDevice,
            Qt::UniqueConnection);
}

void ServiceLocator::removingDevice(SpeakerModel* devModel)
{
    if (!devModel) {
        return;
    }
    if (m_applicationState) {
        // For a model that was never on the venue there is nothing to disconnect, and the call
        // does nothing.
        disconnect(devModel, &SpeakerModel::SpeakerModelChanged, m_applicationState,
                   &ApplicationState::setModelDirty);
    }
    disconnect(devModel, &SpeakerModel::deletingModel, this, &ServiceLocator::removingDevice);
}

void ServiceLocator::quitSlot()
{
    SpeakersModeModel& speakers = SpeakersModeModel::getInstance();
    speakers.saveSystemData();
    // The venue is saved before it is remembered: a layout never saved gets its name only now.
    if (m_fileService) {
        m_fileService->save();
    }
    if (m_applicationState) {
        m_applicationState->setCurrentFile();
    }
    // Announced after the saves and before the disconnect, which would otherwise cut off the
    // listeners. Only signals sent by the locator and by the application state are cut;
    // connections that lead into their slots remain.
    emit aboutToQuit();
    disconnect(this, nullptr, nullptr, nullptr);
    if (m_applicationState) {
        disconnect(m_applicationState, nullptr, nullptr, nullptr);
    }
    // Clearing must come after the saves above, which need the loudspeakers still in place.
    speakers.clearProject();
    speakers.products()->deleteAll();
    speakers.foundSpeakers()->deleteAll();
}

void ServiceLocator::setEngine(QQmlEngine* engine)
{
    m_engine = engine;
}

QQuickItem* ServiceLocator::createQQuickItem(const QString& url, QObject* parent) const
{
    return createQQuickItem(m_engine, url, parent);
}

QQuickItem* ServiceLocator::createQQuickItem(QQmlEngine* engine, const QString& url, QObject* parent)
{
    return QmlItemFactory::create(engine, url, parent);
}

// Static, so that a caller needs no locator of its own; before one exists, or after it has gone,
// the call does nothing.
void ServiceLocator::markModelDirty()
{
    if (_instance) {
        if (ApplicationState* state = _instance->getApplicationState()) {
            state->setModelDirty();
        }
    }
}

} // namespace Nestra
