#pragma once

#include <QObject>

namespace Nestra {

class FileService;
class MixerModel;
class SpeakersModeModel;

// Application-wide state published to the screens: pages, modes, selection, update
// intervals, Wi-Fi and system settings.
class ApplicationState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Nestra::MixerModel* mixerModel READ mixerModel WRITE setMixerModel NOTIFY mixerModelChanged)

public:
    explicit ApplicationState(SpeakersModeModel* speakers = nullptr, FileService* fileService = nullptr,
                              QObject* parent = nullptr);

    MixerModel* mixerModel() const { return m_mixerModel; }
    // Stores the model; the caller announces the change.
    void setMixerModel(MixerModel* mixerModel) { m_mixerModel = mixerModel; }

    // Reads the loudspeakers' Wi-Fi network from the loudspeaker settings store.
    void readWapSettings();
    // Reads the system settings (locate, meters, intervals) from the loudspeaker settings store.
    void readSystemSettings();

public slots:
    void setModelDirty();
    void setAppOnline();
    void setAppOffline();

signals:
    void mixerModelChanged();
    void subscribeMetersChanged();

private:
    SpeakersModeModel* m_speakers;
    FileService* m_fileService;
    MixerModel* m_mixerModel = nullptr;
};

} // namespace Nestra
