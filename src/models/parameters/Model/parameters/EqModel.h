#pragma once

#include "Model/parameters/EqBandCoefficients.h"
#include "Model/parameters/EqParams.h"
#include "Model/parameters/FilterMath.h"
#include "Model/parameters/InvalidUseOfEqModelException.h"
#include "Model/parameters/Serializable.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <array>
#include <vector>

namespace Sarn {
class Device;
}

namespace Nestra {

class BoolDeviceSV;
class DeviceSV;
class SVLookup;

// The model of one parametric equaliser: a bypass and a flatten switch, up to eight bands
// (knobs), the selected band, a de-esser and the value ranges of the screens, plus the response
// the equaliser graph draws.
//
// A loudspeaker's equaliser (SpeakerBlock) binds the switches and bands to the state variables of
// the loudspeaker's equaliser object through attachProperties. A mixer strip's equaliser
// (MixerBlock: five knobs, the last a high-pass) is never bound: its band setters do nothing and
// its band getters give 0; the strip uses its de-esser values and ranges.
//
// Band values. The getters and setters of the band operations take positions 0..1 on the model's
// own axes: gain linear over minGain..maxGain, frequency logarithmic over minFreq..maxFreq, Q
// linear over minQ..maxQ. The model converts them through the state variable's control law to
// and from the variable's own range, so a position beyond that range stops at the variable's
// limit. Without a bound state variable a position is the proxy's value as it stands.
// Band type values are one tenth of the type index (0.0, 0.1 ... 0.6).
//
// Numeric setters take (value, fromDevice): a change from the device emits the dev... signal,
// any other the plain one; a band value moving by less than 1e-4 is taken as unchanged.
class EqModel : public QObject, public Serializable
{
    Q_OBJECT
    Q_PROPERTY(bool isBypassed READ isBypassed WRITE setBypassed NOTIFY bypassedChanged)
    Q_PROPERTY(bool isFlat READ isFlat NOTIFY eqParameterChanged)
    Q_PROPERTY(bool isFlattened READ isFlattened WRITE setFlattened NOTIFY flattenChanged)
    Q_PROPERTY(int selectedBand READ selectedBand WRITE setSelectedBand NOTIFY selectedBandChanged)
    Q_PROPERTY(double norm1kHz READ norm1kHz CONSTANT)
    Q_PROPERTY(double norm2kHz READ norm2kHz CONSTANT)
    Q_PROPERTY(double norm15kHz READ norm15kHz CONSTANT)
    Q_PROPERTY(double dsFreq READ getDSFreq WRITE setDSFreq NOTIFY dsFreqChanged)
    Q_PROPERTY(double dsThreshold READ getDSThreshold WRITE setDSThreshold NOTIFY dsThresholdChanged)
    Q_PROPERTY(double dsRatio READ getDSRatio WRITE setDSRatio NOTIFY dsRatioChanged)
    Q_PROPERTY(bool dsEnabled READ getDSEnabled WRITE setDSEnabled NOTIFY dsEnabledChanged)
    Q_PROPERTY(int numKnobs READ numKnobs NOTIFY numKnobsChanged)
    Q_PROPERTY(int numBandpass READ numBandpass CONSTANT)
    Q_PROPERTY(double selectedFreq READ selectedFreq NOTIFY selectedFreqChanged)
    Q_PROPERTY(double selectedGain READ selectedGain NOTIFY selectedGainChanged)
    Q_PROPERTY(double minGain READ minGain CONSTANT)
    Q_PROPERTY(double maxGain READ maxGain CONSTANT)
    Q_PROPERTY(bool isMixerEq READ isMixerEq CONSTANT)

public:
    // The kinds of equaliser; any kind other than these sets up a loudspeaker equaliser.
    enum EqBlock
    {
        NoBlock = 0,
        MixerBlock = 1,
        FourBandBlock = 3,
        SpeakerBlock = 4
    };
    Q_ENUM(EqBlock)

    static constexpr int BandRecords = 12; // band records made; the first numKnobs are used
    static constexpr int MaxResponseBands = FilterMath::m_numBands;
    static constexpr int MaxColumns = 1024; // columns of computeRivoCoeff
    static constexpr int MixerHighPassBand = 4;
    // The loudspeaker's shelf slopes (dB per octave), for a slope without a bound variable.
    static constexpr double MinSlope = 3.0;
    static constexpr double MaxSlope = 15.0;

    // Positions of 1 kHz, 2 kHz and 15 kHz on the logarithmic 20 Hz..20 kHz axis.
    static constexpr double Norm1kHz = 0.566323334;
    static constexpr double Norm2kHz = 0.666666667;
    static constexpr double Norm15kHz = 0.958353754;

    explicit EqModel(QObject* parent = nullptr);
    EqModel(EqBlock kind, QObject* parent);
    // A new model with other's selected band and knob count; nothing else is copied.
    EqModel(const EqModel& other, QObject* parent);
    ~EqModel() override;

    // Only while the kind is NoBlock; InvalidUseOfEqModelException otherwise.
    void setEqBlock(EqBlock kind);
    EqBlock eqBlock() const { return m_eqBlock; }
    void setNumKnobs(int count);
    int numKnobs() const { return m_numKnobs; }
    int numBandpass() const;
    bool isMixerEq() const { return m_eqBlock == MixerBlock; }

    // Registers the switches and all twelve bands with lookup (bands numbered from 1).
    void attachProperties(SVLookup& lookup);
    void attachProperty(SVLookup& lookup, DeviceSV& proxy, const QString& path, void (EqModel::*changed)());

    bool isBypassed() const;
    void setBypassed(bool value);
    bool isFlat() const;
    bool isFlattened() const;
    void setFlattened(bool value);
    int selectedBand() const { return m_selectedBand; }
    double selectedFreq() const;
    double selectedGain() const;

    double norm1kHz() const { return Norm1kHz; }
    double norm2kHz() const { return Norm2kHz; }
    double norm15kHz() const { return Norm15kHz; }
    double minGain() const { return m_minGain; }
    double maxGain() const { return m_maxGain; }
    double minFreq() const { return m_minFreq; }
    double maxFreq() const { return m_maxFreq; }
    double minQ() const { return m_minQ; }
    double maxQ() const { return m_maxQ; }

    DeviceSV& bypassSV() const;
    DeviceSV& flattenSV() const;
    EqParams* band(int index) const
    {
        return index >= 0 && index < m_bands.size() ? m_bands[index] : nullptr;
    }
    const QList<EqParams*>& bands() const { return m_bands; }

    // Band operations; an index below 0 or not below numKnobs is ignored (getters give 0).
    Q_INVOKABLE void setBandGain(int band, double value, bool fromDevice = false);
    Q_INVOKABLE void setBandQ(int band, double value, bool fromDevice = false);
    Q_INVOKABLE void setBandFreq(int band, double value, bool fromDevice = false);
    Q_INVOKABLE void setBandSlope(int band, double slope);
    Q_INVOKABLE void setBandFilterType(int band, double filterType);
    Q_INVOKABLE float getBandFreq(int band) const;
    Q_INVOKABLE float getBandGain(int band) const;
    Q_INVOKABLE float getBandQ(int band) const;
    Q_INVOKABLE float getBandSlope(int band) const;
    Q_INVOKABLE double getBandFilterType(int band) const;
    float defaultBandGain(int band) const;
    // The band's home: 1 / (2 numKnobs) + band / numKnobs.
    float defaultBandFreq(int band) const;
    double defaultFilterType(int band) const;
    bool isBandDefault(int band) const;
    // Every parameter back to its state variable's default.
    Q_INVOKABLE void clearBand(int band);
    // 0 dB at the band's home frequency, default Q, peaking (high-pass for the mixer's last band).
    Q_INVOKABLE void resetBandToDefault(int band);
    Q_INVOKABLE void flattenBands();
    // No band selected, bypassed, every band cleared.
    Q_INVOKABLE void clear();
    Q_INVOKABLE void ResetToDefault() { clear(); }
    bool getIsBypassed() const;
    void setIsBypassed(bool value, bool fromDevice = false);
    // The selected band's Q as text with its unit; empty without a valid selection.
    Q_INVOKABLE QString curQString() const;

    void setDSFreq(double value, bool fromDevice = false);
    void setDSThreshold(double value, bool fromDevice = false);
    void setDSRatio(double value, bool fromDevice = false);
    void setDSEnabled(bool value, bool fromDevice = false);
    double getDSFreq() const { return m_dsFreq; }
    double getDSThreshold() const { return m_dsThreshold; }
    double getDSRatio() const { return m_dsRatio; }
    bool getDSEnabled() const { return m_dsEnabled; }

    // Response. The positions of the band values become frequency, gain and Q on the model's
    // axes; the mixer's Q follows rivoNormToQ.
    float freqFromNormFreq(double x) const;
    float gainFromNormGain(double x) const;
    float qFromNormQ(double x) const;
    static double rivoNormToQ(double x);
    static double rivoQtoNorm(double q);
    // The de-esser's 2 kHz..15 kHz scale from a position on the frequency axis.
    static double dsNormFreqFromNormFreq(double x);
    // The normalised high-pass biquad at freq Hz (48 kHz) in the digital form; the identity
    // below 20.1 Hz.
    static EqBandCoefficients designHPF(double freq);

    // Designs band's section from its values (bands below numKnobs and MaxResponseBands): the
    // peaking band as an analogue section, which matches the loudspeaker's bandwidth-matched
    // biquad below a few kHz, every other type as the biquad the loudspeaker runs for it.
    void computeCoefficients(int band);
    const EqBandCoefficients& bandCoefficients(int band) const { return m_coefficients[band]; }
    // log10 of the magnitude of band at the frequency of the last computeGain.
    float bandLog(int band) const { return m_bandLog[band]; }
    // log10 of the magnitude of all bands at column index of count (20 Hz * 1000^(index/count)),
    // limited to -1..1. The columns of a count up to MaxColumns are computed on its first use.
    float computeGain(int index, int count);
    // log10 of the magnitude of all bands at freq Hz, not limited.
    float computeGain(float freq);
    QUuid parentModel() const { return m_parentModel; }

    QVariant serialize() const override;
    void deserialize(const QVariant& value) override { deserialize(value, 0); }
    // maxBands, when not 0, limits the number of saved bands applied.
    void deserialize(const QVariant& value, int maxBands);

public slots:
    void setSelectedBand(int band);
    // The frequency tables of count columns (at most MaxColumns) that computeGain reads.
    void computeRivoCoeff(int divs);
    void subscribeToNewDevices();
    void onDeviceDeleting(Sarn::Device* device);
    void setParentModel(QUuid id);

signals:
    void eqBandChanged(int index, Nestra::DeviceSV* sv);
    void bypassedChanged();
    void flattenChanged();
    void selectedBandChanged();
    void bandFreqChanged(int band);
    void bandGainChanged(int band);
    void bandQChanged(int band);
    void bandSlopeChanged(int band);
    void bandTypeChanged(int band);
    void bandBypassedChanged(int band);
    void eqParameterChanged();
    void eqGroupEnableChanged();
    void dsFreqChanged();
    void dsThresholdChanged();
    void dsRatioChanged();
    void dsEnabledChanged();
    void selectedFreqChanged();
    void selectedGainChanged();
    void selectedQChanged();
    void devEqFreqChanged(int band);
    void devEqGainChanged(int band);
    void devEqQChanged(int band);
    void devDSThresholdChanged();
    void devDSFreqChanged();
    void devDSRatioChanged();
    void devDSEnabledChanged();
    void numKnobsChanged();
    void flattenAll();

private slots:
    void updateOfflineFlatten();
    void deviceBandGainChanged();
    void deviceBandFreqChanged();

private:
    void setKind(EqBlock kind);
    bool inRange(int band) const { return band >= 0 && band < m_numKnobs && band < m_bands.size(); }
    // A band value in the proxy's own scale from a position on the model's axis, and back.
    double toStored(EqParams::Parameter parameter, int band, double position) const;
    double toPosition(EqParams::Parameter parameter, int band, double stored) const;
    float position(EqParams::Parameter parameter, int band) const;
    void setBandValue(int band, EqParams::Parameter parameter, double stored, bool fromDevice);
    void setDSValue(double& field, double value, bool fromDevice, void (EqModel::*changed)(),
                    void (EqModel::*devChanged)());
    float bandResponse(int band, float w, double c, double c2);
    float slopeUnits(int band) const;

    EqBlock m_eqBlock = NoBlock;
    std::array<EqBandCoefficients, MaxResponseBands> m_coefficients{};
    std::array<float, MaxResponseBands> m_bandLog{};
    QUuid m_parentModel;
    int m_selectedBand = -1;
    int m_numKnobs = 0;
    BoolDeviceSV* m_bypass = nullptr;
    BoolDeviceSV* m_flatten = nullptr;
    double m_minGain = FilterMath::m_minGain;
    double m_maxGain = FilterMath::m_maxGain;
    double m_minFreq = FilterMath::m_minFreq;
    double m_maxFreq = FilterMath::m_maxFreq;
    double m_minQ = FilterMath::m_minQ;
    double m_maxQ = FilterMath::m_maxQ;
    // One column of computeGain's table: its angle at 48 kHz and the cosines of it and twice it.
    struct ColumnTerms
    {
        float angle = 0.0f;
        double cos = 0.0;
        double cos2 = 0.0;
    };
    // Sized on first use: most models never draw a response.
    std::vector<ColumnTerms> m_columns;
    int m_columnCount = 0;
    double m_dsFreq = 0.7733099817514842; // 9.5 kHz on the de-esser's 2 kHz..15 kHz scale
    double m_dsThreshold = 0.53125;
    double m_dsRatio = 0.4;
    bool m_dsEnabled = false;
    QList<EqParams*> m_bands;
    Sarn::Device* m_device = nullptr;
};

} // namespace Nestra
