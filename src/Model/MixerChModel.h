#pragma once

#include "Model/ChModel.h"

namespace Nestra {

// The model of a mixer input channel.
class MixerChModel : public ChModel
{
    Q_OBJECT

public:
    explicit MixerChModel(QObject* parent = nullptr);
};

} // namespace Nestra
