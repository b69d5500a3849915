#pragma once

#include <QObject>

namespace Nestra {

class SpeakersModeModel;

// The screens' view of the delay of the loudspeaker group selected in the system model: the
// mains pair or the subwoofer pair.
class GroupDelayModel : public QObject
{
    Q_OBJECT

public:
    explicit GroupDelayModel(SpeakersModeModel* system = nullptr, QObject* parent = nullptr);

private:
    SpeakersModeModel* m_system;
};

} // namespace Nestra
