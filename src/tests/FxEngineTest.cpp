/*
 * Drives the mixer's effect engines from both sides: values written through their setters, and
 * reports coming in from the mixer. The linked tests talk to a fake mixer and wait on its replies,
 * so they check order on the wire and what an echo does. The offline tests call the model directly
 * or feed it lines, then read the queued commands. In both, a command line names the slot and a
 * numbered parameter, and the engine class in that slot decides what the number means. Commands
 * queued by the set-up are taken away before the step under test, so that a later comparison sees
 * just that step.
 */
#include "MixerTestFixtures.h"
#include "Model/mixer/ChorusFxModel.h"
#include "Model/mixer/DelayFxModel.h"
#include "Model/mixer/FXChannel.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/ReverbFxModel.h"
#include "Model/mixer/RoomFxModel.h"
#include "Model/mixer/presets/PresetFx.h"

#include <QMetaMethod>
#include <QPointer>

#include <functional>

using namespace Nestra;
using OmbrelTest::waitFor;

namespace {

// An engine the mixer reported for a slot, of the class its kind names.
template <typename Engine>
Engine* engineOf(MixerModel& model, int slot)
{
    // qobject_cast gives null for an empty slot and for an engine of another class alike. The
    // tests lean on this twice: as the condition to wait on until the right engine has appeared,
    // and as the check that a slot holds the class expected.
    return qobject_cast<Engine*>(model.fxModel(slot));
}

// The signature QSignalSpy takes for the engine's signal of that name.
QByteArray signalNamed(const QObject& engine, const char* name)
{
    // Signals are looked up by bare name, so the table of cases can name them as text. The loop
    // covers inherited methods too and stops at the first match. The number put in front is the
    // prefix the SIGNAL() macro adds, which QSignalSpy needs in its text form. An unknown name
    // gives an empty array, and the spy made from that is invalid.
    const QMetaObject* meta = engine.metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == name) {
            return QByteArray::number(QSIGNAL_CODE) + method.methodSignature();
        }
    }
    return QByteArray();
}

} // namespace

// ---- Against the fake mixer ---------------------------------------------------------------

class FxEngineLinkTest : public LinkedMixerTest
{};

TEST_F(FxEngineLinkTest, EachEngineSendsUnderItsOwnSlotAndItsEchoChangesNothing)
{
    // A chorus and a room engine away from slots 2 and 3 still name their own slot.
    fake.send("SETD^f.0.fxtype^2\nSETD^f.1.fxtype^0\nSETD^f.2.fxtype^3\nSETD^f.3.fxtype^1\n");
    // Slot 3 is the last line of the batch, so once its engine exists the three reports before it
    // have been handled as well.
    ASSERT_TRUE(waitFor([&] { return engineOf<DelayFxModel>(*model, 3) != nullptr; }));
    auto* chorus = engineOf<ChorusFxModel>(*model, 0);
    auto* reverb = engineOf<ReverbFxModel>(*model, 1);
    auto* room = engineOf<RoomFxModel>(*model, 2);
    auto* delay = engineOf<DelayFxModel>(*model, 3);
    ASSERT_TRUE(chorus && reverb && room && delay);
    EXPECT_EQ(reverb->name(), QStringLiteral("Reverb"));

    // The spies start before the setters. A setter's own announcement is the first count, and an
    // echo wrongly taken for a change would be the second.
    QSignalSpy reverbTime(reverb, &ReverbFxModel::reverbTimeChanged);
    QSignalSpy delayLength(delay, &DelayFxModel::delayLengthChanged);
    QSignalSpy reported(model->mixerLink(), &IMixerLink::updateFxParam);
    reverb->setReverbTime(0.3);
    chorus->setChorusDetune(0.5);
    room->setRoomHPF(0.25);
    // Seven decimals on purpose: the line carries 0.123457, which differs from the stored
    // 0.1234567. An echo that overwrote the value would show.
    delay->setDelayLength(0.1234567);
    delay->setDelayBPM(120);
    // The tempo is sent last, so its arrival means the four lines before it are there too.
    ASSERT_TRUE(waitFor([&] { return fake.received("SETD^f.3.bpm^120"); }));
    // Cutting the list at the first reverb line drops whatever was sent earlier. The rest must
    // follow the order of the calls. Reverb and room write ten decimals, while chorus and delay
    // write up to six significant figures, as in 0.5 and 0.123457.
    EXPECT_EQ(
        fake.commands().mid(fake.commands().indexOf("SETD^f.1.par1^0.3000000000")),
        (QList<QByteArray>{"SETD^f.1.par1^0.3000000000", "SETD^f.0.par1^0.5", "SETD^f.2.par5^0.2500000000",
                           "SETD^f.3.par1^0.123457", "SETD^f.3.bpm^120"}));

    // The echoes come back as the mixer's reports and confirm what was sent: the delay keeps the
    // number it was given, whole, though the line carried six figures of it.
    ASSERT_TRUE(waitFor([&] { return reported.size() >= 5; }));
    // Lets work queued by the last report run before the counts are read; otherwise a late second
    // announcement could slip past.
    QCoreApplication::processEvents();
    // Compared exactly, since a tolerance could hide the rounded 0.123457 taking the place of the
    // value given.
    EXPECT_EQ(delay->delayLength(), 0.1234567);
    EXPECT_EQ(delayLength.size(), 1);
    EXPECT_EQ(reverbTime.size(), 1);
    EXPECT_DOUBLE_EQ(reverb->reverbTime(), 0.3);
    EXPECT_DOUBLE_EQ(chorus->chorusDetune(), 0.5);
    EXPECT_DOUBLE_EQ(room->roomHPF(), 0.25);
}

TEST_F(FxEngineLinkTest, AReportedTempoIsCutToWholeBeatsAndNotSentBack)
{
    fake.send("SETD^f.1.fxtype^1\n");
    ASSERT_TRUE(waitFor([&] { return engineOf<DelayFxModel>(*model, 1) != nullptr; }));
    auto* delay = engineOf<DelayFxModel>(*model, 1);
    QSignalSpy bpm(delay, &DelayFxModel::delayBPMChanged);
    fake.send("SETD^f.1.bpm^99.9\nSETD^f.1.par2^0.7\n");
    // par2 follows bpm in the same batch, so when the division reads 0.7 the tempo report has
    // already been dealt with.
    ASSERT_TRUE(waitFor([&] { return delay->delayDiv() == 0.7; }));
    // The fraction is dropped, not rounded: 99.9 becomes 99, where rounding would give 100.
    EXPECT_EQ(delay->delayBPM(), 99);
    EXPECT_EQ(bpm.size(), 1);
    // A marker after the reports: everything sent before it has reached the fake.
    model->appendCommand("MARK");
    ASSERT_TRUE(waitFor([&] { return fake.received("MARK"); }));
    // The cut makes the engine's 99 differ from the mixer's 99.9, which is where a correction
    // might be sent back. No effect line at all may appear here.
    for (const QByteArray& line : fake.commands()) {
        EXPECT_FALSE(line.startsWith("SETD^f.")) << line.constData();
    }
}

// ---- The engines' setters -----------------------------------------------------------------

class FxEngineTest : public OfflineMixerTest
{};

TEST_F(FxEngineTest, SettersCompareSendAndAnnounceByTheirKindsRules)
{
    // The arguments are kind, then slot. The slots chosen here are the numbers in the expected
    // lines below: chorus f.0, reverb f.1, delay f.2 and room f.3.
    model->onUpdateFxModel(FXChannel::FXReverb, 1);
    model->onUpdateFxModel(FXChannel::FXDelay, 2);
    model->onUpdateFxModel(FXChannel::FXChorus, 0);
    model->onUpdateFxModel(FXChannel::FXRoom, 3);
    auto* reverb = engineOf<ReverbFxModel>(*model, 1);
    auto* delay = engineOf<DelayFxModel>(*model, 2);
    auto* chorus = engineOf<ChorusFxModel>(*model, 0);
    auto* room = engineOf<RoomFxModel>(*model, 3);
    ASSERT_TRUE(reverb && delay && chorus && room);
    // Empties the queue of anything left by making the engines.
    takeCommands();

    // One row is two writes to one property. The first sets a known start, and the second is the
    // one judged by what it sends, stores and announces.
    struct Case
    {
        const char* what;
        QObject* engine;
        const char* signal;                    // the change signal's name
        std::function<void(double, bool)> set; // value, fromDevice
        std::function<double()> get;
        double start; // set first, from the screens
        double next;  // then this, from the screens or the mixer
        bool fromDevice;
        QList<QByteArray> sent; // by the second call
        double stored;          // after the second call
        int announced;          // by the second call
    };
    // The kinds differ in what counts as a change. A step from 0.5 to 0.500001 is sent and
    // announced by the delay but swallowed by the chorus, which keeps 0.5. A reverb value equal to
    // the old one does nothing. A value flagged as coming from the device is stored and announced
    // but not sent. The chorus row with 0.00001 also fixes the number format: it goes out as
    // 1e-05.
    const Case cases[] = {
        {"reverb time",
         reverb,
         "reverbTimeChanged",
         [&](double v, bool d) { reverb->setReverbTime(v, d); },
         [&] { return reverb->reverbTime(); },
         0.3,
         0.4,
         false,
         {"SETD^f.1.par1^0.4000000000"},
         0.4,
         1},
        {"reverb equal",
         reverb,
         "reverbHPFChanged",
         [&](double v, bool d) { reverb->setReverbHPF(v, d); },
         [&] { return reverb->reverbHPF(); },
         0.3,
         0.3,
         false,
         {},
         0.3,
         0},
        {"reverb from mixer",
         reverb,
         "reverbBassChanged",
         [&](double v, bool d) { reverb->setReverbBass(v, d); },
         [&] { return reverb->reverbBass(); },
         0.3,
         0.6,
         true,
         {},
         0.6,
         1},
        {"delay",
         delay,
         "delayLPFChanged",
         [&](double v, bool d) { delay->setDelayLPF(v, d); },
         [&] { return delay->delayLPF(); },
         0.2,
         0.3,
         false,
         {"SETD^f.2.par4^0.3"},
         0.3,
         1},
        {"delay tiny step",
         delay,
         "delayDivChanged",
         [&](double v, bool d) { delay->setDelayDiv(v, d); },
         [&] { return delay->delayDiv(); },
         0.5,
         0.500001,
         false,
         {"SETD^f.2.par2^0.500001"},
         0.500001,
         1},
        {"chorus within tolerance",
         chorus,
         "chorusDetuneChanged",
         [&](double v, bool d) { chorus->setChorusDetune(v, d); },
         [&] { return chorus->chorusDetune(); },
         0.5,
         0.500001,
         false,
         {},
         0.5,
         0},
        {"chorus",
         chorus,
         "chorusLPFChanged",
         [&](double v, bool d) { chorus->setChorusLPF(v, d); },
         [&] { return chorus->chorusLPF(); },
         0.5,
         0.00001,
         false,
         {"SETD^f.0.par3^1e-05"},
         0.00001,
         1},
        {"room",
         room,
         "roomBassChanged",
         [&](double v, bool d) { room->setRoomBass(v, d); },
         [&] { return room->roomBass(); },
         0.1,
         0.2,
         false,
         {"SETD^f.3.par3^0.2000000000"},
         0.2,
         1},
        {"tempo",
         delay,
         "delayBPMChanged",
         [&](double v, bool d) { delay->setDelayBPM(int(v), d); },
         [&] { return double(delay->delayBPM()); },
         120,
         121,
         false,
         {"SETD^f.2.bpm^121"},
         121,
         1},
    };
    for (const Case& c : cases) {
        c.set(c.start, false);
        // The start value may have queued a line of its own, which must not be counted with the
        // second call's.
        takeCommands();
        // Made after the start value is set, so it counts the second call alone.
        QSignalSpy announced(c.engine, signalNamed(*c.engine, c.signal));
        // A misspelt signal name would leave the spy invalid with a count of 0, and the rows that
        // expect silence would then pass for the wrong reason.
        ASSERT_TRUE(announced.isValid()) << c.what;
        c.set(c.next, c.fromDevice);
        EXPECT_EQ(takeCommands(), c.sent) << c.what;
        EXPECT_DOUBLE_EQ(c.get(), c.stored) << c.what;
        EXPECT_EQ(announced.size(), c.announced) << c.what;
    }
}

TEST_F(FxEngineTest, AReplacedEngineGoesOnlyOnceTheEventLoopRunsAndTheNewOneTakesTheCache)
{
    // This report comes before the slot has been given an engine. The value has to be kept for the
    // slot, and the reverb made on the next line picks it up as its HF.
    model->onUpdateFxParam(QStringLiteral("par2"), 0, 0.25);
    model->onUpdateFxModel(FXChannel::FXReverb, 0);
    // QPointer turns null when its object is destroyed, so the test can ask whether the old engine
    // still exists without touching freed memory.
    QPointer<FxModel> first = model->fxModel1();
    ASSERT_FALSE(first.isNull());
    QPointer<Preset> firstPreset = first->presetFx();
    EXPECT_DOUBLE_EQ(qobject_cast<ReverbFxModel*>(first.data())->reverbHF(), 0.25);
    qobject_cast<ReverbFxModel*>(first.data())->setReverbTime(0.9);
    // Reports the same 0.9 for the slot by hand, so that the slot's own record holds it as well as
    // the engine. The room engine made later starts from that record.
    model->onUpdateFxParam(QStringLiteral("par1"), 0, 0.9);

    // The same engine reported again is the one the mixer runs still: it stays.
    QSignalSpy changed(model.get(), &MixerModel::fxModel1Changed);
    model->onUpdateFxModel(FXChannel::FXReverb, 0);
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(model->fxModel1(), first.data());

    // Another engine on the slot: the screens may still read the old one while they hear of the
    // new one.
    model->onUpdateFxModel(FXChannel::FXRoom, 0);
    // The change has been announced, yet the old engine is still alive and its values can be read.
    // Deleting it at once would leave listeners with a dangling pointer during the signal.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(first.isNull());
    EXPECT_DOUBLE_EQ(qobject_cast<ReverbFxModel*>(first.data())->reverbTime(), 0.9);
    // Delivers the pending deferred deletions now, as the test body returns to no event loop that
    // would do it. The engine's preset object goes with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(firstPreset.isNull());

    auto* second = engineOf<RoomFxModel>(*model, 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name(), QStringLiteral("Room"));
    // The record is kept by parameter number, not by meaning: par1 was the reverb's time and is
    // now the room's, and par2 carries the HF across in the same way.
    EXPECT_DOUBLE_EQ(second->roomTime(), 0.9);
    EXPECT_DOUBLE_EQ(second->roomHF(), 0.25);
}

TEST_F(FxEngineTest, KindSlotAndNameFeedThePresetObject)
{
    // Slots count from 0 but the named accessors from 1, so slot 2 is read through fxModel3().
    model->onUpdateFxModel(FXChannel::FXReverb, 2);
    FxModel* engine = model->fxModel3();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->presetFx()->presetKind(), QStringLiteral("fxrev"));
    EXPECT_EQ(engine->presetFx()->fxIndex(), 2);

    // The kind names the preset folder; the preset itself stays the effects state's.
    const QString preset = engine->presetFx()->presetName();
    engine->setType(FXChannel::FXDelay);
    EXPECT_EQ(engine->presetFx()->presetKind(), QStringLiteral("fxdel"));
    EXPECT_EQ(engine->presetFx()->presetName(), preset);
    // A number with no known kind is stored as the type, but the preset folder keeps the last kind
    // it had.
    engine->setType(7);
    EXPECT_EQ(engine->type(), 7);
    EXPECT_EQ(engine->presetFx()->presetKind(), QStringLiteral("fxdel"));

    QSignalSpy index(engine, &FxModel::indexChanged);
    QSignalSpy name(engine, &FxModel::nameChanged);
    // The index is already 2 and is announced all the same, whereas writing the current name stays
    // silent.
    engine->setIndex(2);
    engine->setName(engine->name());
    EXPECT_EQ(index.size(), 1);
    EXPECT_EQ(name.size(), 0);

    // The screens reach the preset objects and parameters by name.
    EXPECT_EQ(engine->property("presetFx").value<PresetFx*>(), engine->presetFx());
    GlobalFXModel* fxReturn = model->getFxChannelByIndex(2);
    EXPECT_EQ(fxReturn->property("fxReturnsPreset").value<PresetFx*>(), fxReturn->fxPreset());
    model->onUpdateFxModel(FXChannel::FXChorus, 0);
    // setProperty returns true only for a declared property that took the value, so a renamed
    // property fails here. The write must also reach the setter, which the queued line shows.
    ASSERT_TRUE(model->fxModel1()->setProperty("chorusLPF", 0.4));
    EXPECT_EQ(takeCommands().last(), QByteArray("SETD^f.0.par3^0.4"));

    // The registration's form drives nothing.
    FxModel bare;
    // A default-made engine has no preset object, so setType() and setIndex() must cope with null
    // there.
    EXPECT_EQ(bare.presetFx(), nullptr);
    bare.setType(FXChannel::FXRoom);
    bare.setIndex(1);
    EXPECT_EQ(bare.index(), 1);
}

TEST_F(FxEngineTest, AReportOutsideTheRangeMovesNothingSendsNothingAndIsNotKept)
{
    echo({"SETD^f.0.fxtype^0", "SETD^f.1.fxtype^1", "SETD^f.2.fxtype^3"});
    auto* reverb = engineOf<ReverbFxModel>(*model, 0);
    auto* delay = engineOf<DelayFxModel>(*model, 1);
    auto* room = engineOf<RoomFxModel>(*model, 2);
    ASSERT_TRUE(reverb && delay && room);
    // Gives each parameter a good value first, so that a rejected report can be told from one that
    // fell back to a default.
    echo({"SETD^f.0.par1^0.25", "SETD^f.1.par2^0.5", "SETD^f.1.bpm^120", "SETD^f.2.par4^0.75"});
    takeCommands();
    QSignalSpy reverbTime(reverb, &ReverbFxModel::reverbTimeChanged);
    QSignalSpy delayDiv(delay, &DelayFxModel::delayDivChanged);
    QSignalSpy bpm(delay, &DelayFxModel::delayBPMChanged);
    QSignalSpy roomLPF(room, &RoomFxModel::roomLPFChanged);
    // A par1 report also feeds the slot's return channel, so a bad value has to be stopped for
    // that listener as well as for the engine.
    QSignalSpy returnTime(model->getFxChannelByIndex(0), &GlobalFXModel::reverbTimeChanged);

    // Covers both sides of the range 0 to 1, NaN, infinity, text that is no number, a tempo far
    // too large for an int, and 1.0000001, which is barely past the end.
    echo({"SETD^f.0.par1^1.5", "SETD^f.0.par1^-0.1", "SETD^f.0.par1^nan", "SETD^f.0.par1^inf",
          "SETD^f.0.par1^abc", "SETD^f.1.par2^2", "SETD^f.1.bpm^1e300", "SETD^f.2.par4^1.0000001"});
    EXPECT_DOUBLE_EQ(reverb->reverbTime(), 0.25);
    EXPECT_DOUBLE_EQ(delay->delayDiv(), 0.5);
    EXPECT_EQ(delay->delayBPM(), 120);
    EXPECT_DOUBLE_EQ(room->roomLPF(), 0.75);
    EXPECT_DOUBLE_EQ(model->getFxChannelByIndex(0)->reverbTime(), 0.25);
    // Counts cannot be negative, so a sum of 0 proves that none of the five signals fired.
    EXPECT_EQ(reverbTime.size() + delayDiv.size() + bpm.size() + roomLPF.size() + returnTime.size(), 0);

    // Neither does a write of such a value from the screens reach the mixer.
    reverb->setReverbTime(qQNaN());
    room->setRoomHPF(3.0);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{});

    // An engine made later for the slot takes the last good value, not the bad one.
    echo({"SETD^f.0.fxtype^0"});
    EXPECT_DOUBLE_EQ(engineOf<ReverbFxModel>(*model, 0)->reverbTime(), 0.25);
    // The ends of the range are values like any other.
    echo({"SETD^f.0.par1^1", "SETD^f.2.par4^0"});
    EXPECT_DOUBLE_EQ(engineOf<ReverbFxModel>(*model, 0)->reverbTime(), 1.0);
    EXPECT_DOUBLE_EQ(room->roomLPF(), 0.0);
}

TEST_F(FxEngineTest, AChangedKindIsAnnounced)
{
    model->onUpdateFxModel(FXChannel::FXReverb, 1);
    FxModel* engine = model->fxModel2();
    QSignalSpy type(engine, &FxModel::typeChanged);
    // The kind it already has: no signal. The single announcement counted below belongs to the
    // change to room and carries the new kind.
    engine->setType(FXChannel::FXReverb);
    engine->setType(FXChannel::FXRoom);
    ASSERT_EQ(type.size(), 1);
    EXPECT_EQ(type.at(0).at(0).toInt(), int(FXChannel::FXRoom));
}
