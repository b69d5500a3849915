#pragma once

#include "Model/mixer/ChModel.h"
#include "Model/mixer/SentNumbers.h"
#include "Model/mixer/presets/Preset.h"
#include "Model/parameters/CompressorModel.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QQmlParserStatus>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <array>

namespace Nestra {

class IMixerLink;
class IStripHost;

// The model of a mixer input channel (also the line-in strip, the media player and the
// base of the effects return). The strip belongs to its mixer model, which is its parent.
// Setters take (value, fromDevice, fromCache): unless fromDevice the value is sent to the
// mixer; unless fromCache a stored setting is recorded for the channel's I/O device; an
// unchanged value is ignored unless fromCache.
class MixerChModel : public ChModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int instrument READ instrument NOTIFY instrumentChanged)
    // Flags the screens keep on the strip; every write is announced.
    Q_PROPERTY(bool hasMonitor READ hasMonitor WRITE setHasMonitor NOTIFY hasMonitorChanged)
    Q_PROPERTY(bool showControls READ showControls WRITE setShowControls NOTIFY showControlsChanged)
    Q_PROPERTY(bool isVisible READ isVisible WRITE setIsVisible NOTIFY isVisibleChanged)
    Q_PROPERTY(bool auxSendPost READ auxSendPost WRITE setAuxSendPost NOTIFY auxSendPostChanged)
    // Whether a parent strip shows its child strips (the older strip's expander).
    Q_PROPERTY(bool isExpanded READ isExpanded WRITE setIsExpanded NOTIFY isExpandedChanged)
    // Drum kits: a kit's part strips carry the kit strip's key as their parent key.
    Q_PROPERTY(bool isDrumKit READ isDrumKit CONSTANT)
    Q_PROPERTY(bool isChild READ isChild CONSTANT)
    Q_PROPERTY(bool isParent READ isParent CONSTANT)
    Q_PROPERTY(bool isInDrumKit READ isInDrumKit CONSTANT)
    Q_PROPERTY(bool parentSelected READ parentSelected NOTIFY parentSelectedChanged)
    // How the strip is drawn.
    Q_PROPERTY(QColor bgndColor READ bgndColor NOTIFY bgndColorChanged)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY borderColorChanged)
    Q_PROPERTY(bool auxVisible READ auxVisible NOTIFY auxVisibleChanged)
    Q_PROPERTY(bool userNameVisible READ userNameVisible NOTIFY userNameVisibleChanged)
    Q_PROPERTY(bool showFader READ showFader NOTIFY showFaderChanged)
    // The strip's share of its view group's fader.
    Q_PROPERTY(double gRatio READ gRatio WRITE setGRatio NOTIFY gRatioChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    // The screens may rename the type; nothing is sent to the mixer.
    Q_PROPERTY(QString typeName READ typeName WRITE setTypeName NOTIFY typeNameChanged)
    Q_PROPERTY(int group READ group NOTIFY groupChanged)
    Q_PROPERTY(int stereoIndex READ stereoIndex NOTIFY stereoIndexChanged)
    Q_PROPERTY(double inputGain READ inputGain WRITE setInputGain NOTIFY inputGainChanged)
    Q_PROPERTY(QString inputGaininDb READ inputGaininDb NOTIFY inputGaininDbChanged)
    Q_PROPERTY(bool hiZ READ hiZ WRITE setHiZ NOTIFY hiZChanged)
    Q_PROPERTY(bool invert READ invert WRITE setInvert NOTIFY invertChanged)
    Q_PROPERTY(bool muteGroup1 READ muteGroup1 NOTIFY muteGroupsChanged)
    Q_PROPERTY(bool muteGroup2 READ muteGroup2 NOTIFY muteGroupsChanged)
    Q_PROPERTY(bool muteGroup3 READ muteGroup3 NOTIFY muteGroupsChanged)
    Q_PROPERTY(bool muteGroup4 READ muteGroup4 NOTIFY muteGroupsChanged)
    Q_PROPERTY(bool muteGroup5 READ muteGroup5 NOTIFY muteGroupsChanged)
    Q_PROPERTY(bool muteGroup6 READ muteGroup6 NOTIFY muteGroupsChanged)
    Q_PROPERTY(bool phantom READ phantom WRITE setPhantom NOTIFY phantomChanged)
    Q_PROPERTY(bool mute READ mute WRITE setMute NOTIFY muteChanged)
    Q_PROPERTY(bool solo READ solo WRITE setSolo NOTIFY soloChanged)
    Q_PROPERTY(double pan READ pan WRITE setPan NOTIFY panChanged)
    Q_PROPERTY(QString deviceId READ deviceId NOTIFY deviceIdChanged)
    Q_PROPERTY(QString inputName READ inputName WRITE setInputName NOTIFY inputNameChanged)
    Q_PROPERTY(QString presetName READ presetName WRITE setPresetName NOTIFY presetNameChanged)
    Q_PROPERTY(bool selectedforGrouping READ selectedforGrouping WRITE setSelectedforGrouping NOTIFY
                   selectedforGroupingChanged)
    Q_PROPERTY(bool ioNexaDevice READ ioNexaDevice WRITE setIoNexaDevice NOTIFY ioNexaDeviceChanged)
    Q_PROPERTY(Nestra::Preset* preset READ preset NOTIFY presetChanged)
    Q_PROPERTY(bool isFactoryPreset READ isFactoryPreset NOTIFY isFactoryPresetChanged)
    Q_PROPERTY(int selectedPresetIndex READ selectedPresetIndex NOTIFY selectedPresetIndexChanged)
    Q_PROPERTY(Nestra::Preset* eqPreset READ eqPreset NOTIFY eqPresetChanged)
    Q_PROPERTY(Nestra::Preset* dynPreset READ dynPreset NOTIFY dynPresetChanged)
    // Effects sends: reverb, delay, chorus and room.
    Q_PROPERTY(double fxReverb READ fxReverb WRITE setFxReverb NOTIFY fxReverbChanged)
    Q_PROPERTY(double fxDelay READ fxDelay WRITE setFxDelay NOTIFY fxDelayChanged)
    Q_PROPERTY(double fxChorus READ fxChorus WRITE setFxChorus NOTIFY fxChorusChanged)
    Q_PROPERTY(double fxRoom READ fxRoom WRITE setFxRoom NOTIFY fxRoomChanged)
    Q_PROPERTY(bool fxReverbMute READ fxReverbMute WRITE setFxReverbMute NOTIFY fxReverbMuteChanged)
    Q_PROPERTY(bool fxDelayMute READ fxDelayMute WRITE setFxDelayMute NOTIFY fxDelayMuteChanged)
    Q_PROPERTY(bool fxChorusMute READ fxChorusMute WRITE setFxChorusMute NOTIFY fxChorusMuteChanged)
    Q_PROPERTY(bool fxRoomMute READ fxRoomMute WRITE setFxRoomMute NOTIFY fxRoomMuteChanged)
    // Compressor (kept in dynModel) and gate; a write is a user's change.
    Q_PROPERTY(bool dynBypass READ dynBypass WRITE setDynBypass NOTIFY dynBypassChanged)
    Q_PROPERTY(double dynThreshold READ dynThreshold WRITE setDynThreshold NOTIFY dynThresholdChanged)
    Q_PROPERTY(double dynRatio READ dynRatio WRITE setDynRatio NOTIFY dynRatioChanged)
    Q_PROPERTY(double dynAttack READ dynAttack WRITE setDynAttack NOTIFY dynAttackChanged)
    Q_PROPERTY(double dynRelease READ dynRelease WRITE setDynRelease NOTIFY dynReleaseChanged)
    Q_PROPERTY(double dynGain READ dynGain WRITE setDynGain NOTIFY dynGainChanged)
    Q_PROPERTY(bool dynSoftKnee READ dynSoftKnee WRITE setDynSoftKnee NOTIFY dynSoftKneeChanged)
    Q_PROPERTY(bool gateBypass READ gateBypass WRITE setGateBypass NOTIFY gateBypassChanged)
    Q_PROPERTY(double gateThreshold READ gateThreshold WRITE setGateThreshold NOTIFY gateThresholdChanged)
    Q_PROPERTY(double gateDepth READ gateDepth WRITE setGateDepth NOTIFY gateDepthChanged)
    Q_PROPERTY(double gateAttack READ gateAttack WRITE setGateAttack NOTIFY gateAttackChanged)
    Q_PROPERTY(double gateRelease READ gateRelease WRITE setGateRelease NOTIFY gateReleaseChanged)
    Q_PROPERTY(double gateHold READ gateHold WRITE setGateHold NOTIFY gateHoldChanged)
    // Equaliser bypass and de-esser switch.
    Q_PROPERTY(bool eqBypass READ eqBypass WRITE setEqBypass NOTIFY eqBypassChanged)
    Q_PROPERTY(bool dsEnabled READ dsEnabled WRITE setDSEnabled NOTIFY dsEnabledChanged)
    Q_PROPERTY(
        int selectedAuxIndex READ selectedAuxIndex WRITE setSelectedAuxIndex NOTIFY selectedAuxIndexChanged)
    Q_PROPERTY(double auxSendGain READ auxSendGain WRITE setAuxSendGain NOTIFY auxSendGainChanged)
    Q_PROPERTY(bool auxSendMute READ auxSendMute WRITE setAuxSendMute NOTIFY auxSendMuteChanged)
    Q_PROPERTY(bool auxSendPrePost READ auxSendPrePost WRITE setAuxSendPrePost NOTIFY auxSendPrePostChanged)

public:
    // A strip of no mixer model yet: one the scene creates joins the mixer model its screens
    // are given ("mixerModel" of its QML context) before its properties are set; without one
    // the strip sends and records nothing.
    explicit MixerChModel(QObject* parent = nullptr);
    // A strip with a new random key.
    explicit MixerChModel(IStripHost& host);
    // A strip with the given key (restored snapshots).
    MixerChModel(const QUuid& key, IStripHost& host);

    // The mixer model the strip belongs to, as its strips reach it; null for none.
    IStripHost* mixerModel() const { return m_host; }
    // A strip the scene creates joins the mixer model of its QML context.
    void classBegin() override;
    void componentComplete() override {}
    // The strip's identity, and that of the drum-kit strip it is a part of (null if none).
    QUuid key() const { return m_key; }
    QUuid parentKey() const { return m_parentKey; }
    void setParentKey(const QUuid& key) { m_parentKey = key; }

    // What is plugged into the input (InstrumentBase values). A change that is not from
    // the mixer is sent as "SETS^i.<n>.instrument^<type>:<instrument>". A user's choice
    // (neither flag) loads the instrument's default preset; a strip restored from its stored
    // record (fromCache) keeps its preset to the record.
    virtual void setInstrument(int instrument, int instrumentType, bool fromDevice = false,
                               bool fromCache = false);
    int instrument() const { return m_instrument; }
    int getInstrumentType() const { return m_instrumentType; }
    // Stores the type and hands it to the channel preset object; the flag has no effect.
    void setInstrumentType(int instrumentType, bool fromDevice = false);
    QString typeName() const { return m_typeName; }
    // The strip's display name: an instrument's or an effect type's.
    void setTypeName(const QString& name);
    // The mixer's instrument report for input channel index, "<type>:<instrument>" in key
    // texts: assigned as coming from the mixer. An empty text empties the channel and
    // removes its file; a text without ":" is refused and changes nothing.
    void onSetInstrumentTextFromDevice(int index, const QString& instrumentText);
    // Clears the instrument on the mixer; the strip keeps its own.
    void resetInstrumentInDevice();

    // View group (-1 none). The mixer hears of groups through its own reports only.
    Q_INVOKABLE void setGroup(int val, bool fromDevice = false, bool fromCache = false);
    int group() const { return m_group; }
    // Side of a stereo pair: 0 first, 1 second, -1 unpaired.
    void setStereoIndex(int val, bool fromDevice = false, bool fromCache = false);
    int stereoIndex() const { return m_stereoIndex; }
    Q_INVOKABLE bool isPaired() const { return m_stereoIndex != -1; }
    void setPairId(int pairID, bool isPairMaster);
    Q_INVOKABLE int getPairId() const { return m_pairId; }

    // The networked I/O device feeding the input; empty when none.
    void setDeviceId(const QString& deviceId);
    QString deviceId() const { return m_deviceId; }
    void setIoNexaDevice(bool ioNexaDevice);
    bool ioNexaDevice() const { return m_ioNexaDevice; }
    // Preamp and phantom power for the channel and its I/O-device input, sent on every
    // call; the strip's own values stay as they are.
    void setIoNexaInputGain(double val);
    void setIoNexaPhantom(bool val);

    // Selection for grouping and pairing; the mixer model keeps the count.
    void setSelectedforGrouping(bool selected);

    // Also redraws the strip, and tells a drum kit's parts that their kit strip changed.
    void setSelected(bool selected) override;

    void setHasMonitor(bool val);
    bool hasMonitor() const { return m_hasMonitor; }
    Q_INVOKABLE void setShowControls(bool val);
    bool showControls() const { return m_showControls; }
    void setIsVisible(bool val);
    bool isVisible() const { return m_isVisible; }
    void setAuxSendPost(bool val);
    bool auxSendPost() const { return m_auxSendPost; }
    Q_INVOKABLE void setIsExpanded(bool val);
    bool isExpanded() const { return m_isExpanded; }
    void setGRatio(double gRatio);
    double gRatio() const { return m_gRatio; }

    // Kick, snare, hi-hat, tom and overhead strips are drum-kit strips.
    bool isDrumKit() const;
    bool isChild() const { return !m_parentKey.isNull(); }
    bool isParent() const;
    bool isInDrumKit() const { return false; }
    // The kit strip of a part (the first channel with the parent key), or null; the parts
    // of a kit strip, in channel order. Only the input channels the mixer has count.
    MixerChModel* parentStrip() const;
    QList<MixerChModel*> children() const;
    bool parentSelected() const;

    // Selected strips are lighter, and outlined while the mixer is edited.
    QColor bgndColor() const;
    QColor borderColor() const;
    bool auxVisible() const { return selected(); }
    bool userNameVisible() const;
    // The fader is hidden in the groups view, and while the mixer is edited for a selected
    // strip or a part of a selected kit.
    bool showFader() const;
    bool selectedforGrouping() const { return m_selectedforGrouping; }

    // The loaded channel preset. The stored name again does nothing unless fromCache.
    void setPresetName(const QString& val, bool fromCache = false);
    QString presetName() const { return m_presetName.isEmpty() ? QStringLiteral("No Preset") : m_presetName; }
    void setIsFactoryPreset(bool val, bool fromCache = false);
    bool isFactoryPreset() const { return m_isFactoryPreset; }
    void setSelectedPresetIndex(int val, bool fromCache = false);
    int selectedPresetIndex() const { return m_selectedPresetIndex; }
    // The loaded preset's place in the channel preset's name list, -1 when it is not there;
    // follows every change of that list (and records it).
    Q_INVOKABLE void setPresetIndex();
    // Load the preset before or after the loaded one in the channel preset's name list,
    // wrapping round at either end; the first (or last) when the loaded one is not listed.
    Q_INVOKABLE void setPrevPreset();
    Q_INVOKABLE void setNextPreset();
    // The physical input's label, sent as "SETD^i.<n>.input^<text>".
    void setInputName(const QString& val, bool fromDevice = false, bool fromCache = false);
    QString inputName() const { return m_inputName.isEmpty() ? QStringLiteral("None") : m_inputName; }

    // Empties the strip; optionally clears its instrument on the mixer and removes its
    // file in the current system.
    void deleteChannel(bool removeChannelPreset, bool removeChannelInstrument);
    // Back to the empty input strip: no instrument, picture, preset, device or grouping.
    void initChannel();
    // Back to a new system's settings, each sent to the mixer as a Load's are: the preamp at
    // the bottom of the mixer's range, no instrument on the mixer, unpaired, the fader down,
    // the pan centred, no mute, solo, name or phantom power, the sends to the mixer's aux buses
    // and the four effects sends off.
    void resetSettings();

    void setChannelIndex(int index) override;

    // The strip's snapshot adds its key ("key", a UUID text in braces) and, for a part of
    // a drum kit, its parent's key ("parent"). Restoring takes the key from "key" (none
    // or an unreadable text gives the null key) and the parent key only from a map that
    // holds "parent".
    QVariant serialize() const override;
    void deserialize(const QVariant& value) override;
    void setGain(double val, bool fromDevice = false, bool fromCache = false) override;

    // The channel's compressor (the strip's dynModel), whose meters the meter frames write.
    CompressorModel* compressorModel() const { return dynModel(); }
    // The channel preset object, owned by the strip.
    Preset* preset() const { return m_preset; }
    // The equaliser preset object, owned by the strip.
    Preset* eqPreset() const { return m_eqPreset; }
    // The dynamics preset object, owned by the strip.
    Preset* dynPreset() const { return m_dynPreset; }

    // The user's name for the channel. A change that is not from the mixer is sent as
    // "SETS^i.<index>.name^<name>"; a name the line cannot carry is refused and logged.
    virtual void setUserName(const QString& val, bool fromDevice = false, bool fromCache = false);
    QString userName() const { return m_userName; }

    // Mute and solo; the strips that stand for other parts of the mixer (aux masters,
    // sub-groups) keep switches of their own.
    virtual void setMute(bool val, bool fromDevice = false, bool fromCache = false);
    virtual bool mute() const { return m_mute; }
    virtual void setSolo(bool val, bool fromDevice = false, bool fromCache = false);
    virtual bool solo() const { return m_solo; }
    virtual void setPan(double val, bool fromDevice = false, bool fromCache = false);
    double pan() const { return m_pan; }
    // Preamp gain.
    void setInputGain(double val, bool fromDevice = false, bool fromCache = false);
    double inputGain() const { return m_inputGain; }
    // The preamp gain as the screens show it, e.g. "+5.0 dB"; follows every stored gain.
    QString inputGaininDb() const { return m_inputGaininDb; }
    // The decibel text of a preamp gain: on a RivoC its stepped table ("-6 dB" to
    // "+57 dB"), on the other models -40.0 dB to +50.0 dB with one decimal.
    static QString inputGainText(double val, bool rivoC);
    void setPhantom(bool val, bool fromDevice = false, bool fromCache = false);
    bool phantom() const { return m_phantom; }
    // Hi-Z input, polarity and the mute-group mask: an equal value does nothing, whatever
    // the caller; a change not from the mixer is sent ("hiz", "invert" as 0 or 1, "mgmask"
    // as the whole mask in decimal).
    Q_INVOKABLE void setHiZ(bool val, bool fromDevice = false);
    bool hiZ() const { return m_hiZ; }
    Q_INVOKABLE void setInvert(bool val, bool fromDevice = false);
    bool invert() const { return m_invert; }
    Q_INVOKABLE void setMuteGroupVal(int val, bool fromDevice = false);
    int muteGroupVal() const { return m_muteGroupVal; }
    // Bit `group` (0-31) of the mask: membership of mute group group + 1. Setting one sends
    // the whole mask.
    Q_INVOKABLE bool muteGroup(int group) const;
    Q_INVOKABLE void setMuteGroup(int group, bool val);

    // Sends to the aux buses. The per-aux forms store only what the mixer reports (the
    // link echoes what they send): a report for an aux the mixer does not have is ignored
    // (levels exist for its aux buses, switches for AuxSwitchSlots slots); any other call
    // sends the value for any aux but -1 and stores nothing. A missing entry reads 0 or
    // false.
    static constexpr int AuxSwitchSlots = 20;
    void setAuxSendGain(int aux, double val, bool fromDevice = false, bool fromCache = false);
    double auxSendGain(int aux) const { return m_auxSendGain.value(aux); }
    void setAuxSendMute(int aux, bool val, bool fromDevice = false, bool fromCache = false);
    bool auxSendMute(int aux) const { return m_auxSendMute.value(aux); }
    void setAuxSendPrePost(int aux, bool val, bool fromDevice = false, bool fromCache = false);
    bool auxSendPrePost(int aux) const { return m_auxSendPrePost.value(aux); }

    // The aux bus whose send the strip shows (-1: none); the mixer model sets it on every
    // strip at once and then announces the selected aux's values.
    void setSelectedAuxIndex(int index);
    int selectedAuxIndex() const { return m_selectedAuxIndex; }
    // The selected aux's send, stored at once. With no aux selected a level is ignored,
    // while a mute or pre/post switch is stored under -1 and announced, but not sent.
    virtual void setAuxSendGain(double val, bool fromDevice = false, bool fromCache = false);
    double auxSendGain() const { return auxSendGain(m_selectedAuxIndex); }
    virtual void setAuxSendMute(bool val, bool fromDevice = false, bool fromCache = false);
    bool auxSendMute() const { return auxSendMute(m_selectedAuxIndex); }
    virtual void setAuxSendPrePost(bool val, bool fromDevice = false, bool fromCache = false);
    bool auxSendPrePost() const { return auxSendPrePost(m_selectedAuxIndex); }

    // The meter of what the strip sends to the selected aux, from its own meter value x:
    // 0 while the send is muted, else calculateVuPostMeterValue(x, send level).
    double auxSendMeter(double x) const;
    // A meter value with a send level's gain put on it: the level's gain in decibels over
    // 96 added to meter, limited to 0..2; 0 when meter or gain is below 0.001. The level
    // 195/255 is 0 dB, 1 is +10 dB; below 0.055 a quarter sine fades the gain out.
    static double calculateVuPostMeterValue(double meter, double gain);

    // Equaliser; bands 0-3 are the parametric bands b1-b4, 4 the high-pass and 5 the
    // low-pass filter. The bypass is stored at once and goes out as
    // "SETD^<prefix>.eq.bypass^<0 or 1>". A band value is stored, announced with
    // eqValueChanged and sent ("SETD^<prefix>.eq.<band word>.<freq|gain|q>^<value>"), as every
    // value of the strip: its echo confirms the number sent in full.
    // Reading a value that a band with stored values lacks records 0 for it.
    Q_INVOKABLE void setEqBypass(bool val, bool fromDevice = false, bool fromCache = false);
    bool eqBypass() const { return m_eqBypass; }
    Q_INVOKABLE virtual void setEqFreq(int band, double val, bool fromDevice = false, bool fromCache = false);
    Q_INVOKABLE double eqFreq(int band) const;
    Q_INVOKABLE void setEqGain(int band, double val, bool fromDevice = false, bool fromCache = false);
    Q_INVOKABLE double eqGain(int band) const;
    Q_INVOKABLE void setEqQ(int band, double val, bool fromDevice = false, bool fromCache = false);
    Q_INVOKABLE double eqQ(int band) const;
    // The band's stored value for the key ("freq", "gain", "q"); without one, 1.0 for "q"
    // and 0.0 otherwise. Records nothing.
    Q_INVOKABLE double eqParams(int band, const QString& param) const;

    // Compressor: its values live in dynModel. A setter compares with the compressor's
    // value, sends "SETD^<prefix>.dyn.<word>^<value>" unless fromDevice, stores through the
    // compressor and announces the value it was given. The compressor's own change
    // signals send its value again, so a user's change that the compressor stores goes
    // out twice (a bypass on every call), as peers have always seen it.
    Q_INVOKABLE void setDynBypass(bool val, bool fromDevice = false, bool fromCache = false);
    bool dynBypass() const { return dynModel()->isBypassed(); }
    Q_INVOKABLE void setDynThreshold(double val, bool fromDevice = false, bool fromCache = false);
    double dynThreshold() const { return dynModel()->threshold(); }
    Q_INVOKABLE void setDynRatio(double val, bool fromDevice = false, bool fromCache = false);
    double dynRatio() const { return dynModel()->normRatio(); }
    Q_INVOKABLE void setDynGateLvl(double val, bool fromDevice = false, bool fromCache = false);
    Q_INVOKABLE void setDynAttack(double val, bool fromDevice = false, bool fromCache = false);
    double dynAttack() const { return dynModel()->attack(); }
    Q_INVOKABLE void setDynRelease(double val, bool fromDevice = false, bool fromCache = false);
    double dynRelease() const { return dynModel()->release(); }
    Q_INVOKABLE void setDynGain(double val, bool fromDevice = false, bool fromCache = false);
    double dynGain() const { return dynModel()->gain(); }
    Q_INVOKABLE void setDynSoftKnee(bool val, bool fromDevice = false, bool fromCache = false);
    bool dynSoftKnee() const { return dynModel()->softKnee(); }

    // Gate: "SETD^<prefix>.gate.<word>^<value>", sent once per change.
    Q_INVOKABLE void setGateBypass(bool val, bool fromDevice = false, bool fromCache = false);
    bool gateBypass() const { return m_gate.bypass; }
    Q_INVOKABLE void setGateThreshold(double val, bool fromDevice = false, bool fromCache = false);
    double gateThreshold() const { return m_gate.threshold; }
    Q_INVOKABLE void setGateAttack(double val, bool fromDevice = false, bool fromCache = false);
    double gateAttack() const { return m_gate.attack; }
    Q_INVOKABLE void setGateRelease(double val, bool fromDevice = false, bool fromCache = false);
    double gateRelease() const { return m_gate.release; }
    Q_INVOKABLE void setGateHold(double val, bool fromDevice = false, bool fromCache = false);
    double gateHold() const { return m_gate.hold; }
    Q_INVOKABLE void setGateDepth(double val, bool fromDevice = false, bool fromCache = false);
    double gateDepth() const { return m_gate.depth; }

    // De-esser: "SETD^<prefix>.deesser.<word>^<value>" unless fromDevice; each change is
    // announced by dsValueChanged with its word ("threshold", "freq", "ratio", "enabled").
    Q_INVOKABLE void setDSThreshold(double val, bool fromDevice = false, bool fromCache = false);
    Q_INVOKABLE double dsThreshold() const { return m_deEsser.threshold; }
    Q_INVOKABLE void setDSFreq(double val, bool fromDevice = false, bool fromCache = false);
    Q_INVOKABLE double dsFreq() const { return m_deEsser.freq; }
    Q_INVOKABLE void setDSRatio(double val, bool fromDevice = false, bool fromCache = false);
    Q_INVOKABLE double dsRatio() const { return m_deEsser.ratio; }
    Q_INVOKABLE void setDSEnabled(bool val, bool fromDevice = false, bool fromCache = false);
    bool dsEnabled() const { return m_deEsser.enabled; }

    // Back to the default equaliser: bypass off, the four bands at 200 Hz, 1 kHz, 4 kHz and
    // 10 kHz with a middle Q and 0 dB, the high-pass at the bottom; on a RivoC an input's
    // low-pass goes to the top.
    Q_INVOKABLE void resetEq();
    // Back to the default gate and compressor; the compressor's bypass stays as it is.
    Q_INVOKABLE void resetDynamics();
    // Sends, at the value the strip shows, each equaliser, compressor and gate control the screens
    // show that the channel preset holds no value for (a key stored empty: the preset sends the
    // others), so that a Load or a Send of the system leaves the mixer running what the strip
    // shows, whatever the mixer reported before. The preset keeps those keys empty: the lines'
    // echoes give it no value, and the system's files stay as they were.
    void sendShownWherePresetEmpty();

    // Effects sends: reverb, delay, chorus and room.
    void setFxReverb(double val, bool fromDevice = false, bool fromCache = false);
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

signals:
    void userNameChanged();
    void hasMonitorChanged();
    void showControlsChanged();
    void isExpandedChanged();
    void isVisibleChanged();
    void auxSendPostChanged();
    void parentSelectedChanged();
    void bgndColorChanged();
    void borderColorChanged();
    void showFaderChanged();
    void gRatioChanged(double gRatio);
    void muteChanged(bool mute);
    void soloChanged(bool solo);
    void panChanged();
    void instrumentChanged();
    void typeNameChanged();
    void groupChanged();
    void stereoIndexChanged(int stereoIndex);
    void inputGainChanged();
    void phantomChanged();
    void hiZChanged();
    void invertChanged();
    void muteGroupsChanged();
    void inputGaininDbChanged();
    void deviceIdChanged(const QString& deviceId);
    void ioNexaDeviceChanged(bool ioNexaDevice);
    void selectedforGroupingChanged(bool selectedforGrouping);
    void presetNameChanged(const QString& presetName);
    void isFactoryPresetChanged(bool isFactoryPreset);
    void selectedPresetIndexChanged(int selectedPresetIndex);
    void inputNameChanged(const QString& inputName);
    void selectedAuxIndexChanged(int selectedAuxIndex);
    void auxSendGainChanged(double auxSendGain);
    void auxSendMuteChanged(bool auxSendMute);
    void auxSendPrePostChanged(bool auxSendPrePost);
    // The effects sends; the dev... signals follow the change signals of reverb, delay and
    // chorus sends when the mixer made the change.
    void fxReverbChanged();
    void fxDelayChanged();
    void fxChorusChanged();
    void fxRoomChanged(double fxRoom);
    void fxReverbMuteChanged();
    void fxDelayMuteChanged();
    void fxChorusMuteChanged();
    void fxRoomMuteChanged(bool fxRoomMute);
    void devFxReverbChanged();
    void devFxDelayChanged();
    void devFxChorusChanged();
    void devFxReverbMuteChanged();
    void devFxDelayMuteChanged();
    void devFxChorusMuteChanged();
    void presetChanged();
    void eqPresetChanged();
    void dynPresetChanged();
    void dynBypassChanged(bool dynBypass);
    void dynThresholdChanged(double dynThreshold);
    void dynRatioChanged(double dynRatio);
    void dynAttackChanged(double dynAttack);
    void dynReleaseChanged(double dynRelease);
    void dynGainChanged(double dynGain);
    void dynSoftKneeChanged(bool synSoftKnee);
    void eqBypassChanged(bool eqBypass);
    // A band value was stored, fromDevice when the mixer's line brought it.
    void eqValueChanged(int band, const QString& param, double val, bool fromDevice);
    void dsValueChanged(const QString& word, double value, bool fromDevice);
    void dsEnabledChanged(bool dsEnabled);
    void gateBypassChanged(bool gateBypass);
    void gateThresholdChanged(double gateThreshold);
    void gateAttackChanged(double gateAttack);
    void gateReleaseChanged(double gateRelease);
    void gateHoldChanged(double gateHold);
    void gateDepthChanged(double gateDepth);

protected:
    // The mixer model's meter store and link; null without a mixer model.
    MeterStore* modelMeterStore() const;
    IMixerLink* modelLink() const;
    // The strip's parameter path: "i.<index>"; an effects return answers "f.<index>".
    virtual QByteArray pathPrefix() const;
    // One command line to the mixer link.
    void appendCommand(const QByteArray& command);
    // "SETD^<prefix>.<word>^<value>" to the mixer; an override notes the value (noteSent).
    virtual void sendNumber(const QByteArray& word, double value);
    void noteSent(const QByteArray& word, double value) { m_sent.note(word, value); }
    // What a value the setter of word takes for value: a real the mixer reports (fromDevice)
    // that the line writes as the one last sent there is that one (SentNumbers); anything else
    // is itself.
    double received(const QByteArray& word, double value, bool fromDevice)
    {
        return fromDevice ? m_sent.inFull(word, value) : value;
    }
    template <typename T>
    static T received(const QByteArray&, T value, bool)
    {
        return value;
    }
    // Records one setting for the channel's I/O device unless fromCache.
    void record(bool fromCache, const char* key, const QVariant& value);
    // The fader, pan, mute, solo and user name of a saved strip record ("gain", "pan",
    // "mute", "solo", "userName"), and their restore, sent to the mixer; a missing or
    // mistyped value restores its default.
    void writeLevels(QJsonObject& json) const;
    void applyLevels(const QJsonObject& json, double defaultPan);

private:
    struct Gate
    {
        bool bypass = false;
        double threshold = 0.0;
        double attack = 0.0;
        double release = 0.31507;
        double hold = 0.30424;
        double depth = 0.0;
    };
    struct DeEsser
    {
        bool enabled = false;
        double threshold = 0.0;
        double freq = 0.0;
        double ratio = 0.0;
    };

    // The band setters' common steps for one key of a band.
    void setEqValue(int band, const QString& key, double val, bool fromDevice, bool fromCache);
    // The band's value for key; 0, recorded, when the band has values but not this one.
    double eqValue(int band, const QString& key) const;

    MixerChModel(const QUuid& key, IStripHost* host);
    // Test, send and store of a switch or level; true when stored.
    template <typename T>
    bool change(T& stored, T val, bool fromDevice, bool fromCache, const QByteArray& word);
    // One compressor setting: test against the compressor, send, store, announce.
    template <typename T>
    bool changeDynamics(T val, bool fromDevice, bool fromCache, T (CompressorModel::*get)() const,
                        void (CompressorModel::*set)(T, bool), const char* word);
    // Sends the compressor's changes that did not come from the mixer.
    void forwardDynamics();
    // Joins the mixer model (none for a strip of its own): presets that serve it, meters of the
    // strip and index in its store (a store of the strip's own without a model), its and its
    // link's signals.
    void joinModel(IStripHost* host, MeterId::Strip strip, int index);
    template <typename T, typename Signal>
    void changeGate(T& stored, T val, bool fromDevice, bool fromCache, const char* word, Signal signal);
    void setDeEsserValue(double& stored, double val, bool fromDevice, bool fromCache, const char* word);
    void setFxSend(int engine, double val, bool fromDevice, bool fromCache);
    void setFxSendMute(int engine, bool val, bool fromDevice, bool fromCache);
    // The per-aux and the selected aux's forms of the aux-send switches (mute, pre/post).
    void setAuxSwitch(QMap<int, bool>& stored, int aux, bool val, bool fromDevice, bool fromCache,
                      const char* word, void (MixerChModel::*signal)(bool));
    void setSelectedAuxSwitch(QMap<int, bool>& stored, bool val, bool fromDevice, bool fromCache,
                              const char* word, void (MixerChModel::*signal)(bool));
    // Emits the change signal of an effects send's level or mute, and its mixer form.
    void announceFxSend(int engine, bool mute, bool fromDevice);
    void sendPreamp(const QByteArray& word, double value);
    bool muteGroup1() const { return muteGroup(0); }
    bool muteGroup2() const { return muteGroup(1); }
    bool muteGroup3() const { return muteGroup(2); }
    bool muteGroup4() const { return muteGroup(3); }
    bool muteGroup5() const { return muteGroup(4); }
    bool muteGroup6() const { return muteGroup(5); }
    // Whether the channel's I/O device keeps a channel preset file of its own.
    bool hasDevicePresetFile() const;
    void storeInputGain(double val);
    void onMixerModelChanged();
    void clearSelectionAndGroup();

    IStripHost* m_host;
    QUuid m_key;
    QUuid m_parentKey;
    Preset* m_preset = nullptr;
    Preset* m_eqPreset = nullptr;
    Preset* m_dynPreset = nullptr;
    bool m_hasMonitor = false;
    bool m_showControls = false;
    bool m_isVisible = true;
    bool m_auxSendPost = false;
    bool m_isExpanded = false;
    double m_gRatio = 0.0;
    int m_instrument = 0;
    int m_instrumentType = 0;
    QString m_typeName;
    int m_group = -1;
    int m_stereoIndex = -1;
    int m_pairId = -1;
    QString m_deviceId;
    bool m_ioNexaDevice = false;
    bool m_selectedforGrouping = false;
    QString m_presetName;
    bool m_isFactoryPreset = false;
    int m_selectedPresetIndex = -1;
    QString m_inputName;
    QString m_userName;
    bool m_mute = false;
    bool m_solo = false;
    double m_pan = 0.5;
    double m_inputGain = 0.0;
    QString m_inputGaininDb;
    bool m_phantom = false;
    bool m_hiZ = false;
    bool m_invert = false;
    int m_muteGroupVal = 0;
    int m_selectedAuxIndex = -1;
    QMap<int, double> m_auxSendGain;
    SentNumbers m_sent;
    QMap<int, bool> m_auxSendMute;
    QMap<int, bool> m_auxSendPrePost;
    bool m_eqBypass = false;
    // Band -> key -> value; a band's entry appears with its first stored value. Readers
    // record a missing key of an existing band, hence mutable.
    mutable QMap<int, QMap<QString, double>> m_eqBands;
    Gate m_gate;
    DeEsser m_deEsser;
    std::array<double, 4> m_fxLevel{};
    std::array<bool, 4> m_fxMute{};
};

} // namespace Nestra
