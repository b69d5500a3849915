#include "Model/loudspeakers/TarnFirmware.h"

namespace Nestra {

TarnFirmware::TarnFirmware(SpeakersModeModel* speakers, FileService* fileService,
                           Ostrel3::Ostrel3GuiApplication* application, QObject* parent)
    : QObject(parent)
    , m_speakers(speakers)
    , m_fileService(fileService)
    , m_application(application)
{}

void TarnFirmware::updateFirmwareInfo(Ostrel3::ConnectionHandle, bool) {}

void TarnFirmware::cancelled() {}

void TarnFirmware::progress(unsigned int, double) {}

void TarnFirmware::completed(unsigned int, bool) {}

} // namespace Nestra
