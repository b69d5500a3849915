#pragma once

#include "Model/ChModel.h"

namespace Nestra {

// The model of the mixer's main master.
class MasterChModel : public ChModel
{
    Q_OBJECT

public:
    explicit MasterChModel(QObject* parent = nullptr);
};

} // namespace Nestra
