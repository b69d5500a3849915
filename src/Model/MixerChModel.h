/*
 * Holds the settings of one input strip, from its switches and sends to its equaliser, dynamics
 * and line-in meters. The getters return the stored fields, so reading one asks nothing of the
 * mixer. Name, mute, solo and pan have a change signal in this class; a reader of the other values
 * has to fetch them again. Related settings are grouped in small private structs, while aux sends
 * are looked up by aux number and effects by a fixed slot.
 */
#pragma once

#include "Model/ChModel.h"

#include <QMap>
#include <QString>

#include <array>

namespace Nestra {

class CompressorModel;
class Preset;

// The model of a mixer input channel (also the line-in strip). The mixer's values arrive
// through the setters with fromDevice set; an unchanged value is ignored unless fromCache.
class MixerChModel : public ChModel
{
    Q_OBJECT

public:
    explicit MixerChModel(QObject* parent = nullptr);

    // The channel's compressor, whose meters the meter frames write.
    CompressorModel* compressorModel() const { return m_compressor; }
    // The channel preset object; may be null.
    Preset* preset() const { return m_preset; }
    // Only the pointer is stored. A preset that is replaced is not deleted here, so its lifetime
    // stays with whoever made it.
    void setPreset(Preset* preset) { m_preset = preset; }

    // The user's name for the channel. A change that is not from the mixer is sent as
    // "SETS^i.<index>.name^<name>"; a name the line cannot carry is refused and logged.
    void setUserName(const QString& val, bool fromDevice = false, bool fromCache = false);
    QString userName() const { return m_userName; }

    void setMute(bool val, bool fromDevice = false, bool fromCache = false);
    bool mute() const { return m_mute; }
    // Mute and solo are independent flags; setting one leaves the other as it was.
    void setSolo(bool val, bool fromDevice = false, bool fromCache = false);
    bool solo() const { return m_solo; }
    void setPan(double val, bool fromDevice = false, bool fromCache = false);
    double pan() const { return m_pan; }
    // Preamp gain.
    void setInputGain(double val, bool fromDevice = false, bool fromCache = false);
    double inputGain() const { return m_inputGain; }
    void setPhantom(bool val, bool fromDevice = false, bool fromCache = false);
    bool phantom() const { return m_phantom; }
    // Hi-Z, invert and the mute group take no fromCache, because their setters write the value
    // without comparing it first.
    void setHiZ(bool val, bool fromDevice = false);
    bool hiZ() const { return m_hiZ; }
    void setInvert(bool val, bool fromDevice = false);
    bool invert() const { return m_invert; }
    void setMuteGroupVal(int val, bool fromDevice = false);
    int muteGroupVal() const { return m_muteGroupVal; }

    // Sends to the aux buses.
    void setAuxSendGain(int aux, double val, bool fromDevice = false, bool fromCache = false);
    // An aux that was never set reads 0.0. value() returns a default for a missing key and, unlike
    // operator[], adds no entry, which keeps this getter const.
    double auxSendGain(int aux) const { return m_auxSendGain.value(aux); }
    void setAuxSendMute(int aux, bool val, bool fromDevice = false, bool fromCache = false);
    bool auxSendMute(int aux) const { return m_auxSendMute.value(aux); }
    void setAuxSendPrePost(int aux, bool val, bool fromDevice = false, bool fromCache = false);
    // False both for a send stored as false and for an aux with no entry; the two cannot be told
    // apart here.
    bool auxSendPrePost(int aux) const { return m_auxSendPrePost.value(aux); }

    // Equaliser; bands 0-3 are b1-b4, 4 the high-pass and 5 the low-pass filter.
    static constexpr int EqBandCount = 6;
    void setEqBypass(bool val, bool fromDevice = false, bool fromCache = false);
    bool eqBypass() const { return m_eqBypass; }
    // The setters for frequency, gain and Q ignore a band outside 0-5, so callers can pass a
    // parsed band number without checking it.
    void setEqFreq(int band, double val, bool fromDevice = false, bool fromCache = false);
    // Gives 0.0 for a band outside 0-5. That is also a band's starting value, so it is no sign of
    // an error; the gain and Q getters do the same.
    double eqFreq(int band) const;
    void setEqGain(int band, double val, bool fromDevice = false, bool fromCache = false);
    double eqGain(int band) const;
    void setEqQ(int band, double val, bool fromDevice = false, bool fromCache = false);
    double eqQ(int band) const;

    // Compressor.
    void setDynBypass(bool val, bool fromDevice = false, bool fromCache = false);
    bool dynBypass() const { return m_dyn.bypass; }
    void setDynThreshold(double val, bool fromDevice = false, bool fromCache = false);
    double dynThreshold() const { return m_dyn.threshold; }
    void setDynRatio(double val, bool fromDevice = false, bool fromCache = false);
    double dynRatio() const { return m_dyn.ratio; }
    void setDynAttack(double val, bool fromDevice = false, bool fromCache = false);
    double dynAttack() const { return m_dyn.attack; }
    void setDynRelease(double val, bool fromDevice = false, bool fromCache = false);
    double dynRelease() const { return m_dyn.release; }
    void setDynGain(double val, bool fromDevice = false, bool fromCache = false);
    double dynGain() const { return m_dyn.gain; }
    void setDynSoftKnee(bool val, bool fromDevice = false, bool fromCache = false);
    bool dynSoftKnee() const { return m_dyn.softKnee; }

    // Gate.
    void setGateBypass(bool val, bool fromDevice = false, bool fromCache = false);
    bool gateBypass() const { return m_gate.bypass; }
    void setGateThreshold(double val, bool fromDevice = false, bool fromCache = false);
    double gateThreshold() const { return m_gate.threshold; }
    void setGateAttack(double val, bool fromDevice = false, bool fromCache = false);
    double gateAttack() const { return m_gate.attack; }
    void setGateRelease(double val, bool fromDevice = false, bool fromCache = false);
    double gateRelease() const { return m_gate.release; }
    void setGateHold(double val, bool fromDevice = false, bool fromCache = false);
    double gateHold() const { return m_gate.hold; }
    void setGateDepth(double val, bool fromDevice = false, bool fromCache = false);
    double gateDepth() const { return m_gate.depth; }

    // De-esser.
    void setDSThreshold(double val, bool fromDevice = false, bool fromCache = false);
    double dsThreshold() const { return m_deEsser.threshold; }
    void setDSFreq(double val, bool fromDevice = false, bool fromCache = false);
    double dsFreq() const { return m_deEsser.freq; }
    void setDSRatio(double val, bool fromDevice = false, bool fromCache = false);
    double dsRatio() const { return m_deEsser.ratio; }
    // This switch is kept as enabled, where the equaliser, compressor and gate keep a bypass flag.
    // Code that treats them alike has to invert one of the two.
    void setDSEnabled(bool val, bool fromDevice = false, bool fromCache = false);
    bool dsEnabled() const { return m_deEsser.enabled; }

    // Effects sends: reverb, delay, chorus and room.
    void setFxReverb(double val, bool fromDevice = false, bool fromCache = false);
    // The slot numbers 0 to 3 in these getters must match those in the setters, for the levels and
    // for the mutes.
    double fxReverb() const { return m_fxLevel[0]; }
    void setFxDelay(double val, bool fromDevice = false, bool fromCache = false);
    double fxDelay() const { return m_fxLevel[1]; }
    void setFxChorus(double val, bool fromDevice = false, bool fromCache = false);
    double fxChorus() const { return m_fxLevel[2]; }
    void setFxRoom(double val, bool fromDevice = false, bool fromCache = false);
    double fxRoom() const { return m_fxLevel[3]; }
    void setFxReverbMute(bool val, bool fromDevice = false, bool fromCache = false);
    bool fxReverbMute() const { return m_fxMute[0]; }
    void setFxDelayMute(bool val, bool fromDevice = false, bool fromCache = false);
    bool fxDelayMute() const { return m_fxMute[1]; }
    void setFxChorusMute(bool val, bool fromDevice = false, bool fromCache = false);
    bool fxChorusMute() const { return m_fxMute[2]; }
    void setFxRoomMute(bool val, bool fromDevice = false, bool fromCache = false);
    bool fxRoomMute() const { return m_fxMute[3]; }

    // Meters of the two sides of the line-in strip.
    void setVuPreL(double val) { m_lineInMeters[0] = val; }
    // The meter setters write straight into the array, with no comparison and no signal, so
    // whoever shows these meters has to read the getters itself.
    void setVuPostL(double val) { m_lineInMeters[1] = val; }
    void setVuPostFaderL(double val) { m_lineInMeters[2] = val; }
    void setVuPreR(double val) { m_lineInMeters[3] = val; }
    void setVuPostR(double val) { m_lineInMeters[4] = val; }
    void setVuPostFaderR(double val) { m_lineInMeters[5] = val; }
    double vuPreL() const { return m_lineInMeters[0]; }
    double vuPostL() const { return m_lineInMeters[1]; }
    double vuPostFaderL() const { return m_lineInMeters[2]; }
    double vuPreR() const { return m_lineInMeters[3]; }
    double vuPostR() const { return m_lineInMeters[4]; }
    double vuPostFaderR() const { return m_lineInMeters[5]; }

signals:
    // Emitted after the name is stored. A cached name is announced even if it is the same, so a
    // slot must accept a repeat.
    void userNameChanged();
    // Carries the new state, so a slot need not call mute().
    void muteChanged(bool mute);
    void soloChanged(bool solo);
    // Carries no value; a slot reads pan() for the new position.
    void panChanged();

private:
    // The same three fields serve the four parametric bands and the two filters, so one array and
    // one range check cover all six.
    struct EqBand
    {
        double freq = 0.0;
        double gain = 0.0;
        double q = 0.0;
    };
    // The compressor's settings only; its meters belong to the CompressorModel object.
    struct Dynamics
    {
        bool bypass = false;
        double threshold = 0.0;
        double ratio = 0.0;
        double attack = 0.0;
        double release = 0.0;
        double gain = 0.0;
        bool softKnee = false;
    };
    struct Gate
    {
        bool bypass = false;
        double threshold = 0.0;
        double attack = 0.0;
        // Release and hold do not start at zero: until a setter changes them, gateRelease() gives
        // 0.31507 and gateHold() 0.30424.
        double release = 0.31507;
        double hold = 0.30424;
        double depth = 0.0;
    };
    // Off with all values at zero until the setters fill it in.
    struct DeEsser
    {
        bool enabled = false;
        double threshold = 0.0;
        double freq = 0.0;
        double ratio = 0.0;
    };

    // The band's values, or null for a band outside 0-5.
    EqBand* band(int band);

    // Created in the constructor with this strip as its parent and not replaced afterwards, so
    // compressorModel() does not return null.
    CompressorModel* m_compressor;
    // Null until setPreset is called, so users of preset() have to check it, as
    // MixerModel::fetchPresetList does.
    Preset* m_preset = nullptr;
    QString m_userName;
    bool m_mute = false;
    bool m_solo = false;
    // Starts at 0.5 and not at 0, so a strip that has had no pan value yet reads 0.5.
    double m_pan = 0.5;
    double m_inputGain = 0.0;
    bool m_phantom = false;
    bool m_hiZ = false;
    bool m_invert = false;
    int m_muteGroupVal = 0;
    // Keyed by aux number and filled as sends are set. The three maps grow separately: an aux may
    // have a gain entry and no mute entry yet.
    QMap<int, double> m_auxSendGain;
    QMap<int, bool> m_auxSendMute;
    QMap<int, bool> m_auxSendPrePost;
    bool m_eqBypass = false;
    // The empty braces start the bands at zero. The array does not check its index, so it may only
    // be reached after a test against EqBandCount.
    std::array<EqBand, EqBandCount> m_eqBands{};
    Dynamics m_dyn;
    Gate m_gate;
    DeEsser m_deEsser;
    // Slot order is reverb, delay, chorus, room; m_fxMute uses the same order.
    std::array<double, 4> m_fxLevel{};
    std::array<bool, 4> m_fxMute{};
    // Slots 0-2 are the left side and 3-5 the right, each in the order pre, post, post-fader. The
    // right post meter is thus 3 + 1 = slot 4.
    std::array<double, 6> m_lineInMeters{};
};

} // namespace Nestra
