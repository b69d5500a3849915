/*
 * Gives access to one equaliser band through an array of proxies indexed by Parameter, keeping no
 * copy of the values itself. Setters compare the new value with the proxy's reading and reach
 * write only on a difference. Once attachProperties has run, changes reported by a proxy leave
 * through the same signals as local writes.
 */
#include "Model/parameters/EqParams.h"

#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/SVLookup.h"

#include <QVariantMap>

namespace Nestra {

namespace {

// Paths of the band's state variables in the loudspeaker's equaliser object; %1 is the band
// number counted from 1.
const char* const PathTemplates[EqParams::ParameterCount] = {
    "\\\\Node\\Peq\\SV\\B_%1_Freq",  "\\\\Node\\Peq\\SV\\B_%1_Gain", "\\\\Node\\Peq\\SV\\B_%1_Q",
    "\\\\Node\\Peq\\SV\\B_%1_Slope", "\\\\Node\\Peq\\SV\\B_%1_Type",
};

} // namespace

EqParams::EqParams(QObject* parent)
    : QObject(parent)
{
    // Every Parameter needs its slot filled here, because the accessors dereference m_proxies
    // without a check.
    m_proxies[Frequency] = new FloatDeviceSV(this);
    m_proxies[Gain] = new FloatDeviceSV(this);
    m_proxies[Q] = new FloatDeviceSV(this);
    m_proxies[Slope] = new FloatDeviceSV(this);
    m_proxies[Type] = new RealDeviceSV(this);
}

float EqParams::freq() const
{
    return floatValue(Frequency);
}

void EqParams::setFreq(float value)
{
    setFloat(Frequency, value, &EqParams::freqChanged);
}

float EqParams::gain() const
{
    return floatValue(Gain);
}

void EqParams::setGain(float value)
{
    setFloat(Gain, value, &EqParams::gainChanged);
}

float EqParams::q() const
{
    return floatValue(Q);
}

void EqParams::setQ(float value)
{
    setFloat(Q, value, &EqParams::qChanged);
}

float EqParams::slope() const
{
    return floatValue(Slope);
}

void EqParams::setSlope(float value)
{
    setFloat(Slope, value, &EqParams::slopeChanged);
}

double EqParams::type() const
{
    return m_proxies[Type]->value();
}

void EqParams::setType(double value)
{
    if (value != type()) {
        write(Type, value, &EqParams::typeChanged);
    }
}

float EqParams::floatValue(Parameter parameter) const
{
    return static_cast<float>(m_proxies[parameter]->value());
}

void EqParams::setFloat(Parameter parameter, float value, void (EqParams::*changed)())
{
    // The reading is narrowed before the comparison: a proxy holding 0.1 equals 0.1f here, while
    // as doubles 0.1 and 0.10000000149 would differ and cause a needless write.
    if (value != floatValue(parameter)) {
        write(parameter, value, changed);
    }
}

void EqParams::write(Parameter parameter, double value, void (EqParams::*changed)())
{
    // Setting the proxy before emitting lets a slot that reads the property back see what the
    // proxy now holds.
    m_proxies[parameter]->setValue(value);
    emit(this->*changed)();
}

void EqParams::attachProperties(SVLookup& lookup, int bandNumber)
{
    using Changed = void (EqParams::*)();
    // Must follow the order of Parameter and PathTemplates, as the one index p picks proxy, path
    // and signal.
    const Changed changes[ParameterCount] = {&EqParams::freqChanged, &EqParams::gainChanged,
                                             &EqParams::qChanged, &EqParams::slopeChanged,
                                             &EqParams::typeChanged};
    for (int p = 0; p < ParameterCount; ++p) {
        DeviceSV* proxy = m_proxies[p];
        // Band 3 with p = Gain yields \\Node\Peq\SV\B_3_Gain.
        const QByteArray path = QString::fromLatin1(PathTemplates[p]).arg(bandNumber).toUtf8();
        lookup.addProperty(*proxy, path.constData());
        connect(proxy, &DeviceSV::valueChanged, this, changes[p]);
        // Calling attachProperties twice on one band would repeat these connections and announce
        // each change more than once.
        connect(this, changes[p], this, [this, proxy] { emit parameterChanged(proxy); });
    }
}

QVariant EqParams::serialize() const
{
    QVariantMap map;
    // objectName comes from QObject and is no band value, so it is left out here and in
    // deserialize.
    qobject2qvariant(this, map, allPropertiesBut(this, {QStringLiteral("objectName")}));
    return map;
}

void EqParams::deserialize(const QVariant& value)
{
    qvariant2qobject(value.toMap(), this, allPropertiesBut(this, {QStringLiteral("objectName")}));
}

} // namespace Nestra
