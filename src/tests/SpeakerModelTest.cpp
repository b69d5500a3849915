// The loudspeaker model on offline devices of the shipped designs: bindings per model, identity,
// locate, I/O-device inputs, the venue record, online state and firmware status.

#include "Model/loudspeakers/SpeakerModel.h"
#include "ApplicationState.h"
#include "LoudspeakerDeviceFixture.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/EqModel.h"
#include "Model/parameters/EqParams.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <boost/uuid/uuid_io.hpp>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Nestra;
using Group = QmlEnums::GroupTypes;

namespace {

const char* const XLR1 = "\\\\Node\\Back Panel\\SV\\IoNexaXLR1";

// Speaker() gives a model with its own offline device, and Found() builds on it to add a
// loudspeaker to the found list with a MAC and a source on XLR1. Tests that need a model without a
// device construct SpeakerModel directly on the stack.
class SpeakerModelTest : public LoudspeakerDeviceFixture
{
protected:
    void SetUp() override
    {
        // QSignalSpy keeps signal arguments as QVariants, so pointer types carried by signals must
        // be known to the meta-type system. The firmware test, for example, reads a SpeakerModel*
        // back out of a recorded progressPCTChanged.
        qRegisterMetaType<Nestra::DeviceSV*>();
        qRegisterMetaType<Nestra::SpeakerModel*>();
        LoudspeakerDeviceFixture::SetUp();
    }

    void TearDown() override
    {
        // The cloud version is set through a static call and outlives the loudspeaker of a single
        // test. Left in place, it would change the firmware status that a later test sees when it
        // reports a version.
        SpeakerModel::setCLDVersion(QString());
        LoudspeakerDeviceFixture::TearDown();
    }

    // A loudspeaker of a model on an offline device of its own design, as a venue record makes it.
    SpeakerModel* Speaker(SpeakerModel::DeviceType type)
    {
        // The model has to live on the heap: remove() leaves its destruction to the event loop,
        // which an object on the stack could not take.
        auto* speaker = new SpeakerModel(*m_speakers, *m_state, type);
        // The first argument is the name the device will report. Left empty, it makes name() fall
        // back to the model's name until a test renames the loudspeaker.
        speaker->setOfflineDevice(
            m_information->createOfflineDevice(std::string(), SpeakerModel::modelNameOf(type).toStdString()),
            false);
        return speaker;
    }

    // A found loudspeaker whose XLR1 input names its source.
    SpeakerModel* Found(SpeakerModel::DeviceType type, const QString& mac, const QString& xlr1)
    {
        SpeakerModel* speaker = Speaker(type);
        // Model and MAC together form the id by which another loudspeaker's input can name this
        // one: a TarnF1 whose MAC ends in 3c:4d:5e is called TarnF1_3C4D5E.
        speaker->setMac(mac);
        speaker->setIoNexaXLR1(xlr1);
        // The inputs are read into the sources before the loudspeaker joins the found list, so it
        // already has both its id and its source when a chain is followed through that list.
        speaker->assignIoNexaInputs();
        m_speakers->foundSpeakers()->add(speaker);
        return speaker;
    }
};

// --- Identity, models and bindings ---------------------------------------------------------------

enum class Fits
{
    All,
    // Rows of TarnF1 to TarnF4, which a sub must not bind.
    FullRange,
    // Rows of Tarn_S1 and Tarn_S2, which a full-range model must not bind.
    Sub
};

// A sample of paths rather than the whole binding table. Each model is checked against every row,
// so a row marked Sub also proves that the four full-range models leave it out, and the other way
// round.
const std::vector<std::pair<const char*, Fits>> BoundPaths = {
    {"\\\\Node\\Output Gain\\SV\\Channel_1_Gain", Fits::All},
    {"\\\\Node\\Peq\\SV\\B_8_Freq", Fits::All},
    {"\\\\Node\\Delay\\SV\\Amount", Fits::All},
    {"\\\\Node\\Crossover\\SV\\Bypass", Fits::FullRange},
    {"\\\\Node\\Output Meters\\SV\\Amp_Out_Clip", Fits::All},
    {"\\\\Node\\Back Panel\\SV\\Tuning", Fits::FullRange},
    {"\\\\Node\\Back Panel\\SV\\MicLineInput2", Fits::FullRange},
    {"\\\\Node\\Back Panel\\SV\\Line1Mode", Fits::FullRange},
    {"\\\\Node\\Back Panel\\SV\\Mix", Fits::FullRange},
    {"\\\\Node\\Back Panel\\SV\\XLR1InputGain", Fits::FullRange},
    {"\\\\Node\\Back Panel\\SV\\XLR2RCAInputGain", Fits::FullRange},
    {"\\\\Node\\Back Panel\\SV\\XLRInputGains", Fits::Sub},
    {"\\\\Node\\Back Panel\\SV\\Polarity", Fits::Sub},
    {"\\\\Node\\Back Panel\\SV\\ThruHighpassOnOff", Fits::Sub},
    {"\\\\Node\\Back Panel\\SV\\WiFiProvisioning", Fits::All},
    {"\\\\Node\\Back Panel\\SV\\LocateSweep", Fits::All},
    {"\\\\Node\\Back Panel\\SV\\IoNexaRCA", Fits::FullRange},
    {"\\\\Node\\Back Panel\\SV\\IoNexaXLR2", Fits::All},
};

// Every model binds the rows that fit it, and every bound proxy reaches a state variable of the
// model's own design; the type's first change binds, later ones only store the type.
TEST_F(SpeakerModelTest, EachModelBindsItsOwnRowsOnce)
{
    // The loop and the test for subs both lean on the order of the enumerators: the models run
    // without gaps from TarnF1 to Tarn_S2, and the subs come last. A model added elsewhere in the
    // enum would be skipped or taken for the wrong kind.
    for (int t = SpeakerModel::TarnF1; t <= SpeakerModel::Tarn_S2; ++t) {
        const auto type = static_cast<SpeakerModel::DeviceType>(t);
        SpeakerModel* speaker = Speaker(type);
        const bool sub = t >= SpeakerModel::Tarn_S1;
        for (const auto& [path, fits] : BoundPaths) {
            // For a row not marked All, the two comparisons must agree. With Tarn_S1, a Sub row
            // gives true == true and is expected, while a FullRange row gives false == true and is
            // not. With TarnF1, the FullRange row gives false == false and is expected.
            const bool expected = fits == Fits::All || (fits == Fits::Sub) == sub;
            DeviceSV* proxy = speaker->svLookup().proxy(path);
            EXPECT_EQ(proxy != nullptr, expected) << t << " " << path;
            // A proxy can exist with no state variable behind it, as on a model without a device,
            // so finding the proxy does not yet show that its path is right for the design.
            if (proxy) {
                EXPECT_TRUE(proxy->hasSV()) << t << " " << path;
            }
        }
        // The sub's list is one shorter, in line with IoNexaRCA being a full-range row in the
        // table above.
        EXPECT_EQ(speaker->ioNexaPaths().size(), sub ? 3 : 4) << t;
        EXPECT_EQ(speaker->isSub(), sub);
        // The numbers in these two names run against the model numbers: isFullRange1 covers TarnF3
        // and TarnF4, isFullRange2 covers TarnF1 and TarnF2.
        EXPECT_EQ(speaker->isFullRange1(), type == SpeakerModel::TarnF3 || type == SpeakerModel::TarnF4);
        EXPECT_EQ(speaker->isFullRange2(), type == SpeakerModel::TarnF1 || type == SpeakerModel::TarnF2);
    }

    SpeakerModel* speaker = Speaker(SpeakerModel::TarnF3);
    const QStringList before = speaker->svLookup().allSendableSVPaths();
    // After this call the type says Tarn_S1 but the bindings are still those of a TarnF3. Code
    // that needs the other model's bindings has to start from a new SpeakerModel.
    speaker->setType(SpeakerModel::Tarn_S1);
    EXPECT_EQ(speaker->type(), SpeakerModel::Tarn_S1);
    EXPECT_EQ(speaker->svLookup().allSendableSVPaths(), before);

    // With no type given, nothing is bound yet. This is the state in which a model waits for
    // setModel() or a venue record to name its type.
    SpeakerModel unknown(*m_speakers, *m_state);
    EXPECT_TRUE(unknown.svLookup().allSendableSVPaths().isEmpty());
    EXPECT_TRUE(unknown.ioNexaPaths().isEmpty());
}

TEST_F(SpeakerModelTest, AModelNameSetsTheModelsTablesAndAnyOtherTextStaysAName)
{
    struct Case
    {
        const char* name;
        SpeakerModel::DeviceType type;
        // The image gives its height first, while the loudspeaker's own size on the next line
        // gives its width first. The TarnF3 row therefore reads as image height 159, image width
        // 72, loudspeaker width 24 and height 52.
        int imageHeight, imageWidth;
        float width, height;
    };
    const Case cases[] = {
        {"TarnF1", SpeakerModel::TarnF1, 81, 50, 21, 30},  {"TarnF2", SpeakerModel::TarnF2, 81, 59, 24, 36},
        {"TarnF3", SpeakerModel::TarnF3, 159, 72, 24, 52}, {"TarnF4", SpeakerModel::TarnF4, 129, 72, 24, 46},
        {"TarnS1", SpeakerModel::Tarn_S1, 71, 59, 24, 30}, {"TarnS2", SpeakerModel::Tarn_S2, 81, 69, 27, 35},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh model, because the first type set decides the bindings for good.
        SpeakerModel speaker(*m_speakers, *m_state);
        QSignalSpy sized(&speaker, &SpeakerModel::sizeChanged);
        speaker.setModel(QString::fromLatin1(c.name));
        EXPECT_EQ(speaker.type(), c.type) << c.name;
        EXPECT_EQ(speaker.modelName(), c.name);
        EXPECT_EQ(speaker.image(), QStringLiteral("qrc:///Icons/Icons/Icon_%1-Inactive.png").arg(c.name));
        EXPECT_EQ(speaker.imgHeight(), c.imageHeight) << c.name;
        EXPECT_EQ(speaker.imgWidth(), c.imageWidth) << c.name;
        EXPECT_EQ(speaker.spkWidth(), c.width) << c.name;
        EXPECT_EQ(speaker.spkHeight(), c.height) << c.name;
        // Width and height both change, yet one signal covers them.
        EXPECT_EQ(sized.count(), 1);
        // Setting a known model does not store its name as the loudspeaker's own. name() merely
        // falls back to it, so a later name from the user or the device can still take its place.
        EXPECT_TRUE(speaker.storedName().isEmpty());
        EXPECT_EQ(speaker.name(), c.name);
    }

    SpeakerModel other(*m_speakers, *m_state);
    // A text that names no model is kept as the model name and shown as the name, but it gives
    // neither a type nor an image.
    other.setModel(QStringLiteral("Other"));
    EXPECT_EQ(other.type(), SpeakerModel::UnknownDeviceType);
    EXPECT_EQ(other.modelName(), QStringLiteral("Other"));
    EXPECT_EQ(other.name(), QStringLiteral("Other"));
    EXPECT_TRUE(other.image().isEmpty());
    // Letter case matters.
    other.setModel(QStringLiteral("tarnf1"));
    EXPECT_EQ(other.type(), SpeakerModel::UnknownDeviceType);
}

// The name shown is the device's, else the stored one, else the model's; renaming names the device.
TEST_F(SpeakerModelTest, TheNameComesFromTheDeviceThenTheStoredNameThenTheModel)
{
    SpeakerModel speaker(*m_speakers, *m_state, SpeakerModel::TarnF2);
    EXPECT_EQ(speaker.name(), QStringLiteral("TarnF2"));
    // Without a device, the new name is kept in the model itself.
    speaker.setName(QStringLiteral("Stage left"));
    EXPECT_EQ(speaker.name(), QStringLiteral("Stage left"));

    // The device's name is emptied first so that the fallback shows. Once this device is attached,
    // the name is TarnF2 and no longer "Stage left": the name stored before does not come back,
    // nor is it passed on to the device.
    m_device->setName(Sarn::OstString());
    speaker.setDevice(m_device.get(), false);
    EXPECT_EQ(speaker.name(), QStringLiteral("TarnF2"));
    EXPECT_TRUE(speaker.editableName().isEmpty());

    QSignalSpy named(&speaker, &SpeakerModel::nameChanged);
    QSignalSpy changed(&speaker, &SpeakerModel::SpeakerModelChanged);
    QSignalSpy image(&speaker, &SpeakerModel::imageChanged);
    speaker.setName(QStringLiteral("Drum fill"));
    EXPECT_EQ(m_device->getName(), "Drum fill");
    EXPECT_EQ(speaker.name(), QStringLiteral("Drum fill"));
    EXPECT_EQ(named.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(image.count(), 1);
    // The argument of imageChanged is the loudspeaker's name, not the path of the image.
    EXPECT_EQ(image.front().front().toString(), QStringLiteral("Drum fill"));
    // The device belongs to the fixture, so the model lets go of it before it is destroyed at the
    // end of the test.
    speaker.setDevice(nullptr, false);
}

TEST_F(SpeakerModelTest, KeyAndAddress)
{
    SpeakerModel speaker(*m_speakers, *m_state, SpeakerModel::TarnF1);
    EXPECT_TRUE(speaker.uuidKey().is_nil());
    QSignalSpy keyed(&speaker, &SpeakerModel::keyChanged);
    // QUuid writes a key in braces and boost writes it without, so the same key is compared in
    // both forms. Setting it back from the boost value must give the text with braces again.
    speaker.setKeyString(QStringLiteral("{0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d}"));
    EXPECT_EQ(keyed.count(), 1);
    EXPECT_EQ(speaker.getKey(), QUuid(QStringLiteral("{0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d}")));
    EXPECT_EQ(boost::uuids::to_string(speaker.uuidKey()), "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d");
    speaker.setKey(speaker.uuidKey());
    EXPECT_EQ(speaker.keyString(), QStringLiteral("{0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d}"));
    // Text that cannot be parsed replaces the key with a nil one; the former key is not kept.
    speaker.setKeyString(QStringLiteral("not a key"));
    EXPECT_TRUE(speaker.uuidKey().is_nil());

    QSignalSpy addressed(&speaker, &SpeakerModel::addressChanged);
    // The address lives in the device's node. With no device the write is dropped: the address
    // still reads 0 and nothing is announced.
    speaker.setAddress(17);
    EXPECT_EQ(speaker.address(), 0);
    EXPECT_EQ(addressed.count(), 0);
    speaker.setDevice(m_device.get(), false);
    // An address has 16 bits and the higher ones are cut off, so 0x12345 becomes 0x2345, both in
    // the model and in the device's node.
    speaker.setAddress(0x12345);
    EXPECT_EQ(speaker.address(), 0x2345);
    EXPECT_EQ(m_device->getNode().getNodeAddress(), 0x2345);
    EXPECT_EQ(addressed.count(), 1);
    speaker.setDevice(nullptr, false);

    // Every instance has an id of its own.
    SpeakerModel other(*m_speakers, *m_state, SpeakerModel::TarnF1);
    EXPECT_NE(other.idString(), speaker.idString());
    EXPECT_FALSE(other.id().isNull());
}

// A write that does not change the reading does nothing; the input gains are never written.
TEST_F(SpeakerModelTest, ProxyPropertiesWriteOnlyChanges)
{
    SpeakerModel* speaker = Speaker(SpeakerModel::TarnF1);
    DeviceSV* input = speaker->sv(SpeakerModel::MicLineInput1);
    // This spy sits on the proxy and counts writes to the state variable, while the next one
    // counts what the model announces. A call that changes nothing must leave both at zero.
    QSignalSpy written(input, &DeviceSV::offlineValueChanged);
    QSignalSpy notified(speaker, &SpeakerModel::micLineInput1Changed);
    speaker->setMicLineInput1(speaker->micLineInput1());
    EXPECT_EQ(written.count(), 0);
    EXPECT_EQ(notified.count(), 0);
    speaker->setMicLineInput1(!speaker->micLineInput1());
    EXPECT_EQ(written.count(), 1);
    // One write may be announced more than once, so the test asks for at least one signal, though
    // the number of writes is exact.
    EXPECT_GE(notified.count(), 1);

    speaker->setIoNexaXLR2(QStringLiteral("Rivo:4"));
    EXPECT_EQ(speaker->ioNexaXLR2(), QStringLiteral("Rivo:4"));

    EXPECT_FALSE(speaker->sv(SpeakerModel::In1Gain)->isWriteable());
    EXPECT_FALSE(speaker->sv(SpeakerModel::In2Gain)->isWriteable());
    const double gain = speaker->in1Gain();
    // The value tried is at least 0.5 away from the current one, so a write that got through would
    // show: a gain of 0.7 tries 0.0, and a gain of 0.3 tries 1.0.
    speaker->sv(SpeakerModel::In1Gain)->setValue(gain > 0.5 ? 0.0 : 1.0);
    EXPECT_EQ(speaker->in1Gain(), gain);
}

// clip is on while any of the four clip switches is, and follows each of them.
TEST_F(SpeakerModelTest, ClipFollowsAnyOfTheFourClipSwitches)
{
    SpeakerModel* speaker = Speaker(SpeakerModel::TarnF1);
    m_speakers->setEditSpeakers(false);
    QSignalSpy clip(speaker, &SpeakerModel::clipChanged);
    for (const char* name : {"XLR_In1_Clip", "XLR_In2_Clip", "RCA_In_Clip", "Amp_Out_Clip"}) {
        const std::string path = std::string("\\\\Node\\Output Meters\\SV\\") + name;
        // The count is taken anew for each switch. Each switch goes back to 0 before the next one
        // goes to 1, so clip turns on and off once per switch, which makes two signals and shows
        // that each one works alone.
        const int before = clip.count();
        Report(*speaker->device(), path, "1");
        EXPECT_TRUE(speaker->clip()) << name;
        Report(*speaker->device(), path, "0");
        EXPECT_FALSE(speaker->clip()) << name;
        EXPECT_EQ(clip.count(), before + 2) << name;
    }
}

// --- Groups, gain, mute and locate ---------------------------------------------------------------

TEST_F(SpeakerModelTest, GroupsAModelMayTake)
{
    struct Case
    {
        SpeakerModel::DeviceType type;
        Group group;
        bool allowed;
    };
    // Main and monitor groups are for full-range models, except that TarnF3 is refused as a
    // monitor, and the sub groups are for subs. DevicePool is refused for both kinds tried here,
    // although it is the group a new loudspeaker starts in.
    const Case cases[] = {
        {SpeakerModel::TarnF1, Group::Monitor8, true},     {SpeakerModel::TarnF2, Group::LeftMain, true},
        {SpeakerModel::TarnF3, Group::Monitor1, false},    {SpeakerModel::TarnF4, Group::RightMain, true},
        {SpeakerModel::Tarn_S1, Group::RightSubs, true},   {SpeakerModel::Tarn_S2, Group::LeftMain, false},
        {SpeakerModel::TarnF1, Group::LeftSubs, false},    {SpeakerModel::TarnF1, Group::DevicePool, false},
        {SpeakerModel::Tarn_S1, Group::DevicePool, false},
    };
    for (const Case& c : cases) {
        SpeakerModel speaker(*m_speakers, *m_state, c.type);
        EXPECT_EQ(speaker.allowedInGroup(c.group), c.allowed) << c.type << " " << c.group;
    }
    SpeakerModel unknown(*m_speakers, *m_state);
    EXPECT_FALSE(unknown.allowedGroup(Group::LeftMain));

    SpeakerModel speaker(*m_speakers, *m_state, SpeakerModel::TarnF1);
    EXPECT_EQ(speaker.group(), Group::DevicePool);
    QSignalSpy grouped(&speaker, &SpeakerModel::inGroupChanged);
    // The map is walked in the order of the enum's values, not in the order written here. Being in
    // a group means having a place in the venue, so None, DevicePool and SystemGroup count as not
    // in one.
    const std::map<Group, bool> inGroup = {{Group::None, false},        {Group::DevicePool, false},
                                           {Group::SystemGroup, false}, {Group::MainsLR, true},
                                           {Group::Monitor3, true},     {Group::LeftSubs, true}};
    for (const auto& [group, expected] : inGroup) {
        speaker.setGroup(group);
        EXPECT_EQ(speaker.inGroup(), expected) << group;
        EXPECT_EQ(speaker.isMonitor(), group == Group::Monitor3) << group;
    }
    EXPECT_EQ(grouped.count(), int(inGroup.size()));
    // The group in force here is the map key with the highest enum value. The count stays as it is
    // when this call repeats that group, so renumbering the enum can upset this check.
    speaker.setGroup(Group::MainsLR);
    EXPECT_EQ(grouped.count(), int(inGroup.size()));
    // Going back to the pool this way is silent: the group changes but inGroupChanged is not sent,
    // so a listener on that signal alone will not notice.
    speaker.setDefaultGroup();
    EXPECT_EQ(speaker.group(), Group::DevicePool);
    EXPECT_EQ(grouped.count(), int(inGroup.size()));
}

TEST_F(SpeakerModelTest, GainOutsideTheRangeOrUnchangedIsNotWritten)
{
    SpeakerModel* speaker = Speaker(SpeakerModel::TarnF1);
    QSignalSpy written(speaker->sv(SpeakerModel::Gain), &DeviceSV::offlineValueChanged);
    QSignalSpy announced(speaker, &SpeakerModel::gainChanged);
    const double gain = speaker->gain();
    // The range runs from 0 to 1. Values beyond it are refused and not clamped: after 1.5 the gain
    // is the old one, not 1.0.
    speaker->setGain(1.5);
    speaker->setGain(-0.1);
    speaker->setGain(gain);
    EXPECT_EQ(written.count(), 0);
    EXPECT_EQ(announced.count(), 0);
    EXPECT_EQ(speaker->gain(), gain);
    speaker->setGain(0.25);
    EXPECT_EQ(written.count(), 1);
    // The value read back need not be exactly the one written, hence the tolerance. Other tests
    // compare two readings with each other for the same reason.
    EXPECT_NEAR(speaker->gain(), 0.25, 0.01);
    // A value written while offline is announced at once, so what shows it follows.
    EXPECT_GE(announced.count(), 1);

    QSignalSpy refreshed(speaker, &SpeakerModel::gainChanged);
    SpeakerModel unbound(*m_speakers, *m_state, SpeakerModel::TarnF1);
    QSignalSpy refreshedUnbound(&unbound, &SpeakerModel::gainChanged);
    // The refresh announces the gain even with no device behind the model, so views can be made to
    // read it again at any time.
    unbound.refreshSpeakerGain();
    EXPECT_EQ(refreshedUnbound.count(), 1);

    QSignalSpy muted(speaker, &SpeakerModel::muteChanged);
    speaker->setMute(true);
    EXPECT_TRUE(speaker->mute());
    EXPECT_GE(muted.count(), 1);
    speaker->setMute(true);
    // The spy watches the gain's state variable, so the count still being 1 shows that muting does
    // not work by writing the gain.
    EXPECT_EQ(written.count(), 1);
}

// With audible locate, locating switches the sweep on and fires it again each period until
// locate or the sweep is switched off; without it only the locate state follows.
TEST_F(SpeakerModelTest, AudibleLocateRepeatsTheSweep)
{
    SpeakerModel* speaker = Speaker(SpeakerModel::TarnF1);
    // A short period lets the repeated sweep come well within the 2000 ms the test is ready to
    // wait.
    speaker->setSweepInterval(20);
    Sarn::Device& device = *speaker->device();

    SpeakerModel unbound(*m_speakers, *m_state, SpeakerModel::TarnF1);
    QSignalSpy unboundLocate(&unbound, &SpeakerModel::locateOnChanged);
    // Locating needs a device. Without one the call leaves the state off and announces nothing.
    unbound.setLocateOn(true);
    EXPECT_FALSE(unbound.locateOn());
    EXPECT_EQ(unboundLocate.count(), 0);

    QSignalSpy locate(speaker, &SpeakerModel::locateOnChanged);
    speaker->setLocateOn(true);
    EXPECT_TRUE(speaker->locateOn());
    speaker->setLocateOn(true);
    EXPECT_EQ(locate.count(), 1); // only a change is announced
    EXPECT_FALSE(speaker->locateSweepOn());
    EXPECT_FALSE(speaker->sweepTimer().isActive());
    // Locate has to go off before audible locate is enabled, because setLocateOn() acts on a
    // change. Left on, the next setLocateOn(true) would do nothing and start no sweep.
    speaker->setLocateOn(false);

    m_state->setAudibleLocate(true);
    speaker->setLocateOn(true);
    EXPECT_TRUE(speaker->locateSweepOn());
    EXPECT_TRUE(speaker->sweepTimer().isActive());
    // The loudspeaker reports its sweep over; the next period starts another.
    Report(device, LoudspeakerPaths::LocateSweep, "0");
    EXPECT_FALSE(speaker->locateSweepOn());
    // qWaitFor runs the event loop, which the sweep timer needs in order to fire. The switch
    // coming back on without another call shows that the timer did it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return speaker->locateSweepOn(); }, 2000));

    speaker->setLocateOn(false);
    EXPECT_FALSE(speaker->sweepTimer().isActive());
    EXPECT_TRUE(speaker->locateSweepOn()); // stopping leaves the switch as it was

    // The switch was left on, so it is reported off first. That makes the next call a real change
    // from off to on.
    Report(device, LoudspeakerPaths::LocateSweep, "0");
    // Switching on the sweep alone also starts the repetition, although locate is off at this
    // point.
    speaker->setLocateSweepOn(true);
    EXPECT_TRUE(speaker->locateSweepOn());
    EXPECT_TRUE(speaker->sweepTimer().isActive());
    speaker->setLocateSweepOn(false);
    EXPECT_FALSE(speaker->sweepTimer().isActive());

    // Any change of the online flag switches locate off.
    speaker->setLocateOn(true);
    // Even coming online ends locating, not just dropping out, so locate has to be switched on
    // after the online state has settled.
    speaker->setNodeOnline(true);
    EXPECT_FALSE(speaker->locateOn());
    EXPECT_FALSE(speaker->sweepTimer().isActive());
}

// Equaliser edits of the selected pair's controlling loudspeaker reach every other loudspeaker
// of the pair; edits of any other loudspeaker stay its own.
TEST_F(SpeakerModelTest, EqualiserEditsOfTheControllingLoudspeakerReachTheGroup)
{
    // Two loudspeakers go on the left and one on the right, so the copy is checked both within the
    // controlling loudspeaker's own group and across to the other side of the pair.
    SpeakerModel* left = Speaker(SpeakerModel::TarnF1);
    SpeakerModel* second = Speaker(SpeakerModel::TarnF2);
    SpeakerModel* right = Speaker(SpeakerModel::TarnF1);
    ASSERT_TRUE(m_speakers->addToVenue(left, m_speakers->findGroupModel(Group::LeftMain), -1, true));
    ASSERT_TRUE(m_speakers->addToVenue(second, m_speakers->findGroupModel(Group::LeftMain), -1, true));
    ASSERT_TRUE(m_speakers->addToVenue(right, m_speakers->findGroupModel(Group::RightMain), -1, true));
    m_speakers->setSelectedGroupType(Group::MainsLR);
    // The rest of the test depends on this: the first loudspeaker of the left side controls the
    // pair.
    ASSERT_EQ(m_speakers->controllingSpeaker(), left);
    // The show runs: a band follows the value its loudspeaker holds (here written offline).
    m_speakers->setEditSpeakers(false);

    const char* const band = "\\\\Node\\Peq\\SV\\B_3_Gain";
    // The equaliser model counts bands from 0 and the state variables count from 1, so band 2 here
    // is B_3_Gain in the path above.
    left->eqModel()->setBandGain(2, 0.8);
    // The reading of the controlling loudspeaker is the reference, not 0.8 itself, since the
    // stored value may differ slightly from the one set. The others must match it exactly.
    const double gain = left->svLookup().proxy(band)->value();
    for (SpeakerModel* other : {second, right}) {
        EXPECT_EQ(other->svLookup().proxy(band)->value(), gain);
    }
    left->eqModel()->setBypassed(!left->eqModel()->isBypassed());
    for (SpeakerModel* other : {second, right}) {
        EXPECT_EQ(other->eqModel()->isBypassed(), left->eqModel()->isBypassed());
    }

    // Second is in the selected pair but does not control it, so its edit must leave both other
    // loudspeakers at the earlier value.
    second->eqModel()->setBandGain(2, 0.2);
    EXPECT_EQ(left->svLookup().proxy(band)->value(), gain);
    EXPECT_EQ(right->svLookup().proxy(band)->value(), gain);

    // Once the pair is no longer selected, the links are gone.
    m_speakers->setSelectedGroupType(Group::None);
    left->eqModel()->setBandGain(2, 0.3);
    // The right loudspeaker still holds the value from the first edit, not the one left has just
    // been given.
    EXPECT_EQ(right->svLookup().proxy(band)->value(), gain);
}

// --- I/O-device inputs -----------------------------------------------------------------------------

TEST_F(SpeakerModelTest, IoNexaValuesSplitIntoEntriesAndFields)
{
    struct Case
    {
        const char* value;
        int entry, field;
        const char* expected;
    };
    // Entries are split at semicolons with empty ones dropped, so ";;x" has x as entry 0 and c:d
    // is entry 1 of "a:b;;c:d". Fields are split at colons with empty ones kept, so in "a::b"
    // field 1 is empty and b is field 2. An index beyond the end gives an empty text.
    const Case cases[] = {
        {"a:b;;c:d", 1, 0, "c"}, {"a::b", 0, 1, ""},   {"a::b", 0, 2, "b"},  {"", 0, 0, ""},
        {"Rivo:3", 0, 1, "3"},   {"Rivo:3", 1, 0, ""}, {"Rivo:3", 0, 2, ""}, {";;x", 0, 0, "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpeakerModel::getIoNexaValue(QString::fromLatin1(c.value), c.entry, c.field),
                  QString::fromLatin1(c.expected))
            << c.value << " " << c.entry << " " << c.field;
    }
}

TEST_F(SpeakerModelTest, TheIoNexaIdIsTheModelAndTheLastHalfOfTheMac)
{
    SpeakerModel speaker(*m_speakers, *m_state, SpeakerModel::TarnF1);
    QSignalSpy mac(&speaker, &SpeakerModel::macChanged);
    // The id is the model name, an underscore and the last three bytes of the MAC in capitals
    // without colons: 3c:4d:5e gives TarnF1_3C4D5E.
    speaker.setMac(QStringLiteral("00:1a:2b:3c:4d:5e"));
    EXPECT_EQ(speaker.ioNexaId(), QStringLiteral("TarnF1_3C4D5E"));
    EXPECT_EQ(speaker.macString(), QStringLiteral("00:1a:2b:3c:4d:5e"));
    EXPECT_EQ(mac.count(), 1);
    // As discovery reports it: in braces, which neither the shown text nor the id keeps.
    speaker.setMac(QStringLiteral("{02:00:7f:00:00:02}"));
    EXPECT_EQ(speaker.macString(), QStringLiteral("02:00:7f:00:00:02"));
    EXPECT_EQ(speaker.ioNexaId(), QStringLiteral("TarnF1_000002"));
    // Three bytes are not a full MAC, so there is no id at all rather than one made from what is
    // there.
    speaker.setMac(QStringLiteral("00:1a:2b"));
    EXPECT_TRUE(speaker.ioNexaId().isEmpty());
}

// The source of an input: a mixer output directly, or through loudspeakers feeding each other
// back to one. A chain that breaks or loops back on itself gives no output.
TEST_F(SpeakerModelTest, AnInputsOutputFollowsTheChainOfFeedingLoudspeakers)
{
    Found(SpeakerModel::TarnF1, QStringLiteral("00:1a:2b:3c:4d:5e"), QStringLiteral("Rivo:2"));
    // This makes a chain of two: TarnF2_000002 is fed by TarnF1_3C4D5E, which is fed by Rivo:2, so
    // an input naming either of them comes out at output 2.
    Found(SpeakerModel::TarnF2, QStringLiteral("00:00:00:00:00:02"), QStringLiteral("TarnF1_3C4D5E:0"));
    // Two loudspeakers feeding each other, and a third fed by that loop.
    Found(SpeakerModel::TarnF1, QStringLiteral("00:00:00:00:00:0a"), QStringLiteral("TarnF2_00000B"));
    Found(SpeakerModel::TarnF2, QStringLiteral("00:00:00:00:00:0b"), QStringLiteral("TarnF1_00000A"));
    SpeakerModel* fedByLoop =
        Found(SpeakerModel::Tarn_S1, QStringLiteral("00:00:00:00:00:0c"), QStringLiteral("TarnF1_00000A"));

    // The first entry decides and the letter case of Rivo does not matter, so "RIVO:0;Rivo:5"
    // gives 0. A mixer entry without a number, or with x in its place, gives -1, as does an id
    // that no found loudspeaker has. TarnF1_00000A is part of the loop, and TarnS1_00000C is the
    // asking loudspeaker itself, whose own source leads into that loop.
    const std::vector<std::pair<const char*, int>> cases = {
        {"Rivo:3", 3},
        {"RIVO:0;Rivo:5", 0},
        {"rivo", -1},
        {"Rivo:x", -1},
        {"", -1},
        {"TarnF1_3C4D5E", 2},
        {"TarnF2_000002", 2},
        {"TarnF4_FFFFFF", -1},
        {"TarnF1_00000A", -1},
        {"TarnS1_00000C", -1},
    };
    for (const auto& [value, output] : cases) {
        // The text passed in is what gets resolved, whatever the loudspeaker's own input holds.
        // Following the loop must end with -1 and not run on.
        EXPECT_EQ(fedByLoop->ioNexaUpdateSV(QString::fromLatin1(value)), output) << value;
    }
}

TEST_F(SpeakerModelTest, FedInputsSetTheirOutputsAndTheLastOneTheAuxPort)
{
    SpeakerModel* speaker = Speaker(SpeakerModel::TarnF1);
    speaker->setIoNexaXLR1(QStringLiteral("Rivo:0"));
    speaker->setIoNexaXLR2(QStringLiteral("Rivo:5"));
    QSignalSpy announced(m_speakers.get(), &SpeakersModeModel::ioNexaSpeakerValueChanged);
    speaker->ioNexaUpdate();
    // The list has a fixed place for each input, in the order XLR1, XLR2, RCA. -1 marks one
    // without an output, here the RCA input, which was not set.
    EXPECT_EQ(speaker->ioNexaOutputs(), (QList<int>{0, 5, -1}));
    // The inputs are gone through in order and each one with an output sets the aux port, so the 5
    // of XLR2 replaces the 0 of XLR1.
    EXPECT_EQ(speaker->auxPort(), 5);
    // One signal goes out per fed input. The last one carries the name, a flag, the output, the
    // image and the key, in that order.
    ASSERT_EQ(announced.count(), 2);
    EXPECT_EQ(announced.back(),
              (QVariantList{speaker->name(), true, 5, speaker->image(), speaker->keyString()}));

    speaker->assignIoNexaInputs();
    // The sources are kept as text, one per input in the same order, and an input without a source
    // stays an empty string.
    EXPECT_EQ(speaker->ioNexaSources(), (QStringList{"0", "5", ""}));

    // Emptied inputs keep the outputs last read; an output beyond the monitors places nothing.
    speaker->clearIoNexaSVs();
    EXPECT_TRUE(speaker->ioNexaXLR1().isEmpty());
    EXPECT_TRUE(speaker->ioNexaXLR2().isEmpty());
    speaker->setIoNexaRCA(QStringLiteral("Rivo:10"));
    speaker->ioNexaUpdate();
    // Output 10 is recorded for the RCA input, but the last monitor hangs on output 9. No group
    // fits, so the number of signals stays at 2.
    EXPECT_EQ(speaker->ioNexaOutputs(), (QList<int>{0, 5, 10}));
    EXPECT_EQ(announced.count(), 2);
}

// A loudspeaker fed by a mixer output takes its place in the output's group.
TEST_F(SpeakerModelTest, AFedLoudspeakerIsPlacedInItsOutputsGroup)
{
    struct Case
    {
        SpeakerModel::DeviceType type;
        const char* xlr1;
        Group group;
    };
    // Output 3 is the second monitor, because the monitors begin at output 2. Output 1 means the
    // right side, which for a sub is RightSubs. In the last row the first entry wins, so output 0
    // puts the TarnF4 on the left and not on the right.
    const Case cases[] = {{SpeakerModel::TarnF2, "Rivo:3", Group::Monitor2},
                          {SpeakerModel::Tarn_S1, "Rivo:1", Group::RightSubs},
                          {SpeakerModel::TarnF4, "RIVO:0;Rivo:1", Group::LeftMain}};
    for (const Case& c : cases) {
        SpeakerModel* speaker = Speaker(c.type);
        speaker->setMac(QStringLiteral("00:1a:2b:3c:4d:5e"));
        speaker->setIoNexaXLR1(QString::fromLatin1(c.xlr1));
        QSignalSpy matched(speaker, &SpeakerModel::wasMatchedChanged);
        speaker->assignIoNexaInputs();
        // The sources were assigned just before, and this call reads the outputs, picks the group
        // and adds the loudspeaker to it and to the venue.
        speaker->ioNexaUpdate();
        GroupModel* group = m_speakers->findGroupModel(c.group);
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(group->includesDevice(speaker)) << c.xlr1;
        EXPECT_EQ(speaker->group(), c.group) << c.xlr1;
        EXPECT_TRUE(m_speakers->venueSpeakers()->contains(speaker));
        EXPECT_TRUE(speaker->wasMatched());
        EXPECT_EQ(matched.count(), 1);
        // XLR1 is the one input set in these cases, so its output is also the last one read and
        // becomes the aux port.
        EXPECT_EQ(speaker->auxPort(), speaker->ioNexaOutputs().front());
        // Placed once: a second report changes nothing.
        speaker->ioNexaUpdate();
        // The loudspeaker was added at the end of its group and is still there after the second
        // report.
        EXPECT_EQ(group->indexOfItem(speaker), group->count() - 1);
        EXPECT_EQ(matched.count(), 1);
    }
}

// In a full group the found loudspeaker takes the place of a saved one that stands for no
// loudspeaker on the network, preferably of its own model; no other member moves.
TEST_F(SpeakerModelTest, InAFullGroupAPlaceholderWithoutMacMakesRoom)
{
    GroupModel* monitor = m_speakers->findGroupModel(Group::Monitor1);
    // The scene needs a full group of two. With room for a third, the found loudspeaker would
    // simply be added and nothing would be replaced.
    ASSERT_EQ(monitor->maxDevices(), 2);
    SpeakerModel* other = Speaker(SpeakerModel::TarnF1);
    SpeakerModel* placeholder = Speaker(SpeakerModel::TarnF2);
    // The MAC makes this one stand for a real loudspeaker, so it must keep its place. The
    // placeholder gets none and is of the same model as the loudspeaker found later, which makes
    // it the one to go.
    other->setMac(QStringLiteral("00:00:00:00:00:01"));
    ASSERT_TRUE(m_speakers->addToVenue(other, monitor, -1));
    ASSERT_TRUE(m_speakers->addToVenue(placeholder, monitor, -1));

    SpeakerModel* found = Speaker(SpeakerModel::TarnF2);
    found->setMac(QStringLiteral("00:00:00:00:00:02"));
    found->setIoNexaXLR1(QStringLiteral("Rivo:2"));
    found->ioNexaUpdate();
    EXPECT_EQ(monitor->count(), 2);
    EXPECT_EQ(monitor->groupDeviceAt(0), other);
    // The new loudspeaker takes over the very position of the one it replaces, so the group's
    // order is kept.
    EXPECT_EQ(monitor->groupDeviceAt(1), found);
    EXPECT_FALSE(monitor->includesDevice(placeholder));
    EXPECT_EQ(found->auxPort(), 2);
}

TEST_F(SpeakerModelTest, MixerOutputsMapToGroups)
{
    SpeakerModel mains(*m_speakers, *m_state, SpeakerModel::TarnF2);
    SpeakerModel subs(*m_speakers, *m_state, SpeakerModel::Tarn_S1);
    // Outputs 0 and 1 are left and right, as mains or subs depending on the model. From 2 to 9
    // both kinds get the same monitor, numbered one less than the output: 3 gives Monitor2 and 9
    // gives Monitor8. Any number outside 0 to 9 tried here gives None.
    const std::vector<std::tuple<int, Group, Group>> cases = {
        {0, Group::LeftMain, Group::LeftSubs}, {1, Group::RightMain, Group::RightSubs},
        {2, Group::Monitor1, Group::Monitor1}, {3, Group::Monitor2, Group::Monitor2},
        {9, Group::Monitor8, Group::Monitor8}, {10, Group::None, Group::None},
        {-1, Group::None, Group::None},
    };
    for (const auto& [output, fullRange, sub] : cases) {
        EXPECT_EQ(mains.groupOfOutput(output), fullRange) << output;
        EXPECT_EQ(subs.groupOfOutput(output), sub) << output;
    }
}

// --- Venue record --------------------------------------------------------------------------------

const QStringList PersistedProperties = {"auxPort",
                                         "cldVersion",
                                         "crossoverBypass",
                                         "delayAmount",
                                         "delayBypass",
                                         "deviceStatus",
                                         "frmUpdateOfflineSpkStatus",
                                         "frontLedOn",
                                         "fwVersion",
                                         "gain",
                                         "group",
                                         "ioNexaEnable",
                                         "ioNexaRCA",
                                         "ioNexaXLR1",
                                         "ioNexaXLR2",
                                         "ipString",
                                         "keyString",
                                         "lineMode1",
                                         "lineMode2",
                                         "macString",
                                         "micLineInput1",
                                         "micLineInput2",
                                         "mix",
                                         "mute",
                                         "polarity",
                                         "progressPCT",
                                         "spkFirmStatus",
                                         "spkHeight",
                                         "spkWidth",
                                         "thruHighpass",
                                         "tuning",
                                         "updateChecked"};

TEST_F(SpeakerModelTest, TheRecordHoldsEveryPersistedPropertyWithItsType)
{
    // One full-range model and one sub must write the same keys. Properties a model has no binding
    // for, such as polarity on TarnF1, are in the record all the same.
    for (auto type : {SpeakerModel::TarnF1, SpeakerModel::Tarn_S2}) {
        SpeakerModel* speaker = Speaker(type);
        // With address 0 and no name given, the record has neither an ostrelAddress nor a name
        // key. Both appear further down, once the loudspeaker has been given them.
        speaker->setAddress(0);
        QVariantMap record = speaker->serialize().toMap();
        QStringList expected = PersistedProperties;
        expected << "modelname"
                 << "type"
                 << "idString"
                 << "eqModel";
        // QVariantMap returns its keys in ascending order, so the expected list, which has four
        // more names added at its end, must be sorted before the two are compared.
        expected.sort();
        EXPECT_EQ(record.keys(), expected) << type;

        speaker->setName(QStringLiteral("Front fill"));
        speaker->setAddress(17);
        record = speaker->serialize().toMap();
        EXPECT_EQ(record.value("ostrelAddress"), QVariant(17));
        EXPECT_EQ(record.value("name"), QVariant(QStringLiteral("Front fill")));
        EXPECT_EQ(record.value("modelname"), QVariant(SpeakerModel::modelNameOf(type)));
        EXPECT_EQ(record.value("idString"), QVariant(speaker->idString()));

        // The stored types are part of the record's form: gain is a double, the loudspeaker's size
        // is a float, and the group is written as a plain int. A key that is absent would give an
        // invalid variant and fail here too.
        const std::map<QMetaType::Type, QStringList> types = {
            {QMetaType::Int, {"type", "group", "auxPort", "spkFirmStatus", "ostrelAddress"}},
            {QMetaType::Bool, {"mute", "tuning", "polarity", "deviceStatus", "updateChecked", "frontLedOn"}},
            {QMetaType::Double, {"gain", "delayAmount", "progressPCT"}},
            {QMetaType::Float, {"spkWidth", "spkHeight"}},
            {QMetaType::QString, {"keyString", "macString", "ioNexaXLR1", "cldVersion"}},
            {QMetaType::QVariantMap, {"eqModel"}}};
        for (const auto& [metaType, names] : types) {
            for (const QString& name : names) {
                EXPECT_EQ(record.value(name).userType(), int(metaType)) << name.toStdString();
            }
        }
    }
}

TEST_F(SpeakerModelTest, ARecordRestoresTheLoudspeakerOnAnOfflineDevice)
{
    SpeakerModel* saved = Speaker(SpeakerModel::TarnF2);
    saved->setName(QStringLiteral("Wedge 2"));
    saved->setKeyString(QStringLiteral("{11111111-2222-4333-8444-555555555555}"));
    saved->setMac(QStringLiteral("00:1a:2b:3c:4d:5e"));
    saved->setFWVersion(QStringLiteral("2.1.0"));
    saved->setGain(0.25);
    saved->setMute(true);
    // The switch is flipped from its present state rather than set to a fixed one, so the restored
    // value cannot be right merely by being the default.
    saved->setMicLineInput1(!saved->micLineInput1());
    saved->setAuxPort(4);
    saved->setSpkWidth(30);
    saved->eqModel()->setBandGain(2, 0.75);
    const QVariant record = saved->serialize();

    // The model starts without a type. The record has to supply it first, since the bindings for
    // gain, mute and the equaliser depend on it.
    auto* restored = new SpeakerModel(*m_speakers, *m_state);
    restored->deserialize(record);
    EXPECT_EQ(restored->type(), SpeakerModel::TarnF2);
    EXPECT_EQ(restored->modelName(), QStringLiteral("TarnF2"));
    EXPECT_EQ(restored->name(), QStringLiteral("Wedge 2"));
    EXPECT_EQ(restored->idString(), saved->idString());
    EXPECT_EQ(restored->getKey(), saved->getKey());
    EXPECT_EQ(restored->macString(), saved->macString());
    EXPECT_EQ(restored->ioNexaId(), QStringLiteral("TarnF2_3C4D5E"));
    EXPECT_EQ(restored->fwVersion(), QStringLiteral("2.1.0"));
    EXPECT_EQ(restored->gain(), saved->gain());
    EXPECT_TRUE(restored->mute());
    EXPECT_EQ(restored->micLineInput1(), saved->micLineInput1());
    EXPECT_EQ(restored->auxPort(), 4);
    EXPECT_EQ(restored->spkWidth(), 30.0f);
    EXPECT_EQ(restored->address(), saved->address());
    EXPECT_FLOAT_EQ(restored->eqModel()->getBandGain(2), saved->eqModel()->getBandGain(2));
    // Its own offline device, known to the system information.
    ASSERT_NE(restored->offlineDevice(), nullptr);
    // The restored loudspeaker must not share the saved one's device, or a change to one would
    // show in the other.
    EXPECT_NE(restored->device(), saved->device());
    EXPECT_EQ(restored->device(), restored->offlineDevice());
    EXPECT_NE(m_information->findByDeviceId(restored->device()->getDeviceId()), nullptr);
    EXPECT_FALSE(restored->deviceStatus());

    // The group of the record places the loudspeaker in the venue; gain and mute are the record's
    // whatever joining the group did.
    QVariantMap placed = record.toMap();
    // The group is put in as an int because that is how serialize() writes it.
    placed["group"] = int(Group::Monitor3);
    auto* monitor = new SpeakerModel(*m_speakers, *m_state);
    monitor->deserialize(placed);
    EXPECT_TRUE(m_speakers->findGroupModel(Group::Monitor3)->includesDevice(monitor));
    EXPECT_TRUE(m_speakers->venueSpeakers()->contains(monitor));
    EXPECT_EQ(monitor->group(), Group::Monitor3);
    EXPECT_EQ(monitor->gain(), saved->gain());
    EXPECT_TRUE(monitor->mute());

    // A loudspeaker nobody named keeps the name its device reports.
    auto* reported = new SpeakerModel(*m_speakers, *m_state, SpeakerModel::TarnF1);
    reported->setOfflineDevice(m_information->createOfflineDevice("My Velk TarnF1", "TarnF1"), false);
    ASSERT_EQ(reported->editableName(), QStringLiteral("My Velk TarnF1"));
    SpeakerModel reportedAgain(*m_speakers, *m_state);
    reportedAgain.deserialize(reported->serialize());
    EXPECT_EQ(reportedAgain.name(), QStringLiteral("My Velk TarnF1"));
    EXPECT_EQ(reportedAgain.editableName(), QStringLiteral("My Velk TarnF1"));

    // A record without a name shows the model; without a model name nothing is bound.
    QVariantMap unnamed = record.toMap();
    unnamed.remove("name");
    // Without an idString in the record the id ends up null. The one given at construction is not
    // kept, as the check below shows.
    unnamed.remove("idString");
    SpeakerModel plain(*m_speakers, *m_state);
    plain.deserialize(unnamed);
    EXPECT_EQ(plain.name(), QStringLiteral("TarnF2"));
    EXPECT_TRUE(plain.id().isNull());

    QVariantMap nameless = record.toMap();
    // The model is recorded twice, by name and by number, so both keys are taken out.
    nameless.remove("modelname");
    nameless.remove("type");
    SpeakerModel unknown(*m_speakers, *m_state);
    unknown.deserialize(nameless);
    EXPECT_EQ(unknown.type(), SpeakerModel::UnknownDeviceType);
    EXPECT_TRUE(unknown.svLookup().allSendableSVPaths().isEmpty());

    // Numbers that name no model or position count as missing.
    QVariantMap strange = unnamed;
    strange["modelname"] = QStringLiteral("Other");
    strange["type"] = 42;
    // A number that is no group falls back to DevicePool. The unknown model text is still kept,
    // and since this record has no name either, "Other" is what is shown.
    strange["group"] = -7;
    SpeakerModel odd(*m_speakers, *m_state);
    odd.deserialize(strange);
    EXPECT_EQ(odd.type(), SpeakerModel::UnknownDeviceType);
    EXPECT_EQ(odd.group(), Group::DevicePool);
    EXPECT_EQ(odd.name(), QStringLiteral("Other"));

    // The offline device goes with the loudspeaker.
    const std::uint32_t id = restored->device()->getDeviceId();
    // The device's id is read beforehand, because neither the model nor its device can be asked
    // after this.
    delete restored;
    EXPECT_EQ(m_information->findByDeviceId(id), nullptr);
}

TEST_F(SpeakerModelTest, ResetReturnsEverySettingToItsDefault)
{
    SpeakerModel* speaker = Speaker(SpeakerModel::TarnF1);
    const double defaultGain = speaker->gain();
    // The new gain is at least 0.4 away from the default, so the reset has something visible to
    // undo: a default of 0.7 is changed to 0.1, and one of 0.3 to 0.9.
    speaker->setGain(defaultGain > 0.5 ? 0.1 : 0.9);
    speaker->setMute(!speaker->mute());
    speaker->eqModel()->setBandGain(0, 0.9);
    int paths = 0;
    for (const QString& path : speaker->svLookup().allSendableSVPaths()) {
        // Equaliser paths are left out of the count, because resetting them does not announce the
        // gain.
        paths += path.contains("Peq") ? 0 : 1;
    }
    QSignalSpy gain(speaker, &SpeakerModel::gainChanged);
    speaker->reset();
    // The gain is announced once for each path reset outside the equaliser, not once for the whole
    // reset, so a listener must cope with a run of signals.
    EXPECT_EQ(gain.count(), paths);
    EXPECT_EQ(speaker->gain(), defaultGain);
    EXPECT_TRUE(speaker->sv(SpeakerModel::Mute)->isDefault());
    EXPECT_TRUE(speaker->eqModel()->isBandDefault(0));
}

TEST_F(SpeakerModelTest, ACopyHasTheLooksButNotTheIdentity)
{
    SpeakerModel* original = Speaker(SpeakerModel::Tarn_S2);
    original->setName(QStringLiteral("Sub A"));
    original->setKeyString(QStringLiteral("{11111111-2222-4333-8444-555555555555}"));
    original->setMac(QStringLiteral("00:1a:2b:3c:4d:5e"));
    original->setFWVersion(QStringLiteral("3.0"));
    original->setIpString(QStringLiteral("127.0.0.5"));
    original->setGroup(Group::RightSubs);
    original->setSpkHeight(40);

    // The copy takes over what is shown, such as name, image, size, versions and group. The key,
    // the MAC and the device stay behind, and it gets an id of its own, so it cannot be mistaken
    // for the same loudspeaker.
    SpeakerModel copy(*m_speakers, *m_state, *original);
    EXPECT_EQ(copy.type(), SpeakerModel::Tarn_S2);
    EXPECT_EQ(copy.name(), QStringLiteral("Sub A"));
    EXPECT_EQ(copy.modelName(), original->modelName());
    EXPECT_EQ(copy.image(), original->image());
    EXPECT_EQ(copy.fwVersion(), QStringLiteral("3.0"));
    EXPECT_EQ(copy.ipString(), QStringLiteral("127.0.0.5"));
    EXPECT_EQ(copy.group(), Group::RightSubs);
    EXPECT_EQ(copy.spkHeight(), 40.0f);
    EXPECT_NE(copy.idString(), original->idString());
    EXPECT_TRUE(copy.getKey().isNull());
    EXPECT_EQ(copy.device(), nullptr);
    EXPECT_TRUE(copy.macString().isEmpty());
    // The bindings come from the type alone, so the copy has its proxies although no device is
    // attached to it.
    EXPECT_NE(copy.svLookup().proxy("\\\\Node\\Back Panel\\SV\\Polarity"), nullptr);
}

// --- Online state and firmware -------------------------------------------------------------------

TEST_F(SpeakerModelTest, TheReportedVersionMarksTheFirmwareUpToDateOnlyWhenItIsTheCloudsOne)
{
    struct Case
    {
        const char* cloud;
        const char* reported;
        int status;
    };
    // Status 0 means up to date and 1 is where a loudspeaker starts. An empty cloud version
    // matches nothing, not even an empty report. The texts must be equal as a whole, so 2.0.1 does
    // not count as 2.0.
    const Case cases[] = {{"", "", 1}, {"", "2.0", 1}, {"2.0", "2.0", 0}, {"2.0", "2.0.1", 1}};
    for (const Case& c : cases) {
        // The cloud version has to be known first, because the comparison is made when the
        // loudspeaker reports its own version.
        SpeakerModel::setCLDVersion(QString::fromLatin1(c.cloud));
        SpeakerModel speaker(*m_speakers, *m_state, SpeakerModel::TarnF1);
        QSignalSpy status(&speaker, &SpeakerModel::spkFirmStatusChanged);
        speaker.setFWVersion(QString::fromLatin1(c.reported));
        EXPECT_EQ(speaker.spkFirmStatus(), c.status) << c.cloud << " " << c.reported;
        // The status is announced when it turns to 0. In the other cases it stays at 1 and no
        // signal is sent.
        EXPECT_EQ(status.count(), c.status == 0 ? 1 : 0);
        EXPECT_EQ(speaker.fwVersion(), c.reported);
    }
}

TEST_F(SpeakerModelTest, TheOnlineImageFollowsTheModelNamedByTheText)
{
    SpeakerModel speaker(*m_speakers, *m_state, SpeakerModel::Tarn_S2);
    QSignalSpy status(&speaker, &SpeakerModel::deviceStatusChanged);
    // The model is the text before the bracket, so "TarnS2(2)" is read as TarnS2. The text decides
    // the image, not the loudspeaker's type: the next call gives this sub the image of a TarnF3.
    speaker.updateOnlineDeviceImg(QStringLiteral("TarnS2(2)"), true);
    EXPECT_EQ(speaker.image(), QStringLiteral("qrc:///Icons/Icons/Icon_TarnS2-Active.png"));
    EXPECT_TRUE(speaker.deviceStatus());
    speaker.updateOnlineDeviceImg(QStringLiteral("TarnF3"), false);
    EXPECT_EQ(speaker.image(), QStringLiteral("qrc:///Icons/Icons/Icon_TarnF3-Inactive.png"));
    EXPECT_FALSE(speaker.deviceStatus());
    // An unknown name empties the image, yet the loudspeaker still goes online.
    speaker.updateOnlineDeviceImg(QStringLiteral("Sub left"), true);
    EXPECT_TRUE(speaker.image().isEmpty());
    speaker.updateOnlineDeviceImg(QStringLiteral("TarnS2 (2)"), true); // the blank stays in the name
    EXPECT_TRUE(speaker.image().isEmpty());
    // Four calls give three signals: off to on, on to off, off to on, and the last call finds the
    // status already on.
    EXPECT_EQ(status.count(), 3);
}

// Online while the application is online and the loudspeaker is found; the application going
// offline takes every online loudspeaker offline and out of the found list.
TEST_F(SpeakerModelTest, OnlineFollowsTheApplicationAndTheFoundList)
{
    SpeakerModel* found = Speaker(SpeakerModel::TarnF1);
    SpeakerModel* saved = Speaker(SpeakerModel::TarnF2);
    // Being found is not enough while the application is offline, so the flag stays off until the
    // next step.
    m_speakers->foundSpeakers()->add(found);
    EXPECT_FALSE(found->isNodeOnline());

    m_state->setOnlineState(ApplicationState::Online);
    EXPECT_TRUE(found->isNodeOnline());
    EXPECT_FALSE(saved->isNodeOnline());
    // While the application is online, joining the found list is itself enough to put a
    // loudspeaker online.
    m_speakers->foundSpeakers()->add(saved);
    EXPECT_TRUE(saved->isNodeOnline());

    // Locate is switched on after the loudspeaker has come online, since that change would have
    // switched it off again.
    found->setLocateOn(true);
    QSignalSpy offline(found, &SpeakerModel::isNodeOnlineChanged);
    m_state->setOnlineState(ApplicationState::Offline);
    EXPECT_EQ(offline.count(), 1);
    EXPECT_FALSE(found->isNodeOnline());
    EXPECT_FALSE(found->locateOn());
    EXPECT_FALSE(m_speakers->foundSpeakers()->contains(found));
}

TEST_F(SpeakerModelTest, FirmwareFieldsAnnounceEveryWrite)
{
    SpeakerModel speaker(*m_speakers, *m_state, SpeakerModel::TarnF1);
    QSignalSpy status(&speaker, &SpeakerModel::spkFirmStatusChanged);
    QSignalSpy progress(&speaker, &SpeakerModel::progressPCTChanged);
    speaker.setSpkFirmStatus(2);
    // The same status is written twice and announced twice. Unlike the properties behind a proxy,
    // these fields do not compare with the old value first.
    speaker.setSpkFirmStatus(2);
    speaker.setprogressPCT(0.5);
    EXPECT_EQ(status.count(), 2);
    ASSERT_EQ(progress.count(), 1);
    // The signal carries the loudspeaker itself, so one listener can tell several updates apart.
    EXPECT_EQ(progress.front().front().value<SpeakerModel*>(), &speaker);
    speaker.clear();
    // clear() sets the progress back without a signal, so whatever shows it has to be refreshed by
    // other means.
    EXPECT_EQ(speaker.progressPCT(), 0.0);
    EXPECT_EQ(progress.count(), 1);
}

// Removing the selected loudspeaker clears the selection; its device leaves the system
// information, and the model goes once control returns to the event loop.
TEST_F(SpeakerModelTest, RemoveLetsGoOfEverything)
{
    SpeakerModel* speaker = Speaker(SpeakerModel::TarnF1);
    // The id is noted now because the loudspeaker no longer has a device to ask after remove().
    const std::uint32_t id = speaker->device()->getDeviceId();
    m_speakers->setSelectedSpeaker(speaker);
    // A QPointer turns null when its object is destroyed, which lets the test see the moment of
    // deletion without touching the object.
    QPointer<SpeakerModel> alive(speaker);
    QSignalSpy deleting(speaker, &SpeakerModel::deletingModel);
    speaker->remove();
    EXPECT_EQ(m_speakers->selectedSpeaker(), nullptr);
    EXPECT_EQ(deleting.count(), 1);
    // Reading the model here is still valid because its destruction waits for the event loop. The
    // device, in contrast, is already gone when remove() returns.
    EXPECT_EQ(speaker->device(), nullptr);
    EXPECT_EQ(m_information->findByDeviceId(id), nullptr);
    // Running the event loop carries out the pending deletion.
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 1000));
}

} // namespace

// The QML engine's form needs the loudspeaker system.
TEST(SpeakerModel, TheQmlFormNeedsTheSystemModel)
{
    // The constructor without arguments looks up the one SpeakersModeModel instance and throws
    // when there is none. This is a plain TEST without the fixture, so no loudspeaker system has
    // been set up for it.
    EXPECT_THROW(SpeakerModel(), Singleton<SpeakersModeModel>::NoSingletonInstance);
}
