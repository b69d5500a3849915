/*
 * Checks the way from a mixer's text line to the model. The first two tests parse lines into a
 * small sink that hands strip updates straight to MixerReplyDispatcher::applyStrip, so the result
 * can be read from the strips and the MixerConnect signals once parse returns. The last test puts
 * a whole dispatcher behind the parser, with a session of its own, and delivers posted events
 * before it counts signals. There a line of ours is handed over before the report is parsed,
 * because that order is what the test is about.
 */
#include "Model/mixer/MixerReplyDispatcher.h"
#include "IgnoringReplySink.h"
#include "MixerLink/LinesOnTheirWay.h"
#include "MixerLink/MixerConnect.h"
#include "MixerLink/MixerReplyParser.h"
#include "Model/mixer/IReportedSession.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <functional>

using namespace Nestra;

namespace {

// Applies the strip values of parsed lines at once, on this thread.
class ApplyingSink : public IgnoringReplySink
{
public:
    ApplyingSink(MixerModel& model)
        : m_model(model)
    {}
    // Runs inside MixerReplyParser::parse, so a test can read the model straight afterwards with
    // no event to deliver first.
    void strip(const MixerStripUpdate& update) override
    {
        MixerReplyDispatcher::applyStrip(m_model, *m_model.mixerConnect(), update);
    }

private:
    // Held by reference, so the model must outlive the sink; the tests declare it first.
    MixerModel& m_model;
};

// A session whose reports are taken, the first one.
struct TakingSession : IReportedSession
{
    // The last test hands its own line over under this same number, which ties that line to the
    // session the dispatcher is given.
    quint64 number() const override { return 1; }
    // With reports taken in general, a report that has no effect in the last test was held back by
    // the line of ours, not by the session.
    bool takesReports() const override { return true; }
    bool askValuesAgain() override { return false; }
    void tookValue(const QByteArray&, const QByteArray&, MixerLineOrigin) override {}
    void reportedUntaken(const QByteArray&, const QByteArray&, const std::function<void()>&) override {}
};

} // namespace

// Reads each strip value back through its getter after it came in as a line. The model is new for
// each case, so a value stored by the wrong setter leaves the getter at its starting value and the
// case fails.
TEST(MixerReplyDispatcherTest, EachStripValueReachesItsOwnSetter)
{
    using Read = std::function<double(const MixerChModel&)>;
    // Band names turn into numbers here: eq.b2 is read at 1, eq.b4 at 3 and eq.hpf at 4, while
    // aux.3 keeps its 3. A new row needs a value that an untouched strip does not hold, or the
    // check on strip 6 fails.
    const struct
    {
        const char* path;
        const char* value;
        // Gives a double whatever the getter's type, so switches, masks and levels share one
        // comparison.
        Read read;
    } cases[] = {
        {"name", "Kick",
         [](const MixerChModel& s) { return s.userName() == QLatin1String("Kick") ? 1.0 : 0.0; }},
        {"mix", "0.11", [](const MixerChModel& s) { return s.gain(); }},
        {"mute", "1", [](const MixerChModel& s) { return double(s.mute()); }},
        {"solo", "1", [](const MixerChModel& s) { return double(s.solo()); }},
        {"gain", "0.12", [](const MixerChModel& s) { return s.inputGain(); }},
        {"pan", "0.13", [](const MixerChModel& s) { return s.pan(); }},
        {"hiz", "1", [](const MixerChModel& s) { return double(s.hiZ()); }},
        {"phantom", "1", [](const MixerChModel& s) { return double(s.phantom()); }},
        {"invert", "1", [](const MixerChModel& s) { return double(s.invert()); }},
        {"mgmask", "9", [](const MixerChModel& s) { return double(s.muteGroupVal()); }},
        {"aux.3.value", "0.14", [](const MixerChModel& s) { return s.auxSendGain(3); }},
        {"aux.3.mute", "1", [](const MixerChModel& s) { return double(s.auxSendMute(3)); }},
        {"aux.3.post", "1", [](const MixerChModel& s) { return double(s.auxSendPrePost(3)); }},
        {"eq.bypass", "1", [](const MixerChModel& s) { return double(s.eqBypass()); }},
        {"eq.b2.freq", "0.15", [](const MixerChModel& s) { return s.eqFreq(1); }},
        {"eq.hpf.gain", "0.16", [](const MixerChModel& s) { return s.eqGain(4); }},
        {"eq.b4.q", "0.17", [](const MixerChModel& s) { return s.eqQ(3); }},
        {"dyn.bypass", "1", [](const MixerChModel& s) { return double(s.dynBypass()); }},
        {"dyn.threshold", "0.18", [](const MixerChModel& s) { return s.dynThreshold(); }},
        {"dyn.ratio", "0.19", [](const MixerChModel& s) { return s.dynRatio(); }},
        {"dyn.attack", "0.21", [](const MixerChModel& s) { return s.dynAttack(); }},
        {"dyn.release", "0.22", [](const MixerChModel& s) { return s.dynRelease(); }},
        {"dyn.outgain", "0.23", [](const MixerChModel& s) { return s.dynGain(); }},
        {"dyn.softknee", "1", [](const MixerChModel& s) { return double(s.dynSoftKnee()); }},
        {"gate.bypass", "1", [](const MixerChModel& s) { return double(s.gateBypass()); }},
        {"gate.thresh", "0.24", [](const MixerChModel& s) { return s.gateThreshold(); }},
        {"gate.attack", "0.25", [](const MixerChModel& s) { return s.gateAttack(); }},
        {"gate.release", "0.26", [](const MixerChModel& s) { return s.gateRelease(); }},
        {"gate.hold", "0.27", [](const MixerChModel& s) { return s.gateHold(); }},
        {"gate.depth", "0.28", [](const MixerChModel& s) { return s.gateDepth(); }},
        {"deesser.threshold", "0.29", [](const MixerChModel& s) { return s.dsThreshold(); }},
        {"deesser.freq", "0.31", [](const MixerChModel& s) { return s.dsFreq(); }},
        {"deesser.ratio", "0.32", [](const MixerChModel& s) { return s.dsRatio(); }},
        {"deesser.enabled", "1", [](const MixerChModel& s) { return double(s.dsEnabled()); }},
        {"fx.0.value", "0.33", [](const MixerChModel& s) { return s.fxReverb(); }},
        {"fx.1.value", "0.34", [](const MixerChModel& s) { return s.fxDelay(); }},
        {"fx.2.value", "0.35", [](const MixerChModel& s) { return s.fxChorus(); }},
        {"fx.3.value", "0.36", [](const MixerChModel& s) { return s.fxRoom(); }},
        {"fx.0.mute", "1", [](const MixerChModel& s) { return double(s.fxReverbMute()); }},
        {"fx.1.mute", "1", [](const MixerChModel& s) { return double(s.fxDelayMute()); }},
        {"fx.2.mute", "1", [](const MixerChModel& s) { return double(s.fxChorusMute()); }},
        {"fx.3.mute", "1", [](const MixerChModel& s) { return double(s.fxRoomMute()); }},
    };
    for (const auto& c : cases) {
        // Each case on a fresh input strip, and the line-in strip through "l".
        MixerModel model;
        model.setRivoModelString(QStringLiteral("rivob")); // a mixer with aux buses
        ApplyingSink sink(model);
        // The pieces join to a line such as SETD^i.7.eq.b2.freq^0.15, after which eqFreq(1) of
        // channel 7 must read 0.15.
        MixerReplyParser::parse(QByteArray("SETD^i.7.") + c.path + '^' + c.value, sink);
        MixerReplyParser::parse(QByteArray("SETD^l.0.") + c.path + '^' + c.value, sink);
        // Switches read back as 1, texts as 1 when they arrived.
        const double expected = c.path == QByteArray("name") ? 1.0 : QByteArray(c.value).toDouble();
        EXPECT_DOUBLE_EQ(c.read(*model.getChModel(7)), expected) << c.path;
        // The line input's pan is its balance over both sides, never a side's reported pan.
        const bool balance = c.path == QByteArray("pan");
        // In the pan row 0.13 is sent but 0.5 expected here; the other rows expect the value sent,
        // as on the input strip.
        EXPECT_DOUBLE_EQ(c.read(*model.getLineInChannel()), balance ? 0.5 : expected) << c.path;
        // Strip 6 was sent nothing, so this shows that the value did not spill over and that the
        // match above is no mere default.
        EXPECT_NE(c.read(*model.getChModel(6)), expected) << c.path;
    }
}

TEST(MixerReplyDispatcherTest, NoticesCarryTheStripsChannelIndexAndMissingStripsAreSkipped)
{
    MixerModel model;
    MixerConnect& engine = *model.mixerConnect();
    ApplyingSink sink(model);
    // A spy records only what is emitted after it is made, so both are set up before the first
    // parse.
    QSignalSpy eq(&engine, &MixerConnect::eqParamChanged);
    QSignalSpy instrument(&engine, &MixerConnect::setInstrumentTextFromDevice);

    MixerReplyParser::parse("SETD^i.4.eq.b1.gain^0.5", sink);
    // The de-esser's values are announced through eqParamChanged too, which makes this the second
    // entry of that spy.
    MixerReplyParser::parse("SETD^l.1.deesser.freq^0.2", sink);
    MixerReplyParser::parse("SETS^i.6.instrument^Kick", sink);
    // There is no strip 99, so this line must not bring a third eqParamChanged.
    MixerReplyParser::parse("SETD^i.99.eq.b1.gain^0.5", sink);
    MixerReplyParser::parse("SETD^i.-1.mute^1", sink);

    // ASSERT ends the test when the count is off, because at(0) and at(1) below need both entries.
    ASSERT_EQ(eq.count(), 2);
    // Compares the first three arguments: the channel, the path behind the strip with its leading
    // dot, and the value as text.
    EXPECT_EQ(eq.at(0).mid(0, 3), (QVariantList{4, QStringLiteral(".eq.b1.gain"), QStringLiteral("0.5")}));
    EXPECT_EQ(eq.at(1).at(0).toInt(), model.getLineInChannel()->channelIndex());
    EXPECT_EQ(instrument.at(0), (QVariantList{6, QStringLiteral("Kick")}));
}

TEST(MixerReplyDispatcherTest, AnAuxMastersReportMeetsTheLineOfOursForItsWholePath)
{
    // A report of the aux master the mixer made before it read our line for the same control is
    // overtaken by ours; a line of ours for another of the strip's controls leaves it the mixer's.
    const struct
    {
        // The path alone, without command word or value.
        const char* ours;
        const char* reported;
        bool taken;
    } cases[] = {
        {"a.1.mix", "a.1.mix^0.4", false},
        {"a.1.mute", "a.1.mute^1", false},
        {"a.1.eq.b1.gain", "a.1.eq.b1.gain^0.4", false},
        {"a.1.eq.bypass", "a.1.eq.bypass^1", false},
        {"a.1.dyn.threshold", "a.1.dyn.threshold^0.3", false},
        {"a.1.eq.b2.gain", "a.1.eq.b1.gain^0.4", true},
        {"a.1.eq.b1.freq", "a.1.eq.b1.gain^0.4", true},
        {"a.1.dyn.ratio", "a.1.dyn.threshold^0.3", true},
        {"a.2.mix", "a.1.mix^0.4", true},
    };
    for (const auto& c : cases) {
        MixerModel model;
        MixerConnect& engine = *model.mixerConnect();
        TakingSession session;
        MixerReplyDispatcher dispatcher(engine, model, session);
        QSignalSpy applied(&engine, &MixerConnect::auxChannelCommands);
        // Our line must be on its way before the report is parsed. With a.1.mix handed over, the
        // report a.1.mix^0.4 brings no signal; with a.2.mix handed over, the same report brings
        // one.
        engine.linesOnTheirWay().handed(c.ours, session.number());
        MixerReplyParser::parse(QByteArray("SETD^") + c.reported, dispatcher);
        // No event loop runs here, so events posted to this thread are delivered by hand;
        // otherwise a report passed on that way would be counted as not taken.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(applied.count(), c.taken ? 1 : 0) << c.ours << " / " << c.reported;
    }
}
