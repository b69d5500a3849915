#pragma once

#include <QObject>

namespace Nestra {

class MixerModel;
class SpeakersModeModel;

// The mixer's mix outputs and the loudspeakers they feed.
class MixOutsModel : public QObject
{
    Q_OBJECT

public:
    explicit MixOutsModel(MixerModel* mixerModel = nullptr, SpeakersModeModel* speakers = nullptr,
                          QObject* parent = nullptr);

private:
    MixerModel* m_mixerModel;
    SpeakersModeModel* m_speakers;
};

} // namespace Nestra
