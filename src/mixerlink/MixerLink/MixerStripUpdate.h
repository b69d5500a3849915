#pragma once

#include "MixerLink/MixerLineOrigin.h"

#include <QByteArray>
#include <QString>

namespace Nestra {

// One value that the mixer reported for an input strip or the line-in strip, as the reply
// parser read it: which setter it goes to, the converted value, and the engine signal
// that announces it with the strip's channel index.
struct MixerStripUpdate
{
    enum class Strip
    {
        Input,  // the input strip with index `index`
        LineIn, // the line-in strip, whatever the index
    };

    enum class Param
    {
        None, // nothing to set; only the notice
        UserName,
        Gain,
        Mute,
        Solo,
        InputGain,
        AuxSendGain,    // slot: aux bus
        AuxSendMute,    // slot: aux bus
        AuxSendPrePost, // slot: aux bus
        Pan,
        HiZ,
        Phantom,
        Invert,
        EqBypass,
        EqFreq, // slot: band 0-5
        EqGain, // slot: band 0-5
        EqQ,    // slot: band 0-5
        DynBypass,
        DynThreshold,
        DynRatio,
        DynAttack,
        DynRelease,
        DynGain,
        DynSoftKnee,
        GateBypass,
        GateThreshold,
        GateAttack,
        GateRelease,
        GateHold,
        GateDepth,
        DeEsserThreshold,
        DeEsserFreq,
        DeEsserRatio,
        DeEsserEnabled,
        FxReverb,
        FxDelay,
        FxChorus,
        FxRoom,
        FxReverbMute,
        FxDelayMute,
        FxChorusMute,
        FxRoomMute,
        MuteGroup,
    };

    enum class Notice
    {
        None,
        EqParam,     // eqParamChanged(channel, noticeParam, noticeValue)
        DynParam,    // dynParamChanged(channel, noticeParam, noticeValue)
        GateParam,   // gateParamChanged(channel, noticeParam, noticeValue)
        StereoIndex, // stereoIndexCommandRecieved(channel, integer)
        Vca,         // vcaCommandRecieved(channel, integer)
        Instrument,  // setInstrumentTextFromDevice(channel, text)
    };

    Strip strip = Strip::Input;
    int index = 0;
    // Whose line it was, and its path ("i.3.mix"): the control it sets.
    MixerLineOrigin origin = MixerLineOrigin::Report;
    QByteArray path;
    // Its value field as the line writes it ("0.5").
    QByteArray value;
    Param param = Param::None;
    int slot = 0;
    double real = 0.0;
    bool on = false;
    qint64 integer = 0;
    QString text;
    Notice notice = Notice::None;
    QString noticeParam;
    QString noticeValue;
};

} // namespace Nestra
