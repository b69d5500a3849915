#include "ApplicationState.h"

namespace Nestra {

ApplicationState::ApplicationState(SpeakersModeModel* speakers, FileService* fileService, QObject* parent)
    : QObject(parent)
    , m_speakers(speakers)
    , m_fileService(fileService)
{}

void ApplicationState::readWapSettings() {}

void ApplicationState::readSystemSettings() {}

void ApplicationState::setModelDirty() {}

void ApplicationState::setAppOnline() {}

void ApplicationState::setAppOffline() {}

} // namespace Nestra
