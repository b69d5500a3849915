// The state-variable proxy on a device built from a shipped design: binding, the normalised
// and text values, the rule that decides between sending and writing offline, and the reports
// that come back through the lookup's observer. Sending over a connection is shown end to end
// against a test loudspeaker (bridge tests).

#include "LoudspeakerDeviceFixture.h"

#include "Model/loudspeakers/ISpeakerLink.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/IValueOutlet.h"
#include "Model/parameters/SVLookup.h"

#include <QObject>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace LoudspeakerPaths;
using Nestra::DeviceSV;

namespace {

// The proxy's signals in the order they came.
class SignalLog
{
public:
    explicit SignalLog(DeviceSV& proxy)
    {
        QObject::connect(&proxy, &DeviceSV::valueChanged, [this] { names.emplace_back("valueChanged"); });
        QObject::connect(&proxy, &DeviceSV::valueFromDeviceChanged,
                         [this] { names.emplace_back("valueFromDeviceChanged"); });
        QObject::connect(&proxy, &DeviceSV::offlineValueChanged,
                         [this] { names.emplace_back("offlineValueChanged"); });
    }

    std::vector<std::string> names;
};

// An outlet that keeps what it is handed and answers as a loudspeaker link would.
class RecordingOutlet : public Nestra::IValueOutlet
{
public:
    struct Sent
    {
        const Sarn::Device* device;
        std::string path;
        std::string text;
    };

    bool canSendValue(const std::string&) const override { return allowed; }
    bool sendValue(const Sarn::Device* device, const std::string& path, const std::string& text) override
    {
        sent.push_back({device, path, text});
        return connected;
    }
    void valueChanged() override { ++changes; }

    bool allowed = true;
    bool connected = true;
    std::vector<Sent> sent;
    int changes = 0;
};

// A loudspeaker link that keeps the values it is asked to set, as if connected.
class RecordingLink : public Nestra::ISpeakerLink
{
public:
    Ostrel3::ConnectionHandle connectionOf(const Sarn::Device*) const override { return nullptr; }
    bool setValue(const Sarn::Device* device, const std::string& path, const std::string& text) override
    {
        values.push_back({device, path, text});
        return true;
    }
    bool getValue(const Sarn::Device*, const std::string&) override { return false; }
    bool subscribe(const Sarn::Device*, const std::string&, bool) override { return false; }
    bool requestAll(const Sarn::Device*) override { return false; }
    bool requestAllAgain(const Sarn::Device*) override { return false; }
    bool locate(const Sarn::Device*, bool) override { return false; }
    void meters(const boost::uuids::uuid&, bool) override {}

    std::vector<RecordingOutlet::Sent> values;
};

class DeviceSVTest : public LoudspeakerDeviceFixture
{
protected:
    void SetUp() override
    {
        LoudspeakerDeviceFixture::SetUp();
        // The loudspeaker system is every loudspeaker proxy's outlet.
        m_lookup.setOutlet(m_speakers->valueOutlet());
    }

    // A proxy registered and bound as the loudspeaker models do it.
    DeviceSV& Bound(DeviceSV& proxy, const std::string& path)
    {
        m_lookup.addProperty(proxy, path.c_str());
        m_lookup.setDevice(m_device.get(), false);
        return proxy;
    }

    bool Dirty() const { return m_state->modelDirty(); }

    Nestra::SVLookup m_lookup;
};

TEST_F(DeviceSVTest, BoundProxyReadsTheVariableAsPositionTextAndDefault)
{
    DeviceSV gain;
    Bound(gain, Gain);
    ASSERT_TRUE(gain.isBound());
    ASSERT_TRUE(gain.hasSV());
    EXPECT_EQ(gain.getSV(), &SV(*m_device, Gain));
    EXPECT_EQ(gain.name(), "Channel_1_Gain");
    EXPECT_EQ(gain.pathText().toStdString(), Gain);
    EXPECT_TRUE(gain.isWriteable());

    EXPECT_DOUBLE_EQ(gain.value(), 1.0);          // 0 dB at the top of -120..0 dB
    EXPECT_EQ(gain.getValueAsQString(), "0.0dB"); // the gain law writes one decimal
    EXPECT_TRUE(gain.isDefault());
    EXPECT_DOUBLE_EQ(gain.defaultValue(), 1.0);

    Report(*m_device, Gain, "-6");
    EXPECT_EQ(gain.getValueAsQString(), "-6.0dB");
    EXPECT_LT(gain.value(), 1.0);
    EXPECT_FALSE(gain.isDefault());
    EXPECT_DOUBLE_EQ(gain.defaultValue(), 1.0);
}

TEST_F(DeviceSVTest, EnumeratedVariableIsWrittenAndReadByItsNames)
{
    m_speakers->setEditSpeakers(false);
    DeviceSV type;
    Bound(type, BandType);
    EXPECT_EQ(type.getValueAsQString(), "Bell");

    type.setValue(1.0);
    EXPECT_EQ(type.getValueAsQString(), "Highpass -12");
    EXPECT_DOUBLE_EQ(Units(*m_device, BandType), 6.0);

    type.setValueString("Low Shelf");
    EXPECT_DOUBLE_EQ(Units(*m_device, BandType), 1.0);
    EXPECT_EQ(type.property("valueString").toString(), "Low Shelf");
}

TEST_F(DeviceSVTest, ProxyWithoutItsVariableStaysUnboundAndChangesNothing)
{
    struct Case
    {
        const char* what;
        std::string path;
        QString name;
    };
    const Case cases[] = {
        {"the object has no variable of the name", Gain, "Channel_9_Gain"},
        {"no such object", "\\\\Node\\Nothing\\SV\\Gain", "Gain"},
        {"no such virtual device", "\\\\Other\\Output Gain\\SV\\Channel_1_Gain", "Channel_1_Gain"},
        {"the path names a variable container", "\\\\Node\\Output Gain\\SV", "SV"},
        {"empty path", "", "Gain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeviceSV proxy(Sarn::OstString(c.path), c.name, true);
        SignalLog log(proxy);
        proxy.setDevice(m_device.get(), false);
        EXPECT_FALSE(proxy.isBound());
        EXPECT_FALSE(proxy.hasSV());
        EXPECT_EQ(proxy.getSV(), nullptr);
        EXPECT_EQ(proxy.value(), 0.0);
        EXPECT_TRUE(proxy.getValueAsQString().isEmpty());
        EXPECT_FALSE(proxy.isDefault());
        EXPECT_EQ(proxy.defaultValue(), 0.0);

        proxy.setValue(0.25);
        proxy.setValueString("-12");
        EXPECT_TRUE(log.names.empty());
        EXPECT_FALSE(Dirty());
        EXPECT_DOUBLE_EQ(Units(*m_device, Gain), 0.0);
    }
}

TEST_F(DeviceSVTest, OnlyPositionsFromZeroToOneAreTaken)
{
    struct Case
    {
        double position;
        bool taken;
    };
    const Case cases[] = {{0.0, true},   {1.0, true},
                          {0.5, true},   {1.0000001, false},
                          {-0.1, false}, {std::numeric_limits<double>::quiet_NaN(), false}};
    m_speakers->setEditSpeakers(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        DeviceSV gain(Sarn::OstString(Gain), "Channel_1_Gain", true);
        gain.setDevice(m_device.get(), false);
        Report(*m_device, Gain, "-60");
        const double before = gain.value();

        // The value goes as the law's text (a tenth of a decibel), so it lands near the position.
        gain.setValue(c.position);
        EXPECT_NEAR(gain.value(), c.taken ? c.position : before, 1e-3);
    }
}

TEST_F(DeviceSVTest, WhileTheLayoutIsEditedAGainChangeIsWrittenLocallyAndAnnouncedAsOffline)
{
    ASSERT_TRUE(m_speakers->editSpeakers());
    DeviceSV gain;
    Bound(gain, Gain);
    SignalLog log(gain);

    gain.setValueString("-10");
    EXPECT_DOUBLE_EQ(Units(*m_device, Gain), -10.0);
    EXPECT_EQ(log.names, (std::vector<std::string>{"offlineValueChanged"}));
    EXPECT_TRUE(Dirty());
}

TEST_F(DeviceSVTest, WithoutAConnectionAChangeIsWrittenLocallyAndReportedBeforeTheOfflineSignal)
{
    m_speakers->setEditSpeakers(false);
    DeviceSV gain;
    Bound(gain, Gain);
    SignalLog log(gain);

    gain.setValue(0.5);
    EXPECT_NEAR(gain.value(), 0.5, 1e-3);
    EXPECT_EQ(log.names,
              (std::vector<std::string>{"valueFromDeviceChanged", "valueChanged", "offlineValueChanged"}));
    EXPECT_TRUE(Dirty());
}

TEST_F(DeviceSVTest, AValueBeyondTheVariablesRangeStopsAtItsLimit)
{
    m_speakers->setEditSpeakers(false);
    DeviceSV gain;
    Bound(gain, Gain);
    DeviceSV frequency;
    Bound(frequency, "\\\\Node\\Peq\\SV\\B_1_Freq");

    struct Case
    {
        DeviceSV* proxy;
        const char* text;
        double position;
    };
    const Case cases[] = {
        {&gain, "-200", 0.0},
        {&gain, "12", 1.0},
        {&frequency, "5Hz", 0.0},
        {&frequency, "40kHz", 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        c.proxy->setValueString(c.text);
        EXPECT_DOUBLE_EQ(c.proxy->value(), c.position);
    }
    EXPECT_DOUBLE_EQ(Units(*m_device, Gain), 0.0);
    EXPECT_EQ(frequency.getValueAsQString(), "22kHz");
}

TEST_F(DeviceSVTest, TheValueTheVariableShowsIsNotWrittenAgain)
{
    m_speakers->setEditSpeakers(false);
    DeviceSV gain;
    Bound(gain, Gain);
    SignalLog log(gain);

    gain.setValueString(gain.getValueAsQString());
    gain.setValue(gain.value());
    EXPECT_TRUE(log.names.empty());
    EXPECT_FALSE(Dirty());
}

TEST_F(DeviceSVTest, ReadOnlyAndDisabledVariablesAreNotWritten)
{
    m_speakers->setEditSpeakers(false);
    DeviceSV readOnly(Sarn::OstString(Gain), "Channel_1_Gain", false);
    readOnly.setDevice(m_device.get(), false);
    readOnly.setValue(0.25);
    readOnly.setValueString("-3");
    EXPECT_DOUBLE_EQ(Units(*m_device, Gain), 0.0);

    // A variable found disabled makes the proxy read-only for good.
    Sarn::SVBase& mute = SV(*m_device, Mute);
    mute.setEnabled(false, Sarn::InternalAddress());
    DeviceSV proxy;
    Bound(proxy, Mute);
    EXPECT_FALSE(proxy.isWriteable());
    mute.setEnabled(true, Sarn::InternalAddress());
    m_lookup.setDevice(m_device.get(), false);
    EXPECT_FALSE(proxy.isWriteable());
    proxy.setValueByBool(true);
    EXPECT_DOUBLE_EQ(Units(*m_device, Mute), 0.0);
    EXPECT_FALSE(Dirty());

    // Disabled after binding: the writable proxy still writes nothing.
    DeviceSV gain;
    Bound(gain, Gain);
    SV(*m_device, Gain).setEnabled(false, Sarn::InternalAddress());
    SignalLog log(gain);
    gain.setValue(0.25);
    gain.sendValueByString(Sarn::OstString("-3"));
    EXPECT_TRUE(log.names.empty());
    EXPECT_DOUBLE_EQ(Units(*m_device, Gain), 0.0);
    EXPECT_FALSE(Dirty());
}

TEST_F(DeviceSVTest, ReportsFromTheLoudspeakerEmitOncePerNewText)
{
    m_speakers->setEditSpeakers(false);
    DeviceSV gain;
    Bound(gain, Gain);
    SignalLog log(gain);

    Report(*m_device, Gain, "-20");
    EXPECT_EQ(log.names, (std::vector<std::string>{"valueFromDeviceChanged", "valueChanged"}));
    log.names.clear();

    // The same text again, and a report flagged unchanged: nothing.
    gain.onProxySVChanged(SV(*m_device, Gain), true);
    gain.onProxySVChanged(SV(*m_device, Gain), false);
    Report(*m_device, Gain, "-20");
    EXPECT_TRUE(log.names.empty());

    // While the layout is edited, a gain report is not passed on; a locate-sweep report is.
    m_speakers->setEditSpeakers(true);
    Report(*m_device, Gain, "-30");
    EXPECT_TRUE(log.names.empty());
    DeviceSV locate;
    Bound(locate, LocateSweep);
    SignalLog locateLog(locate);
    Report(*m_device, LocateSweep, "1");
    EXPECT_EQ(locateLog.names, (std::vector<std::string>{"valueFromDeviceChanged", "valueChanged"}));
}

TEST_F(DeviceSVTest, RebindingWithKeepValueCarriesThePositionOver)
{
    m_speakers->setEditSpeakers(false);
    DeviceSV gain;
    Bound(gain, Gain);
    gain.setValueString("-40");
    const double position = gain.value();

    std::unique_ptr<Sarn::Device> other = NewDevice();
    gain.setDevice(other.get(), true);
    EXPECT_NEAR(gain.value(), position, 1e-6);
    EXPECT_NEAR(Units(*other, Gain), -40.0, 1e-4);

    // From no device, the position carried is 0: the bottom of the range.
    DeviceSV fresh(Sarn::OstString(Gain), "Channel_1_Gain", true);
    fresh.setDevice(m_device.get(), true);
    EXPECT_DOUBLE_EQ(fresh.value(), 0.0);
    EXPECT_DOUBLE_EQ(Units(*m_device, Gain), -120.0);

    // Unbinding leaves nothing to read.
    gain.setDevice(nullptr, false);
    EXPECT_FALSE(gain.isBound());
    EXPECT_EQ(gain.value(), 0.0);
}

TEST_F(DeviceSVTest, TagsAreSetOnceBothAreKnown)
{
    DeviceSV proxy;
    proxy.setTags(Gain.c_str(), nullptr);
    EXPECT_EQ(proxy.pathText().toStdString(), Gain);
    EXPECT_TRUE(proxy.name().isEmpty());
    proxy.setTags(Mute.c_str(), "Channel_1_Mute");
    EXPECT_EQ(proxy.pathText().toStdString(), Mute);
    proxy.setTags(Gain.c_str(), "Channel_1_Gain");
    EXPECT_EQ(proxy.pathText().toStdString(), Mute);
    EXPECT_EQ(proxy.name(), "Channel_1_Mute");
}

// The proxy asks its outlet alone: a value the outlet takes is sent and not written locally (the
// loudspeaker reports it back); one it cannot send or does not allow is written locally.
TEST_F(DeviceSVTest, AChangeGoesThroughTheProxysOutlet)
{
    RecordingOutlet outlet;
    DeviceSV gain;
    Bound(gain, Gain);
    m_lookup.setOutlet(&outlet);
    SignalLog log(gain);

    gain.setValueString("-6");
    ASSERT_EQ(outlet.sent.size(), 1u);
    EXPECT_EQ(outlet.sent[0].device, m_device.get());
    EXPECT_EQ(outlet.sent[0].path, Gain);
    EXPECT_EQ(outlet.sent[0].text, "-6");
    EXPECT_EQ(outlet.changes, 1);
    EXPECT_DOUBLE_EQ(Units(*m_device, Gain), 0.0);
    EXPECT_TRUE(log.names.empty());

    outlet.connected = false;
    gain.setValueString("-6");
    EXPECT_EQ(outlet.sent.size(), 2u);
    EXPECT_DOUBLE_EQ(Units(*m_device, Gain), -6.0);
    EXPECT_EQ(outlet.changes, 2);

    outlet.allowed = false;
    gain.setValueString("-3");
    EXPECT_EQ(outlet.sent.size(), 2u) << "a value the outlet does not allow is not offered";
    EXPECT_DOUBLE_EQ(Units(*m_device, Gain), -3.0);
    EXPECT_EQ(outlet.changes, 3);
    EXPECT_EQ(log.names.back(), "offlineValueChanged");
}

// The loudspeaker system's outlet sends through the link the application handed to the system,
// in the protocol's spelling of the path, and marks the loaded system changed.
TEST_F(DeviceSVTest, TheSystemSendsAValueThroughTheLinkItWasHanded)
{
    m_speakers->setEditSpeakers(false);
    RecordingLink link;
    m_speakers->setSpeakerLink(&link);
    DeviceSV gain;
    Bound(gain, Gain);
    SignalLog log(gain);

    gain.setValueString("-6");
    m_speakers->setSpeakerLink(nullptr);
    ASSERT_EQ(link.values.size(), 1u);
    EXPECT_EQ(link.values[0].device, m_device.get());
    EXPECT_EQ(link.values[0].path, "Node/Output Gain/Channel_1_Gain");
    EXPECT_EQ(link.values[0].text, "-6");
    EXPECT_TRUE(Dirty());
    EXPECT_TRUE(log.names.empty());
    EXPECT_DOUBLE_EQ(Units(*m_device, Gain), 0.0);
}

// Without an outlet (and without any loudspeaker system or application at all) a change is
// only written locally: the proxy looks nothing up.
TEST_F(DeviceSVTest, WithoutAnOutletAChangeIsOnlyWrittenLocally)
{
    DeviceSV gain;
    Bound(gain, Gain);
    m_lookup.setOutlet(nullptr);
    m_locator.reset();
    m_state.reset();
    m_speakers.reset();
    SignalLog log(gain);

    gain.setValueString("-1");
    EXPECT_DOUBLE_EQ(Units(*m_device, Gain), -1.0);
    Report(*m_device, Gain, "-2");
    EXPECT_EQ(log.names,
              (std::vector<std::string>{"valueFromDeviceChanged", "valueChanged", "offlineValueChanged",
                                        "valueFromDeviceChanged", "valueChanged"}));
}

// Which paths may go to the loudspeakers, outside and while editing the layout.
TEST_F(DeviceSVTest, WhileEditingOnlyIoDeviceAndLocateSweepPathsAreSent)
{
    struct Case
    {
        std::string path;
        bool outside;
        bool editing;
    };
    const Case cases[] = {
        {Gain, true, false},
        {LocateSweep, true, true},
        {"\\\\Node\\Back Panel\\SV\\IoNexaXLR1", true, true},
        {"\\\\Node\\Back Panel\\SV\\ionexaXLR1", true, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        m_speakers->setEditSpeakers(false);
        EXPECT_EQ(m_speakers->canSendSV(c.path), c.outside);
        m_speakers->setEditSpeakers(true);
        EXPECT_EQ(m_speakers->canSendSV(c.path), c.editing);
    }
}

TEST(ProtocolPath, ConsolePathsAndProtocolPathsConvertBothWays)
{
    struct Case
    {
        std::string console;
        std::string protocol;
    };
    const Case cases[] = {
        {"\\\\Node\\Peq\\SV\\B_1_Freq", "Node/Peq/B_1_Freq"},
        {"\\\\Node\\Back Panel\\SV\\LocateSweep", "Node/Back Panel/LocateSweep"},
        {"\\\\Node\\Output Gain\\SV\\Channel_1_Gain", "Node/Output Gain/Channel_1_Gain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Nestra::ServiceLocator::ostrelFromTravesk(c.console), c.protocol);
        EXPECT_EQ(Nestra::ServiceLocator::traveskFromOstrel(c.protocol), c.console);
    }
    EXPECT_EQ(Nestra::ServiceLocator::ostrelFromTravesk("/Node/Peq/SV/Bypass"), "Node/Peq/Bypass");
    EXPECT_EQ(Nestra::ServiceLocator::ostrelFromTravesk("\\\\"), "");
}

} // namespace
