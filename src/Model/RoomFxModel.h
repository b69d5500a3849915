/*
 * Maps the room parameters onto FxModel slots 1 to 5, in the same order as ReverbFxModel, and adds
 * no fields. Values and the fromDevice flag pass through unchanged.
 */
#pragma once

#include "Model/FxModel.h"

namespace Nestra {

// A room engine: time, high-frequency damping, bass, low-pass and high-pass filters.
class RoomFxModel : public FxModel
{
    Q_OBJECT

public:
    explicit RoomFxModel(MixerModel* model)
        : FxModel(model)
    {}

    // A slot number identifies the parameter, so renumbering one accessor alone would make it read
    // or write another parameter.
    void setRoomTime(double val, bool fromDevice = false) { setParam(1, val, fromDevice); }
    double roomTime() const { return param(1); }
    void setRoomHF(double val, bool fromDevice = false) { setParam(2, val, fromDevice); }
    double roomHF() const { return param(2); }
    void setRoomBass(double val, bool fromDevice = false) { setParam(3, val, fromDevice); }
    double roomBass() const { return param(3); }
    void setRoomLPF(double val, bool fromDevice = false) { setParam(4, val, fromDevice); }
    double roomLPF() const { return param(4); }
    void setRoomHPF(double val, bool fromDevice = false) { setParam(5, val, fromDevice); }
    double roomHPF() const { return param(5); }
};

} // namespace Nestra
