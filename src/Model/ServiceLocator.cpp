/*
 * Publishes one set of application objects process-wide and wires networking and mixer changes
 * into the application state. On quitting it saves first, then announces, then cuts connections.
 */
#include "Model/ServiceLocator.h"

#include "ApplicationState.h"
#include "Bridge/Ostrel3GuiApplication.h"
#include "Model/FileService.h"
#include "Model/MixerModel.h"

namespace Nestra {

ServiceLocator* ServiceLocator::_instance = nullptr;

ServiceLocator::ServiceLocator(MixerModel* mixerModel, Ostrel3::Ostrel3GuiApplication* application,
                               SpeakersModeModel* speakers, ApplicationState* applicationState,
                               FileService* fileService)
    : m_mixerModel(mixerModel)
    , m_application(application)
    , m_speakers(speakers)
    , m_applicationState(applicationState)
    , m_fileService(fileService)
{
    // The most recently constructed locator becomes the instance.
    _instance = this;
    // Either pointer may be null; the wiring is then left out.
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
    // Runs even after an earlier quitSlot(), so the file service saves again.
    quitSlot();
    // Destroying an older locator must not clear a newer one's registration.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void ServiceLocator::quitSlot()
{
    if (m_fileService) {
        m_fileService->save();
    }
    emit aboutToQuit();
    // Has to follow the emit, or listeners of aboutToQuit() would already be disconnected.
    disconnect(this, nullptr, nullptr, nullptr);
    if (m_applicationState) {
        disconnect(m_applicationState, nullptr, nullptr, nullptr);
    }
}

} // namespace Nestra
