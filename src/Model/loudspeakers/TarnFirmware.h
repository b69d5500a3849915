#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <QObject>

namespace Ostrel3 {
class Ostrel3GuiApplication;
}

namespace Nestra {

class FileService;
class SpeakersModeModel;

// Downloads loudspeaker firmware from the web store and updates the loudspeakers with it.
class TarnFirmware : public QObject
{
    Q_OBJECT

public:
    explicit TarnFirmware(SpeakersModeModel* speakers = nullptr, FileService* fileService = nullptr,
                          Ostrel3::Ostrel3GuiApplication* application = nullptr, QObject* parent = nullptr);

public slots:
    void updateFirmwareInfo(Ostrel3::ConnectionHandle source, bool isReply);
    void cancelled();
    void progress(unsigned int deviceId, double fraction);
    void completed(unsigned int deviceId, bool success);

private:
    SpeakersModeModel* m_speakers;
    FileService* m_fileService;
    Ostrel3::Ostrel3GuiApplication* m_application;
};

} // namespace Nestra
