#pragma once

#include "Model/mixer/MixerChModel.h"

namespace Nestra {

class IStripHost;

// A stereo strip that is two mixer channels, "<prefix>.0" (left) and "<prefix>.1" (right),
// driven as one: the line input ("l") and the media player's channel ("p"). Every value it
// sends, and its name, goes to both sides, side 0 first; the pan is a balance over the two
// sides' pans (StereoBalance) and a pan the mixer reports for a side is ignored. The mixer's reports for
// either side reach the one strip on the GUI thread (the link posts them there), so both sides' echoes land
// on one value.
class TwoSidedChannel : public MixerChModel
{
    Q_OBJECT

public:
    // A strip of model whose commands name the sides "<prefix>.0" and "<prefix>.1".
    TwoSidedChannel(IStripHost& host, const QByteArray& prefix);

    void setGain(double val, bool fromDevice = false, bool fromCache = false) override;
    void setMute(bool val, bool fromDevice = false, bool fromCache = false) override;
    void setSolo(bool val, bool fromDevice = false, bool fromCache = false) override;
    // Ignored when from the mixer; an exactly equal position does nothing unless fromCache.
    void setPan(double val, bool fromDevice = false, bool fromCache = false) override;
    // A name the line cannot carry ("^", line breaks) is refused with a warning.
    void setUserName(const QString& val, bool fromDevice = false, bool fromCache = false) override;

    // The send to the selected aux: a level with no aux selected does nothing; a mute or
    // pre/post switch is then kept under -1 and announced but not sent.
    using MixerChModel::setAuxSendGain;
    using MixerChModel::setAuxSendMute;
    using MixerChModel::setAuxSendPrePost;
    void setAuxSendGain(double val, bool fromDevice = false, bool fromCache = false) override;
    void setAuxSendMute(bool val, bool fromDevice = false, bool fromCache = false) override;
    void setAuxSendPrePost(bool val, bool fromDevice = false, bool fromCache = false) override;

protected:
    // Every number the strip sends (its equaliser, dynamics and effects sends too) goes to
    // side 0 and then to side 1: "SETD^<prefix>.0.<word>^<value>", "SETD^<prefix>.1...".
    void sendNumber(const QByteArray& word, double value) override;

private:
    QByteArray m_prefix;
};

} // namespace Nestra
