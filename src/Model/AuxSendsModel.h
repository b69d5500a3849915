#pragma once

#include <QObject>

namespace Nestra {

class MixerModel;

// The aux sends of the selected mixer channel.
class AuxSendsModel : public QObject
{
    Q_OBJECT

public:
    explicit AuxSendsModel(MixerModel* mixerModel = nullptr, QObject* parent = nullptr);

private:
    MixerModel* m_mixerModel;
};

} // namespace Nestra
