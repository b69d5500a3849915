#pragma once

#include <QObject>

namespace Nestra {

class MixerModel;
class SpeakersModeModel;

// The aux masters of the mixer and the loudspeakers that monitor them.
class MasterAux : public QObject
{
    Q_OBJECT

public:
    explicit MasterAux(MixerModel* mixerModel = nullptr, SpeakersModeModel* speakers = nullptr,
                       QObject* parent = nullptr);

private:
    MixerModel* m_mixerModel;
    SpeakersModeModel* m_speakers;
};

} // namespace Nestra
