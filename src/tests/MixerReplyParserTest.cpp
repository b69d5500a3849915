/*
 * Checks what MixerReplyParser makes of a single line. One sink turns each call it gets into a
 * short text, and a long table compares the joined texts with what the line should cause, which
 * may be nothing at all. A second sink notes the origin that comes with each value, to show that
 * parse passes it on and takes a line as a report when no origin is given. The sink's wording and
 * the table's expected texts belong together, so a change to one needs the same change in the
 * other.
 */
#include "MixerLink/MixerReplyParser.h"
#include "IgnoringReplySink.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Nestra;
using Param = MixerStripUpdate::Param;
using Notice = MixerStripUpdate::Notice;

namespace {

const char* paramName(Param param)
{
    // The names stand in the order of the enum, because int(param) is the index. A Param added in
    // the middle needs its name at the same place here, or the later ones print under the wrong
    // name.
    static const char* const names[] = {
        "None",
        "UserName",
        "Gain",
        "Mute",
        "Solo",
        "InputGain",
        "AuxSendGain",
        "AuxSendMute",
        "AuxSendPrePost",
        "Pan",
        "HiZ",
        "Phantom",
        "Invert",
        "EqBypass",
        "EqFreq",
        "EqGain",
        "EqQ",
        "DynBypass",
        "DynThreshold",
        "DynRatio",
        "DynAttack",
        "DynRelease",
        "DynGain",
        "DynSoftKnee",
        "GateBypass",
        "GateThreshold",
        "GateAttack",
        "GateRelease",
        "GateHold",
        "GateDepth",
        "DeEsserThreshold",
        "DeEsserFreq",
        "DeEsserRatio",
        "DeEsserEnabled",
        "FxReverb",
        "FxDelay",
        "FxChorus",
        "FxRoom",
        "FxReverbMute",
        "FxDelayMute",
        "FxChorusMute",
        "FxRoomMute",
        "MuteGroup",
    };
    return names[int(param)];
}

// Gives the tail of a strip's text, with its own leading space, or nothing when the update carries
// no notice. That way strip() can append it without asking first.
QString noticeText(const MixerStripUpdate& u)
{
    // There is no default branch, so a compiler that warns about unhandled enum values can point
    // here when a Notice is added.
    switch (u.notice) {
    case Notice::None:
        return {};
    case Notice::EqParam:
        // Both texts go into one arg() call, which fills the places in a single pass; a percent
        // sign in the parameter would not be taken for a place to fill.
        return QStringLiteral(" eq(%1,%2)").arg(u.noticeParam, u.noticeValue);
    case Notice::DynParam:
        return QStringLiteral(" dyn(%1,%2)").arg(u.noticeParam, u.noticeValue);
    case Notice::GateParam:
        return QStringLiteral(" gate(%1,%2)").arg(u.noticeParam, u.noticeValue);
    // This notice and the two below print no value of their own, since strip() has already written
    // it from integer or text: SETD^i.5.vca^3 gives "i5 None int=3 vca".
    case Notice::StereoIndex:
        return QStringLiteral(" stereoIndex");
    case Notice::Vca:
        return QStringLiteral(" vca");
    case Notice::Instrument:
        return QStringLiteral(" instrument");
    }
    // Reached only if the notice holds none of the listed values.
    return {};
}

// The quotes make an empty name visible. PRESETLIST^ch^ carries one empty name and gives a pair of
// quotes, whereas an empty list would give nothing.
QString quoted(const QStringList& items)
{
    QStringList parts;
    for (const QString& item : items) {
        parts.append(QLatin1Char('"') + item + QLatin1Char('"'));
    }
    return parts.join(QLatin1Char(' '));
}

// Writes every report as one short text, so a table can say what a line must do.
class RecordingSink : public IMixerReplySink
{
public:
    // Kept in the order of the calls, which the table checks along with their content.
    QStringList events;

    void meterFrame(const QByteArray& base64) override { add("meter " + base64); }
    void presetNameList(const QString& kind, const QStringList& names) override
    {
        add(QStringLiteral("list %1 %2").arg(kind, quoted(names)));
    }
    void presetData(PresetData kind, const QString& name, const QString& json, bool factory) override
    {
        // Indexed by the PresetData value, so the order must follow that enum.
        static const char* const kinds[] = {"ch", "eq", "dyn", "gate", "fx"};
        // All four texts are filled in by one arg() call, so a percent sign inside a preset's name
        // or JSON stays as it is.
        add(QStringLiteral("preset %1 %2 %3 %4")
                .arg(QLatin1String(kinds[int(kind)]), name, json, factory ? "factory" : "user"));
    }
    void presetReadAnswered() override { add(QStringLiteral("answered")); }
    // The first field is the command word itself, so PLIST_TRACKS^x^t1 is written as "tracks
    // PLIST_TRACKS|x|t1".
    void tracks(const QStringList& fields) override { add("tracks " + fields.join('|')); }
    void playLists(const QStringList& fields) override { add("playlists " + fields.join('|')); }
    void updatePlayList() override { add(QStringLiteral("update playlist")); }
    void usbMounted(const QByteArray& line) override { add("mounted " + line); }
    void usbUnmounted(const QByteArray& line) override { add("unmounted " + line); }
    void usbMounts(const QByteArray& line) override { add("mounts " + line); }
    void ioNexaDevice(int channel, const QString& deviceId) override
    {
        add(QStringLiteral("device %1 %2").arg(channel).arg(deviceId));
    }
    void varCommand(const QByteArray& line) override { add("var " + line); }
    // The origin is left out of the texts here; OriginSink below looks after it.
    void playerCommand(const QByteArray& line, MixerLineOrigin) override { add("player " + line); }
    void strip(const MixerStripUpdate& u) override
    {
        // The line input is written without its index, so l.0 and l.1 both read "l" in the table.
        QString text = u.strip == MixerStripUpdate::Strip::LineIn ? QStringLiteral("l")
                                                                  : QStringLiteral("i%1").arg(u.index);
        text += QLatin1Char(' ') + QLatin1String(paramName(u.param));
        // Fields that hold zero, false or an empty text are left out to keep the rows short. "i0
        // Mute" therefore means a mute that is off, and the first band or aux, slot 0, shows no
        // slot. The order is slot, real, on, integer, text and then the notice.
        if (u.slot != 0) {
            text += QStringLiteral(" slot=%1").arg(u.slot);
        }
        if (u.real != 0.0) {
            // The default format gives at most six significant digits, so a row's value should not
            // need more; 0.30424 fits.
            text += QStringLiteral(" %1").arg(u.real);
        }
        if (u.on) {
            text += QStringLiteral(" on");
        }
        if (u.integer != 0) {
            text += QStringLiteral(" int=%1").arg(u.integer);
        }
        if (!u.text.isEmpty()) {
            text += QStringLiteral(" '%1'").arg(u.text);
        }
        add(text + noticeText(u));
    }
    void masterGain(double gain, MixerLineOrigin) override
    {
        add(QStringLiteral("master gain %1").arg(gain));
    }
    void masterMuteAll(quint64 mask, MixerLineOrigin) override
    {
        add(QStringLiteral("master muteAll %1").arg(mask));
    }
    void fxChannelParams(int fxChannel, const QByteArray& line, MixerLineOrigin) override
    {
        // The raw line is appended after arg() has run, so nothing in it can be taken for a place
        // to fill. This report is expected first for an effects line, ahead of fxModel and
        // fxParam.
        add(QStringLiteral("fxChannel %1 ").arg(fxChannel) + QString::fromUtf8(line));
    }
    void fxModel(int modelType, int index, MixerLineOrigin) override
    {
        add(QStringLiteral("fxModel %1 %2").arg(modelType).arg(index));
    }
    void fxParam(const QString& paramName, int index, double value, MixerLineOrigin) override
    {
        add(QStringLiteral("fxParam %1 %2 %3").arg(paramName).arg(index).arg(value));
    }
    void auxChannel(int aux, const QString& param, const QString& value, MixerLineOrigin) override
    {
        add(QStringLiteral("aux %1 %2 %3").arg(aux).arg(param, value));
    }
    void firmwareWarning(const QString& version) override { add("firmware " + version); }

private:
    void add(const QString& event) { events.append(event); }
    // Takes the events built from raw line bytes and reads them as UTF-8; the overload above takes
    // those built as QString.
    void add(const QByteArray& event) { events.append(QString::fromUtf8(event)); }
};

struct Case
{
    // A QByteArray rather than a plain C string, because one row has a zero byte inside the name
    // and its length must survive up to the parser.
    QByteArray line;
    // An empty text means that the line must cause no report at all.
    const char* expected; // the reports, joined by "; "
};

// Uses a fresh sink for each line, so nothing carries over from one row to the next.
QString parse(const QByteArray& line)
{
    RecordingSink sink;
    MixerReplyParser::parse(line, sink);
    return sink.events.join(QStringLiteral("; "));
}

} // namespace

// Runs the table row by row. Because the whole joined text is compared, a report too many, one
// missing or two in the wrong order fails the row just as a wrong value does.
TEST(MixerReplyParserTest, EveryLineDoesWhatItsCommandAndPathSay)
{
    // Take SETD^i.1.eq.b3.freq^0.5: strip i1, the third band as slot 2, the value 0.5, then the
    // notice with path and value text, giving "i1 EqFreq slot=2 0.5 eq(.eq.b3.freq,0.5)". "None"
    // as the parameter means that no strip value is set, though a notice may still follow. One
    // line can cause several reports: f.2.fxtype^1 gives the raw line, the model 1 for effect 2,
    // and the parameter, while f.7.par1 gives the raw line only.
    const Case cases[] = {
        // Strip values: the command word is not examined; integers do not read "1.0".
        {"SETD^i.0.mute^1", "i0 Mute on"},
        {"SETD^i.0.mute^1.0", "i0 Mute"},
        {"SETD^i.0.mute^2", "i0 Mute"},
        {"SETD^i.0.solo^2", "i0 Solo on"},
        {"SETD^i.0.solo^0.5", "i0 Solo"},
        // A value that is no number is ignored, not read as 0.
        {"SETD^i.0.pan^abc", "i0 None"},
        {"SETD^i.0.mute^on", "i0 None"},
        {"SETD^i.0.pan^nan", "i0 None"},
        {"SETD^i.0.mix^-inf", "i0 None"},
        // Gate hold and depth are levels like the other gate values.
        {"SETD^i.1.gate.hold^0.30424", "i1 GateHold 0.30424 gate(.gate.hold,0.30424)"},
        {"SETD^i.1.gate.depth^0.5", "i1 GateDepth 0.5 gate(.gate.depth,0.5)"},
        {"SETS^i.2.name^Kick", "i2 UserName 'Kick'"},
        {"SETD^i.2.name^Kick", "i2 UserName 'Kick'"},
        {QByteArrayLiteral("SETS^i.2.name^Ki\0ck"), "i2 UserName 'Ki'"},
        {"SETD^hw.2.gain^0.4", "i2 InputGain 0.4"},
        {"SETD^i.2.gain^0.4", "i2 InputGain 0.4"},
        {"SETD^l.1.mix^0.7", "l Gain 0.7"},
        {"SETD^l.0.phantom^1", "l Phantom on"},
        {"SETD^i.5.hiz^1", "i5 HiZ on"},
        {"SETD^i.5.invert^1", "i5 Invert on"},
        {"SETD^i.5.mgmask^6", "i5 MuteGroup int=6"},
        {"SETD^i.4.aux.2.value^0.8", "i4 AuxSendGain slot=2 0.8"},
        {"SETD^i.4.aux.2.mute^1", "i4 AuxSendMute slot=2 on"},
        {"SETD^i.4.aux.2.post^1", "i4 AuxSendPrePost slot=2 on"},
        {"SETD^i.4.aux.2.level^1", ""},
        {"SETD^i.4.fx.0.value^0.3", "i4 FxReverb 0.3"},
        {"SETD^i.4.fx.3.mute^1", "i4 FxRoomMute on"},
        {"SETD^i.4.fx.4.value^1", ""},
        // Equaliser, dynamics, gate, de-esser: setter and notice as listed.
        {"SETD^i.1.eq.b3.freq^0.5", "i1 EqFreq slot=2 0.5 eq(.eq.b3.freq,0.5)"},
        {"SETD^i.1.eq.lpf.q^0.2", "i1 EqQ slot=5 0.2 eq(.eq.lpf.q,0.2)"},
        {"SETD^i.1.eq.b1.width^0.2", "i1 None eq(.eq.b1.width,0.2)"},
        {"SETD^i.1.eq.b3^0.5", ""},
        {"SETD^i.1.eq.b3.freq.x^0.5", ""},
        {"SETD^i.1.eq.bypass^1", "i1 EqBypass on eq(.eq.bypass,1)"},
        {"SETD^i.1.eq.prname^x", "i1 None eq(.eq.prname,x)"},
        {"SETD^i.1.eq.other^x", ""},
        {"SETD^i.1.dyn.prname^x", ""},
        {"SETD^i.1.dyn.outgain^0.3", "i1 DynGain 0.3 dyn(.dyn.outgain,0.3)"},
        {"SETD^i.1.dyn.gate^0.3", "i1 None dyn(.dyn.gate,0.3)"},
        {"SETD^i.1.gate.thresh^0.6", "i1 GateThreshold 0.6 gate(.gate.thresh,0.6)"},
        {"SETD^i.1.gate.prmod^1", ""},
        {"SETD^i.1.deesser.enabled^1", "i1 DeEsserEnabled on eq(.deesser.enabled,1)"},
        {"SETD^i.1.deesser.enabled^5", "i1 DeEsserEnabled eq(.deesser.enabled,5)"},
        {"SETD^i.1.deesser.mode^2", "i1 None eq(.deesser.mode,2)"},
        // Notices that carry the strip's channel index.
        {"SETD^i.5.stereoIndex^1", "i5 None int=1 stereoIndex"},
        {"SETD^i.5.vca^3", "i5 None int=3 vca"},
        {"SETS^i.5.instrument^Kick", "i5 None 'Kick' instrument"},
        // Paths without the components an action needs, and unknown keys.
        {"SETD^i.5.f^1", ""},
        {"SETD^i.5^1", ""},
        {"SETD^i^1", ""},
        {"SETD^i.x.mute^1", ""},
        {"SETD^q.1.mute^1", ""},
        // Master, effects, aux, player and variables.
        {"SETD^m.mix^0.9", "master gain 0.9"},
        {"SETD^m.mute^1", ""},
        {"SETD^mgmask^5", "master muteAll 5"},
        {"SETD^f.2.fxtype^1", "fxChannel 2 SETD^f.2.fxtype^1; fxModel 1 2; fxParam fxtype 2 1"},
        {"SETD^f.1.par3^0.25", "fxChannel 1 SETD^f.1.par3^0.25; fxParam par3 1 0.25"},
        {"SETD^f.7.par1^0.5", "fxChannel 7 SETD^f.7.par1^0.5"},
        // An engine, master or mute-group value that is no number is no report of one.
        {"SETD^f.1.par3^wet", "fxChannel 1 SETD^f.1.par3^wet"},
        {"SETD^f.1.fxtype^echo", "fxChannel 1 SETD^f.1.fxtype^echo"},
        {"SETD^m.mix^loud", ""},
        {"SETD^mgmask^all", ""},
        {"SETD^a.1.mute^1", "aux 1 mute 1"},
        {"SETD^a.1.eq.b1.gain^0.5", "aux 1 eq.b1.gain 0.5"},
        {"SETD^a.1^1", ""},
        {"SETD^p.0.play^1", "player SETD^p.0.play^1"},
        {"SETD^var.x^1", "var SETD^var.x^1"},
        // Firmware: builds at or below 6904 (rivoc) or 6445 (others) raise the warning.
        {"SETS^firmware^1.0.6904-rivoc", "firmware 1.0.6904"},
        {"SETS^firmware^1.0.6905-rivoc", ""},
        {"SETS^firmware^1.0.6445-rivoa", "firmware 1.0.6445"},
        {"SETS^firmware^1.0.6446-rivob", ""},
        {"SETS^firmware^0.9.9999-rivoc", "firmware 0.9.9999"},
        {"SETS^firmware^1.0.6904-rivoc^x", ""},
        {"SETS^firmware^1.0-rivoc", ""},
        {"SETS^firmware^1.0.6904", ""},
        // Presets: any READPRESET^ line answers the pending read.
        {"READPRESET^EQCH^u:Mine^{}", "preset eq Mine {} user; answered"},
        {"READPRESET^fxrev^f:Hall^{\"a\":1}", "preset fx Hall {\"a\":1} factory; answered"},
        {"READPRESET^odd^f:Hall^{}", "answered"},
        {"READPRESET^ch", "answered"},
        {"PRESETLIST^fxrev^f:Hall^u:Mine", "list fxrev \"f:Hall\" \"u:Mine\""},
        {"PRESETLIST^ch^", "list ch \"\""},
        // Meters, media, USB and I/O devices.
        {"VU2^AAEC", "meter AAEC"},
        {"RTA^1^2^3", ""},
        {"SNAPSHOTLIST^Default^x^y", ""},
        {"MSG^[IONEXA].3:D123", "device 3 D123"},
        {"MSG^[IONEXA].3", ""},
        {"MSG^$MOUNT^usb1", "mounted MSG^$MOUNT^usb1"},
        {"MSG^$UNMOUNT^usb1", "unmounted MSG^$UNMOUNT^usb1"},
        {"USBMOUNTS^a", "mounts USBMOUNTS^a"},
        {"PLISTS^a^b", "playlists PLISTS|a|b"},
        {"PLIST_TRACKS^x^t1", "tracks PLIST_TRACKS|x|t1"},
        {"UPDATE_PLAYLIST", "update playlist"},
        {"", ""},
        {"garbage", ""},
    };
    for (const Case& c : cases) {
        // EXPECT lets the remaining rows run after a failure, and the line is printed to tell
        // which row it was.
        EXPECT_EQ(parse(c.line), QString::fromUtf8(c.expected)) << c.line.constData();
    }
}

namespace {

// Writes whose line each value report came from, with the strip's path.
class OriginSink : public IgnoringReplySink
{
public:
    // One entry for each call, in order, ending in the origin.
    QStringList calls;

    void playerCommand(const QByteArray&, MixerLineOrigin origin) override { add("player", origin); }
    // Writes the path too, which shows that it reaches the sink without command word and value:
    // "strip i.3.eq.b1.gain".
    void strip(const MixerStripUpdate& u) override { add("strip " + QString::fromUtf8(u.path), u.origin); }
    void masterGain(double, MixerLineOrigin origin) override { add("master", origin); }
    void masterMuteAll(quint64, MixerLineOrigin origin) override { add("muteAll", origin); }
    void fxChannelParams(int, const QByteArray&, MixerLineOrigin origin) override
    {
        add("fxChannel", origin);
    }
    void fxModel(int, int, MixerLineOrigin origin) override { add("fxModel", origin); }
    void fxParam(const QString&, int, double, MixerLineOrigin origin) override { add("fxParam", origin); }
    void auxChannel(int, const QString&, const QString&, MixerLineOrigin origin) override
    {
        add("aux", origin);
    }

private:
    void add(const QString& what, MixerLineOrigin origin)
    {
        // The suffixes must match those the test below builds into its expected list.
        calls.append(what +
                     (origin == MixerLineOrigin::Echo ? QStringLiteral(" echo") : QStringLiteral(" report")));
    }
};

} // namespace

// Every value a line carries tells whose line it was; a line is the mixer's unless said otherwise.
TEST(MixerReplyParserTest, EveryValueCarriesWhoseLineItWas)
{
    // Covers each kind of call that OriginSink writes down. The fxtype and par1 lines are both
    // needed, since only fxtype leads to fxModel.
    const QByteArray lines[] = {"SETD^i.3.eq.b1.gain^0.5", "SETD^m.mix^0.7",    "SETD^mgmask^5",
                                "SETD^f.1.fxtype^0",       "SETD^f.1.par1^0.2", "SETD^a.2.mix^0.4",
                                "SETD^p.0.mix^0.3"};
    // Seven lines give ten calls: fxtype causes three, fxChannel, fxModel and fxParam, par1 causes
    // two, and the others one each.
    const QStringList expected = {"strip i.3.eq.b1.gain",
                                  "master",
                                  "muteAll",
                                  "fxChannel",
                                  "fxModel",
                                  "fxParam",
                                  "fxChannel",
                                  "fxParam",
                                  "aux",
                                  "player"};
    // Both origins are run over the same lines, so a parser that always passed on one fixed origin
    // would fail in one of the rounds.
    for (const MixerLineOrigin origin : {MixerLineOrigin::Echo, MixerLineOrigin::Report}) {
        OriginSink sink;
        for (const QByteArray& line : lines) {
            MixerReplyParser::parse(line, sink, origin);
        }
        const QString whose =
            origin == MixerLineOrigin::Echo ? QStringLiteral(" echo") : QStringLiteral(" report");
        QStringList told;
        for (const QString& call : expected) {
            told.append(call + whose);
        }
        // Compares the whole lists, so an extra call or a changed order fails too.
        EXPECT_EQ(sink.calls, told);
    }
    OriginSink sink;
    // No origin is given here, so the default of parse decides, and it must be Report.
    MixerReplyParser::parse("SETD^l.1.mix^0.2", sink);
    EXPECT_EQ(sink.calls, QStringList{"strip l.1.mix report"});
}
