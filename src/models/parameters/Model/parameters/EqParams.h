#pragma once

#include "Model/parameters/Serializable.h"

#include <QObject>

#include <array>

namespace Nestra {

class DeviceSV;
class SVLookup;

// One band of a parametric equaliser: five state-variable proxies, the band's frequency, gain, Q,
// slope and type, each a normalised value 0..1 of the loudspeaker's state variable. A write of
// an unchanged value does nothing; any other write goes to the proxy and is announced, whether
// the proxy took it or not.
class EqParams : public QObject, public Serializable
{
    Q_OBJECT
    Q_PROPERTY(float freq READ freq WRITE setFreq NOTIFY freqChanged)
    Q_PROPERTY(float gain READ gain WRITE setGain NOTIFY gainChanged)
    Q_PROPERTY(float q READ q WRITE setQ NOTIFY qChanged)
    Q_PROPERTY(float slope READ slope WRITE setSlope NOTIFY slopeChanged)
    Q_PROPERTY(double type READ type WRITE setType NOTIFY typeChanged)

public:
    enum Parameter
    {
        Frequency,
        Gain,
        Q,
        Slope,
        Type
    };
    static constexpr int ParameterCount = 5;

    explicit EqParams(QObject* parent = nullptr);

    float freq() const;
    void setFreq(float value);
    float gain() const;
    void setGain(float value);
    float q() const;
    void setQ(float value);
    float slope() const;
    void setSlope(float value);
    double type() const;
    void setType(double value);

    // The proxy behind one parameter (a FloatDeviceSV, or a RealDeviceSV for the type).
    DeviceSV& sv(Parameter parameter) const { return *m_proxies[parameter]; }

    // Registers the five proxies in lookup under band bandNumber's paths (counted from 1) and
    // relays each parameter change as parameterChanged(proxy).
    void attachProperties(SVLookup& lookup, int bandNumber);

    // "freq", "gain", "q", "slope" and "type", as normalised numbers.
    QVariant serialize() const override;
    void deserialize(const QVariant& value) override;

signals:
    void freqChanged();
    void gainChanged();
    void qChanged();
    void slopeChanged();
    void typeChanged();
    // After each of the five above, once the band is attached, with the proxy of the parameter.
    void parameterChanged(Nestra::DeviceSV* sv);

private:
    float floatValue(Parameter parameter) const;
    // Writes when value differs from the reading, compared as float.
    void setFloat(Parameter parameter, float value, void (EqParams::*changed)());
    void write(Parameter parameter, double value, void (EqParams::*changed)());

    std::array<DeviceSV*, ParameterCount> m_proxies{};
};

} // namespace Nestra
