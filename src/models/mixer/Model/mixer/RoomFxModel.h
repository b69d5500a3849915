/*
 * Maps five named properties onto the parameters 1 to 5 that FxModel keeps. Each setter hands the
 * value and its origin to setParam and announces it only when that returns true, so a refused
 * value causes no signal. Nothing is stored here, and a property works only while its getter and
 * setter name the same number.
 */
#pragma once

#include "Model/mixer/FxModel.h"

namespace Nestra {

// A room engine: time, high-frequency damping, bass, low-pass and high-pass filter
// ("par1".."par5"), normalised 0..1 as the mixer takes them, sent with ten decimals.
class RoomFxModel : public FxModel
{
    Q_OBJECT
    Q_PROPERTY(double roomTime READ roomTime WRITE setRoomTime NOTIFY roomTimeChanged)
    Q_PROPERTY(double roomHF READ roomHF WRITE setRoomHF NOTIFY roomHFChanged)
    Q_PROPERTY(double roomBass READ roomBass WRITE setRoomBass NOTIFY roomBassChanged)
    Q_PROPERTY(double roomLPF READ roomLPF WRITE setRoomLPF NOTIFY roomLPFChanged)
    Q_PROPERTY(double roomHPF READ roomHPF WRITE setRoomHPF NOTIFY roomHPFChanged)

public:
    // The count 5 covers the numbers 1 to 5 used below; another parameter would need a higher
    // count as well as its own accessors.
    explicit RoomFxModel(IStripHost* host, IEffectsEngines& engines)
        : FxModel(host, engines, {Format::Equality::Relative, Format::Text::TenDecimals}, 5)
    {}

    double roomTime() const { return param(1); }
    double roomHF() const { return param(2); }
    double roomBass() const { return param(3); }
    double roomLPF() const { return param(4); }
    double roomHPF() const { return param(5); }

public slots:
    // With fromDevice left out the value counts as set by the application: setRoomTime(0.4) calls
    // setParam(1, 0.4, false) and, on true, emits roomTimeChanged(0.4).
    void setRoomTime(double val, bool fromDevice = false)
    {
        if (setParam(1, val, fromDevice)) {
            emit roomTimeChanged(val);
        }
    }
    void setRoomHF(double val, bool fromDevice = false)
    {
        if (setParam(2, val, fromDevice)) {
            emit roomHFChanged(val);
        }
    }
    void setRoomBass(double val, bool fromDevice = false)
    {
        if (setParam(3, val, fromDevice)) {
            emit roomBassChanged(val);
        }
    }
    void setRoomLPF(double val, bool fromDevice = false)
    {
        if (setParam(4, val, fromDevice)) {
            emit roomLPFChanged(val);
        }
    }
    void setRoomHPF(double val, bool fromDevice = false)
    {
        if (setParam(5, val, fromDevice)) {
            emit roomHPFChanged(val);
        }
    }

signals:
    // The argument is the value the setter was given, not one read back through the getter.
    void roomTimeChanged(double roomTime);
    void roomHFChanged(double roomHF);
    void roomBassChanged(double roomBass);
    void roomLPFChanged(double roomLPF);
    void roomHPFChanged(double roomHPF);
};

} // namespace Nestra
