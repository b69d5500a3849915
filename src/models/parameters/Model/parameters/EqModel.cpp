/*
 * Holds one equaliser's switches, bands and de-esser values, and computes the response curve drawn
 * from them. Band edits arrive as positions on the model's axes, pass through toStored into the
 * band's proxy, and come back through toPosition when read. Switch changes, and band changes once
 * attachProperties has wired them, all end in eqParameterChanged. The knob count limits nearly
 * every band operation, so it must be set before bands are written, cleared or selected.
 * computeGain multiplies the sections that computeCoefficients left behind, so a changed band has
 * to be designed again before the curve is read.
 */
#include "Model/parameters/EqModel.h"

#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/FilterMath.h"
#include "Model/parameters/SVLookup.h"
#include "sarn/core/OstValue.h"
#include "sarn/core/SVBase.h"

#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace Nestra {

namespace {

// The doubled backslashes are C++ escapes; the text itself begins with two backslashes and has
// single ones between the names.
const char* const BypassPath = "\\\\Node\\Peq\\SV\\Bypass";
const char* const FlattenPath = "\\\\Node\\Peq\\SV\\Flatten";

// The band type value of the model is a tenth of the type index; the proxy's is index / 6.
constexpr double TypeToProxy = 10.0 / 6.0;
// For example, type index 3 is 0.3 on the model's scale and 0.3 * 10 / 6 = 0.5 in the proxy, and
// 0.5 * 0.6 leads back to 0.3.
constexpr double ProxyToType = 6.0 / 10.0;

// The floor applies to two scales: setBandValue compares positions on the model's axis, while
// clearBand and resetBandToDefault compare values in the proxy's own scale.
constexpr double BandChangeFloor = 1e-4;

// Equality relative to the smaller magnitude, at one part in 1e12: 0.4 and 0.4 + 1e-13 are the
// same (0.1 <= 0.4). Zero equals only zero, because the right-hand side is then 0, and a NaN
// differs from everything.
bool sameDouble(double a, double b)
{
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

} // namespace

EqModel::EqModel(QObject* parent)
    : QObject(parent)
    , m_bypass(new BoolDeviceSV(this))
    , m_flatten(new BoolDeviceSV(this))
{
    // All twelve records exist from the start, whatever the kind, so setNumKnobs can change the
    // count without creating bands and attachProperties can register bands that are not in use
    // yet.
    for (int i = 0; i < BandRecords; ++i) {
        m_bands.append(new EqParams(this));
    }
    // Signals chained to signals: eqParameterChanged is the one notification that isFlat depends
    // on. Band edits reach it through eqBandChanged, which is emitted by the connections made in
    // attachProperties.
    connect(this, &EqModel::flattenChanged, this, &EqModel::eqParameterChanged);
    connect(this, &EqModel::bypassedChanged, this, &EqModel::eqParameterChanged);
    connect(m_flatten, &DeviceSV::offlineValueChanged, this, &EqModel::updateOfflineFlatten);
    connect(this, &EqModel::eqBandChanged, this, &EqModel::eqParameterChanged);
    m_bypass->setValueByBool(false);
}

EqModel::EqModel(EqBlock kind, QObject* parent)
    : EqModel(parent)
{
    // The kind comes first because it sets the knob count, and clearBand ignores any band not
    // below that count.
    setKind(kind);
    if (kind == MixerBlock) {
        m_minGain = -20.0;
        m_maxGain = 20.0;
        m_minQ = 0.05;
        m_maxQ = 15.0;
    } else {
        for (int b = 0; b < m_numKnobs; ++b) {
            clearBand(b);
        }
    }
}

EqModel::EqModel(const EqModel& other, QObject* parent)
    : EqModel(parent)
{
    m_numKnobs = other.m_numKnobs;
    // Selecting must follow the knob count: with a count of 0 the band would be out of range, its
    // home would come out as 0, and a flat band would be moved to that value instead.
    setSelectedBand(other.m_selectedBand);
}

EqModel::~EqModel() = default;

// Sets kind and knob count with no check of an earlier kind, unlike setEqBlock; SpeakerBlock and
// unlisted kinds take the default of eight knobs.
void EqModel::setKind(EqBlock kind)
{
    m_eqBlock = kind;
    switch (kind) {
    case NoBlock:
        m_numKnobs = 0;
        break;
    case MixerBlock:
        m_numKnobs = 5;
        break;
    case FourBandBlock:
        m_numKnobs = 4;
        break;
    default:
        m_numKnobs = 8;
        break;
    }
}

void EqModel::setEqBlock(EqBlock kind)
{
    if (m_eqBlock != NoBlock) {
        throw InvalidUseOfEqModelException("The equaliser model's kind is set already (" +
                                           std::to_string(int(m_eqBlock)) + "); it cannot become " +
                                           std::to_string(int(kind)));
    }
    // Only the mixer kind brings a knob count here; for other kinds the count stays as it is until
    // setNumKnobs is called.
    m_eqBlock = kind;
    if (kind == MixerBlock) {
        setNumKnobs(5);
    }
}

void EqModel::setNumKnobs(int count)
{
    // A count outside 0..12 is moved to the nearer limit. The bands then in use are cleared, so
    // values they held before are replaced by the defaults.
    m_numKnobs = std::clamp(count, 0, int(BandRecords));
    for (int b = 0; b < m_numKnobs; ++b) {
        clearBand(b);
    }
}

int EqModel::numBandpass() const
{
    return isMixerEq() ? m_numKnobs - 1 : m_numKnobs;
}

DeviceSV& EqModel::bypassSV() const
{
    return *m_bypass;
}

DeviceSV& EqModel::flattenSV() const
{
    return *m_flatten;
}

// Call this once per model: a second call would add a second set of connections, and each change
// would then be announced twice.
void EqModel::attachProperties(SVLookup& lookup)
{
    attachProperty(lookup, *m_bypass, QString::fromLatin1(BypassPath), &EqModel::bypassedChanged);
    attachProperty(lookup, *m_flatten, QString::fromLatin1(FlattenPath), &EqModel::flattenChanged);
    for (int i = 0; i < m_bands.size(); ++i) {
        // The lookup numbers bands from 1 while eqBandChanged reports them from 0, so record 0 is
        // registered as band 1. The lambda captures i by value because it runs long after the loop
        // has ended.
        m_bands[i]->attachProperties(lookup, i + 1);
        connect(m_bands[i], &EqParams::parameterChanged, this,
                [this, i](DeviceSV* sv) { emit eqBandChanged(i, sv); });
    }
}

void EqModel::attachProperty(SVLookup& lookup, DeviceSV& proxy, const QString& path,
                             void (EqModel::*changed)())
{
    // The UTF-8 copy of the path is a temporary, so the pointer passed here is valid only until
    // this statement ends.
    lookup.addProperty(proxy, path.toUtf8().constData());
    connect(&proxy, &DeviceSV::valueChanged, this, changed);
}

bool EqModel::isBypassed() const
{
    return m_bypass->value() > 0.5;
}

void EqModel::setBypassed(bool value)
{
    if (value != isBypassed()) {
        m_bypass->setValueByBool(value);
        // Emitted here as well because the proxy's own valueChanged is tied to this signal only
        // after attachProperties.
        emit bypassedChanged();
    }
}

bool EqModel::isFlat() const
{
    for (int b = 0; b < m_numKnobs && b < m_bands.size(); ++b) {
        // The exact comparison works because 0.5 has an exact float form. It tests the band's gain
        // as the proxy holds it; bands beyond the knob count are not looked at, and a model
        // without knobs counts as flat.
        if (m_bands[b]->gain() != 0.5f) {
            return false;
        }
    }
    return true;
}

bool EqModel::isFlattened() const
{
    return m_flatten->value() > 0.5;
}

void EqModel::setFlattened(bool value)
{
    if (value != isFlattened()) {
        m_flatten->setValueByBool(value);
        emit flattenChanged();
    }
}

double EqModel::selectedFreq() const
{
    return getBandFreq(m_selectedBand);
}

double EqModel::selectedGain() const
{
    return getBandGain(m_selectedBand);
}

// ---- band values --------------------------------------------------------------------------

double EqModel::toStored(EqParams::Parameter parameter, int band, double position) const
{
    // The way in is position, then units on the model's axis, then the variable's own normalised
    // value. Suppose the gain axis ran -20..20 and a linear variable -15..15: position 1.0 gives
    // 20 units, which is stored as 1.0, and toPosition reads that back as 15 units, or 35 / 40 =
    // 0.875. So a position read back can differ from the one written.
    const Sarn::SVBase* sv = m_bands[band]->sv(parameter).getSV();
    double units = 0.0;
    switch (parameter) {
    case EqParams::Frequency:
        units = FilterMath::deNormalizeLogValue(position, m_minFreq, m_maxFreq);
        break;
    case EqParams::Gain:
        units = FilterMath::deNormalizeLinearValue(position, m_minGain, m_maxGain);
        break;
    case EqParams::Q:
        units = FilterMath::deNormalizeLinearValue(position, m_minQ, m_maxQ);
        break;
    default:
        // Slope and type have no axis in the model, so they pass through unchanged; toPosition
        // treats them the same way.
        return position;
    }
    if (!sv) {
        return position;
    }
    // The variable's own range limits the value: a position beyond it stops at the limit.
    return std::clamp(sv->getNormalizedFromOstValue(sv->getOstValueFromUnits(units)), 0.0, 1.0);
}

double EqModel::toPosition(EqParams::Parameter parameter, int band, double stored) const
{
    const Sarn::SVBase* sv = m_bands[band]->sv(parameter).getSV();
    if (!sv || parameter == EqParams::Slope || parameter == EqParams::Type) {
        return stored;
    }
    const double units = sv->getUnitsFromOstValue(sv->getOstValueFromNormalized(stored));
    switch (parameter) {
    case EqParams::Frequency:
        return FilterMath::normalizeLogValue(units, m_minFreq, m_maxFreq);
    case EqParams::Gain:
        return FilterMath::normalizeLinearValue(units, m_minGain, m_maxGain);
    default:
        return FilterMath::normalizeLinearValue(units, m_minQ, m_maxQ);
    }
}

// An index out of range gives 0, which is also the valid lowest position, so callers that must
// tell the two apart have to check the index themselves.
float EqModel::position(EqParams::Parameter parameter, int band) const
{
    if (!inRange(band)) {
        return 0.0f;
    }
    return static_cast<float>(toPosition(parameter, band, m_bands[band]->sv(parameter).value()));
}

// Callers check the index first, since m_bands is indexed here without a test. The value is
// written before the signal goes out, so a handler that reads the band gets the new value. When
// the variable's limit holds the band short of the requested position, the difference remains and
// repeating the request writes and signals again.
void EqModel::setBandValue(int band, EqParams::Parameter parameter, double position, bool fromDevice)
{
    if (std::fabs(position - this->position(parameter, band)) < BandChangeFloor) {
        return;
    }
    m_bands[band]->sv(parameter).setValue(static_cast<float>(toStored(parameter, band, position)));
    switch (parameter) {
    case EqParams::Gain:
        // The emit keyword expands to nothing, so this is an ordinary conditional expression that
        // calls exactly one of the two signals.
        emit fromDevice ? devEqGainChanged(band) : bandGainChanged(band);
        break;
    case EqParams::Q:
        emit fromDevice ? devEqQChanged(band) : bandQChanged(band);
        break;
    default:
        emit fromDevice ? devEqFreqChanged(band) : bandFreqChanged(band);
        break;
    }
}

void EqModel::setBandGain(int band, double value, bool fromDevice)
{
    if (inRange(band)) {
        // Only the upper end is capped here; with a bound variable toStored limits both ends.
        setBandValue(band, EqParams::Gain, std::min(value, 1.0), fromDevice);
    }
}

void EqModel::setBandQ(int band, double value, bool fromDevice)
{
    if (inRange(band)) {
        setBandValue(band, EqParams::Q, value, fromDevice);
    }
}

void EqModel::setBandFreq(int band, double value, bool fromDevice)
{
    if (inRange(band)) {
        setBandValue(band, EqParams::Frequency, value, fromDevice);
    }
}

void EqModel::setBandSlope(int, double) {}

void EqModel::setBandFilterType(int band, double filterType)
{
    if (inRange(band)) {
        m_bands[band]->sv(EqParams::Type).setValue(filterType * TypeToProxy);
    }
}

float EqModel::getBandFreq(int band) const
{
    return position(EqParams::Frequency, band);
}

float EqModel::getBandGain(int band) const
{
    return position(EqParams::Gain, band);
}

float EqModel::getBandQ(int band) const
{
    return position(EqParams::Q, band);
}

float EqModel::getBandSlope(int band) const
{
    return inRange(band) ? m_bands[band]->slope() : 0.0f;
}

double EqModel::getBandFilterType(int band) const
{
    return inRange(band) ? m_bands[band]->type() * ProxyToType : 0.0;
}

float EqModel::defaultBandGain(int band) const
{
    return inRange(band) ? 0.5f : 0.0f;
}

float EqModel::defaultBandFreq(int band) const
{
    if (!inRange(band)) {
        return 0.0f;
    }
    // The home is the middle of the band's equal share of the axis. With eight knobs band 0 sits
    // at 1/16 = 0.0625 and band 7 at 0.9375. The range check above also rules out dividing by a
    // knob count of 0.
    return static_cast<float>(1.0 / (2.0 * m_numKnobs) + double(band) / m_numKnobs);
}

double EqModel::defaultFilterType(int band) const
{
    // The 0.3 here and the 0.5 written by resetBandToDefault are the same type: this one is on the
    // model's scale, that one on the proxy's.
    return isMixerEq() && band == MixerHighPassBand ? 0.3 : 0.0;
}

bool EqModel::isBandDefault(int band) const
{
    if (!inRange(band)) {
        return false;
    }
    const EqParams& params = *m_bands[band];
    if (!params.sv(EqParams::Gain).isDefault() || !params.sv(EqParams::Type).isDefault() ||
        !params.sv(EqParams::Q).isDefault()) {
        return false;
    }
    // Two frequencies count as default: the variable's own, where clearBand leaves the band, and
    // the home frequency, where resetBandToDefault and selecting a flat band put it.
    return params.sv(EqParams::Frequency).isDefault() ||
           std::fabs(getBandFreq(band) - defaultBandFreq(band)) <= 0.001f;
}

// Clearing works on the variables' own scale: their defaults need no conversion.
void EqModel::clearBand(int band)
{
    if (!inRange(band)) {
        return;
    }
    EqParams& params = *m_bands[band];
    // Writes one parameter's default and signals only if the stored value really moves, so
    // clearing a band that is already clear emits none of these three signals.
    const auto toDefault = [&](EqParams::Parameter parameter, void (EqModel::*changed)(int)) {
        DeviceSV& sv = params.sv(parameter);
        const double target =
            parameter == EqParams::Gain ? std::min(sv.defaultValue(), 1.0) : sv.defaultValue();
        if (std::fabs(target - static_cast<float>(sv.value())) >= BandChangeFloor) {
            sv.setValue(static_cast<float>(target));
            emit(this->*changed)(band);
        }
    };
    toDefault(EqParams::Gain, &EqModel::bandGainChanged);
    params.sv(EqParams::Type).setValue(params.sv(EqParams::Type).defaultValue());
    toDefault(EqParams::Q, &EqModel::bandQChanged);
    toDefault(EqParams::Frequency, &EqModel::bandFreqChanged);
}

void EqModel::resetBandToDefault(int band)
{
    if (!inRange(band)) {
        return;
    }
    // Gain and frequency go through the setters because 0.5 and the home are positions on the
    // model's axes. Type and Q are written straight to their proxies, since those values are
    // already in the proxy's scale.
    setBandGain(band, 0.5);
    m_bands[band]->sv(EqParams::Type).setValue(isMixerEq() && band == MixerHighPassBand ? 0.5 : 0.0);
    DeviceSV& q = m_bands[band]->sv(EqParams::Q);
    if (std::fabs(q.defaultValue() - static_cast<float>(q.value())) >= BandChangeFloor) {
        q.setValue(static_cast<float>(q.defaultValue()));
        emit bandQChanged(band);
    }
    setBandFreq(band, defaultBandFreq(band));
}

void EqModel::flattenBands()
{
    for (int b = 0; b < m_numKnobs; ++b) {
        clearBand(b);
    }
}

void EqModel::clear()
{
    // Deselecting first disconnects the band's value reports, so the clearing below is not passed
    // on as device changes of the selected band.
    setSelectedBand(-1);
    m_bypass->setValueByBool(true);
    flattenBands();
}

// Any value other than 0 counts as bypassed here, whereas isBypassed needs more than 0.5; a value
// of 0.25 gives true here and false there.
bool EqModel::getIsBypassed() const
{
    return m_bypass->value() != 0.0;
}

void EqModel::setIsBypassed(bool value, bool)
{
    m_bypass->setValue(value ? 1.0 : 0.0);
}

QString EqModel::curQString() const
{
    if (!inRange(m_selectedBand)) {
        return {};
    }
    return m_bands[m_selectedBand]->sv(EqParams::Q).getValueAsQString();
}

// ---- selection and flatten ------------------------------------------------------------------

void EqModel::setSelectedBand(int band)
{
    if (band == m_selectedBand) {
        return;
    }
    // The selected band's values come back to the screens as device changes: reported by the
    // loudspeaker, or at once when a value was written locally (offline, or while the
    // loudspeakers are being set up and nothing is sent).
    if (EqParams* old = this->band(m_selectedBand)) {
        // The handlers carry no band index and report m_selectedBand, so a connection left on the
        // old band would announce its changes under the new band's number. The list must match the
        // one used for connecting below.
        for (auto report : {&DeviceSV::valueFromDeviceChanged, &DeviceSV::offlineValueChanged}) {
            disconnect(&old->sv(EqParams::Gain), report, this, &EqModel::deviceBandGainChanged);
            disconnect(&old->sv(EqParams::Frequency), report, this, &EqModel::deviceBandFreqChanged);
        }
    }
    m_selectedBand = band;
    // band() checks against the twelve records, not the knob count, so a record beyond the knobs
    // is still connected; -1 gives null and leaves nothing connected.
    if (EqParams* selected = this->band(band)) {
        for (auto report : {&DeviceSV::valueFromDeviceChanged, &DeviceSV::offlineValueChanged}) {
            connect(&selected->sv(EqParams::Gain), report, this, &EqModel::deviceBandGainChanged);
            connect(&selected->sv(EqParams::Frequency), report, this, &EqModel::deviceBandFreqChanged);
        }
        // A flat band moves back to its home frequency when it is selected.
        if (selected->gain() == 0.5f) {
            // This runs after the connections are made and before selectedBandChanged, so handlers
            // of that signal already find the band at home. With eight knobs band 2 goes to 1/16 +
            // 2/8 = 0.3125.
            const double home = defaultBandFreq(band);
            selected->sv(EqParams::Frequency)
                .setValue(inRange(band) ? toStored(EqParams::Frequency, band, home) : home);
        }
    }
    emit selectedBandChanged();
}

void EqModel::deviceBandGainChanged()
{
    emit devEqGainChanged(m_selectedBand);
}

void EqModel::deviceBandFreqChanged()
{
    emit devEqFreqChanged(m_selectedBand);
}

void EqModel::updateOfflineFlatten()
{
    // Flatten acts as a momentary switch: it does its work when switched on and is then switched
    // off below. This test ends the call that the switching off may trigger, which would otherwise
    // clear everything again.
    if (m_flatten->value() <= 0.5) {
        return;
    }
    setSelectedBand(-1);
    m_bypass->setValueByBool(true);
    flattenBands();
    m_flatten->setValueByBool(false);
    emit flattenAll();
}

// ---- de-esser -------------------------------------------------------------------------------

void EqModel::setDSValue(double& field, double value, bool fromDevice, void (EqModel::*changed)(),
                         void (EqModel::*devChanged)())
{
    if (sameDouble(field, value)) {
        return;
    }
    // The field is set before the signal, so a handler that calls the getter sees the new value.
    field = value;
    emit(this->*(fromDevice ? devChanged : changed))();
}

void EqModel::setDSFreq(double value, bool fromDevice)
{
    setDSValue(m_dsFreq, value, fromDevice, &EqModel::dsFreqChanged, &EqModel::devDSFreqChanged);
}

void EqModel::setDSThreshold(double value, bool fromDevice)
{
    setDSValue(m_dsThreshold, value, fromDevice, &EqModel::dsThresholdChanged,
               &EqModel::devDSThresholdChanged);
}

void EqModel::setDSRatio(double value, bool fromDevice)
{
    setDSValue(m_dsRatio, value, fromDevice, &EqModel::dsRatioChanged, &EqModel::devDSRatioChanged);
}

void EqModel::setDSEnabled(bool value, bool fromDevice)
{
    if (value == m_dsEnabled) {
        return;
    }
    m_dsEnabled = value;
    emit fromDevice ? devDSEnabledChanged() : dsEnabledChanged();
}

// ---- other slots ----------------------------------------------------------------------------

void EqModel::subscribeToNewDevices()
{
    m_device = nullptr;
}

void EqModel::onDeviceDeleting(Sarn::Device* device)
{
    // The pointer is only compared, not followed, and is dropped so that it does not outlive the
    // device.
    if (device == m_device) {
        m_device = nullptr;
    }
}

void EqModel::setParentModel(QUuid id)
{
    m_parentModel = id;
}

// ---- response -------------------------------------------------------------------------------

float EqModel::freqFromNormFreq(double x) const
{
    return FilterMath::deNormalizeLogValue(x, m_minFreq, m_maxFreq);
}

float EqModel::gainFromNormGain(double x) const
{
    return FilterMath::deNormalizeLinearValue(x, m_minGain, m_maxGain);
}

float EqModel::qFromNormQ(double x) const
{
    return FilterMath::deNormalizeLinearValue(x, m_minQ, m_maxQ);
}

// A fifth-degree polynomial in nested form that spreads the mixer's Q range unevenly over the
// knob: 0 gives 0.05, 0.5 gives about 1 and 1 gives 15. It rises throughout 0..1, which
// rivoQtoNorm depends on.
double EqModel::rivoNormToQ(double x)
{
    return 0.05 + x * (0.9214273306859617 +
                       x * (-9.915015928801882 +
                            x * (53.91910863672718 + x * (-90.72362436885778 + x * 60.74810433024653))));
}

double EqModel::rivoQtoNorm(double q)
{
    double lo = 0.0;
    double hi = 1.0;
    for (int step = 0; step < 128; ++step) {
        const double mid = (lo + hi) / 2.0;
        const double atMid = rivoNormToQ(mid);
        if (std::fabs(atMid - q) < 1e-10) {
            return mid;
        }
        (atMid > q ? hi : lo) = mid;
    }
    return (lo + hi) / 2.0;
}

double EqModel::dsNormFreqFromNormFreq(double x)
{
    if (x <= Norm2kHz) {
        return 0.0;
    }
    if (x >= Norm15kHz) {
        return 1.0;
    }
    // For example, 9.5 kHz lies at about 0.8922 on the frequency axis, which gives (0.8922 -
    // 0.6667) / 0.2917, or about 0.773.
    return (x - Norm2kHz) / (Norm15kHz - Norm2kHz);
}

EqBandCoefficients EqModel::designHPF(double freq)
{
    EqBandCoefficients r;
    r.form = EqBandCoefficients::Form::Digital;
    r.w0 = FilterMath::computeOmega(static_cast<float>(freq));
    r.a2 = 1.0;
    // With b2 and a2 at 1 and the other terms 0, the section has a gain of 1 at every frequency.
    // An axis that starts at 20 Hz therefore turns the filter off at its lowest position.
    if (freq < 20.1) {
        r.b2 = 1.0; // passes everything
        return r;
    }
    const double w = freq * FilterMath::TwoPiOverRate;
    const double c = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * FilterMath::PassQ);
    const double d = 1.0 + alpha;
    // Everything is divided by d so that the leading denominator term a2 is 1. The numerator terms
    // add up to 0, which blocks a constant signal, while at half the sample rate numerator and
    // denominator are equal and the gain is 1.
    r.b2 = (1.0 + c) / 2.0 / d;
    r.b1 = -(1.0 + c) / d;
    r.b0 = r.b2;
    r.a1 = -2.0 * c / d;
    r.a0 = (1.0 - alpha) / d;
    return r;
}

void EqModel::computeCoefficients(int band)
{
    if (band < 0 || band >= m_numKnobs || band >= MaxResponseBands) {
        return;
    }
    const float gainDb = gainFromNormGain(getBandGain(band));
    const float freq = freqFromNormFreq(getBandFreq(band));
    // Checked before the type is read, so the type, gain and Q stored for this band have no effect
    // on its section.
    if (isMixerEq() && band == MixerHighPassBand) {
        // The mixer's last band is its 12 dB per octave high-pass, evaluated as the squared
        // magnitude of the biquad the mixer runs.
        m_coefficients[band] = FilterMath::powerForm(designHPF(freq));
        return;
    }
    // Rounding matters because the type has been through fractions of six: 5/6 held as a float
    // comes back as about 4.9999999, which a plain cast would turn into 4.
    const int type = static_cast<int>(std::lround(getBandFilterType(band) * 10.0));
    switch (type) {
    case FilterMath::LowShelf:
    case FilterMath::HighShelf:
        // The shelves the loudspeaker runs: second order, shaped by their slope.
        m_coefficients[band] =
            FilterMath::biquad(type == FilterMath::LowShelf ? QtPEQ::LowShelfNestra : QtPEQ::HighShelfNestra,
                               freq, gainDb, slopeUnits(band));
        break;
    case FilterMath::LowPass12:
    case FilterMath::HighPass12:
        // The pass filters use the fixed PassQ, so the band's Q does not alter their curve.
        m_coefficients[band] =
            FilterMath::computeCoefficients(gainDb, freq, static_cast<float>(FilterMath::PassQ), type);
        break;
    default: {
        // The mixer's Q knob follows the polynomial curve and the loudspeaker's is linear, so the
        // same position gives different Q values in the two kinds.
        const float q =
            isMixerEq() ? static_cast<float>(rivoNormToQ(getBandQ(band))) : qFromNormQ(getBandQ(band));
        m_coefficients[band] = FilterMath::computeCoefficients(gainDb, freq, q, type);
        break;
    }
    }
}

// A bound variable converts the slope by its own control law. Without one the proxy's value is
// spread linearly over 3..15 dB per octave, so 0.5 gives 9.
float EqModel::slopeUnits(int band) const
{
    const DeviceSV& proxy = m_bands[band]->sv(EqParams::Slope);
    if (const Sarn::SVBase* sv = proxy.getSV()) {
        return static_cast<float>(sv->getUnitsFromOstValue(sv->getOstValueFromNormalized(proxy.value())));
    }
    return FilterMath::deNormalizeLinearValue(proxy.value(), MinSlope, MaxSlope);
}

void EqModel::computeRivoCoeff(int divs)
{
    m_columnCount = std::clamp(divs, 0, int(MaxColumns));
    m_columns.resize(std::size_t(m_columnCount));
    for (int i = 0; i < m_columnCount; ++i) {
        // The columns are evenly spaced on a logarithmic axis and stop one step short of 20 kHz:
        // three columns give 20, 200 and 2000 Hz.
        const double f = 20.0 * std::pow(1000.0, double(i) / m_columnCount);
        const double angle = f * FilterMath::TwoPiOverRate;
        ColumnTerms& column = m_columns[std::size_t(i)];
        column.angle = static_cast<float>(angle);
        column.cos = std::cos(angle);
        column.cos2 = std::cos(2.0 * angle);
    }
}

// The band must have been through computeCoefficients beforehand; nothing here checks that. Its
// logarithm is kept for bandLog and overwritten at the next frequency.
float EqModel::bandResponse(int band, float w, double c, double c2)
{
    const float m = FilterMath::magnitude(m_coefficients[band], w, c, c2);
    m_bandLog[band] = std::log10(m);
    return m;
}

float EqModel::computeGain(int index, int count)
{
    if (count <= 0) {
        return 0.0f;
    }
    // Only one table is held, so asking for alternating counts rebuilds it at every switch. Counts
    // above MaxColumns skip the table and use the direct calculation below.
    if (count != m_columnCount && count <= MaxColumns) {
        computeRivoCoeff(count); // the columns of this count, once
    }
    const int n = std::min(m_numKnobs, int(MaxResponseBands));
    float w = 0.0f;
    double c = 0.0;
    double c2 = 0.0;
    // An index outside the table is still answered by the direct formula; index equal to count,
    // for instance, gives 20 kHz.
    if (count == m_columnCount && index >= 0 && index < m_columnCount) {
        const ColumnTerms& column = m_columns[std::size_t(index)];
        w = column.angle;
        c = column.cos;
        c2 = column.cos2;
    } else {
        const float f = 20.0f * std::pow(10.0f, 3.0f * float(index) / float(count));
        w = static_cast<float>(f * FilterMath::TwoPiOverRate);
        c = std::cos(double(w));
        c2 = std::cos(2.0 * double(w));
    }
    float product = 1.0f;
    for (int b = 0; b < n; ++b) {
        product *= bandResponse(b, w, c, c2);
    }
    // Multiplying magnitudes and taking one logarithm equals adding the bands' logarithms: two
    // bands of gain 2 give log10(4), about 0.6 or 12 dB. The limits of -1 and 1 stand for 20 dB
    // down and up, and with no bands the result is 0.
    return std::clamp(std::log10(product), -1.0f, 1.0f);
}

float EqModel::computeGain(float freq)
{
    const int n = std::min(m_numKnobs, int(MaxResponseBands));
    const float w = static_cast<float>(freq * FilterMath::TwoPiOverRate);
    const double c = std::cos(double(w));
    const double c2 = std::cos(2.0 * double(w));
    float product = 1.0f;
    for (int b = 0; b < n; ++b) {
        product *= bandResponse(b, w, c, c2);
    }
    return std::log10(product);
}

// ---- persistence ----------------------------------------------------------------------------

QVariant EqModel::serialize() const
{
    QVariantMap map;
    qobject2qvariant(this, map, allPropertiesBut(this, {QStringLiteral("objectName")}));
    QVariantList bands;
    for (int b = 0; b < m_numKnobs && b < m_bands.size(); ++b) {
        bands.append(m_bands[b]->serialize());
    }
    // Bands are saved as a list beside the model's own properties, and only those in use are
    // included.
    map.insert(QStringLiteral("Bands"), bands);
    return map;
}

void EqModel::deserialize(const QVariant& value, int maxBands)
{
    // The model is brought to a known state first, so a saved map that lacks entries does not
    // leave old band values behind. Bypass stays on unless the saved properties switch it off.
    setSelectedBand(-1);
    m_bypass->setValueByBool(true);
    flattenBands();
    const QVariantMap map = value.toMap();
    // The properties go in before the bands: restoring a selected band can move a flat band to its
    // home frequency, and the saved band values must have the last word.
    qvariant2qobject(map, this, allPropertiesBut(this, {QStringLiteral("objectName")}));
    const QVariantList saved = map.value(QStringLiteral("Bands")).toList();
    int count = saved.size();
    if (maxBands != 0 && maxBands < count) {
        count = maxBands;
    }
    // The saved list may also be longer than the records. With eight saved bands and maxBands 4,
    // four are applied.
    count = std::min(count, int(m_bands.size()));
    for (int b = 0; b < count; ++b) {
        m_bands[b]->deserialize(saved[b]);
        // A band saved at the very top of the range returns to its default.
        DeviceSV& freq = m_bands[b]->sv(EqParams::Frequency);
        if (static_cast<float>(freq.value()) > 0.999f) {
            freq.setValue(freq.defaultValue());
        }
    }
    // This repeats the clearing for bands without saved values, since restoring the selection may
    // have moved one of them. clearBand itself skips records beyond the knob count.
    for (int b = count; b < m_bands.size(); ++b) {
        clearBand(b);
    }
}

} // namespace Nestra
