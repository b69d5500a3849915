#include "Model/ServiceLocator.h"

#include "ApplicationState.h"
#include "Bridge/Ostrel3GuiApplication.h"
#include "Model/loudspeakers/FileService.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/mixer/MixerModel.h"
#include "sarn/core/Device.h"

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
        speakers->initialize();
        connect(speakers, &SpeakersModeModel::createdDevice, this, &ServiceLocator::newDevice);
    }
    if (m_application && m_applicationState) {
        connect(m_application, &Ostrel3::Ostrel3GuiApplication::closingNetworking, m_applicationState,
                &ApplicationState::setAppOffline);
        connect(m_application, &Ostrel3::Ostrel3GuiApplication::startingNetworking, m_applicationState,
                &ApplicationState::setAppOnline);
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
    if (SpeakersModeModel::instance()) {
        quitSlot();
    }
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string ServiceLocator::traveskFromOstrel(const std::string& path)
{
    std::string console = path;
    const std::size_t last = console.rfind('/');
    if (last != std::string::npos) {
        console.insert(last, "/SV");
    }
    for (char& c : console) {
        if (c == '/') {
            c = '\\';
        }
    }
    while (console.compare(0, 2, "\\\\") != 0) {
        console.insert(console.begin(), '\\');
    }
    return console;
}

std::string ServiceLocator::ostrelFromTravesk(const std::string& path)
{
    std::string protocol = path;
    for (char& c : protocol) {
        if (c == '\\') {
            c = '/';
        }
    }
    // One pass from the left, as a plain replace-all: "/SV/SV/" keeps its second "SV".
    for (std::size_t at = protocol.find("/SV/"); at != std::string::npos;
         at = protocol.find("/SV/", at + 1)) {
        protocol.erase(at, 3);
    }
    const std::size_t first = protocol.find_first_not_of('/');
    return first == std::string::npos ? std::string() : protocol.substr(first);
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
    emit aboutToQuit();
    disconnect(this, nullptr, nullptr, nullptr);
    if (m_applicationState) {
        disconnect(m_applicationState, nullptr, nullptr, nullptr);
    }
    speakers.clearProject();
    speakers.products()->deleteAll();
    speakers.foundSpeakers()->deleteAll();
}

QQuickItem* ServiceLocator::createQQuickItem(const QString& url, QObject* parent) const
{
    return createQQuickItem(m_engine, url, parent);
}

QQuickItem* ServiceLocator::createQQuickItem(QQmlEngine* engine, const QString& url, QObject* parent)
{
    if (!engine) {
        qWarning() << "No QML engine to make" << url;
        return nullptr;
    }
    QQmlComponent component(engine, QUrl(url));
    // Each item gets a context of its own below the root context; the item owns it.
    auto* context = new QQmlContext(engine->rootContext());
    QObject* object = component.create(context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        qWarning() << "Cannot make" << url << component.errors();
        delete object;
        delete context;
        return nullptr;
    }
    context->setParent(item);
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(parent);
    return item;
}

void ServiceLocator::markModelDirty()
{
    if (_instance) {
        if (ApplicationState* state = _instance->getApplicationState()) {
            state->setModelDirty();
        }
    }
}

} // namespace Nestra
