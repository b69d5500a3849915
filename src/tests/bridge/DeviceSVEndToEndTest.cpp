// State-variable proxies of a found loudspeaker, through the application object, against a test
// loudspeaker on loopback addresses: while the layout is edited a gain change stays in the
// application and only the locate sweep goes out; outside editing a change goes to the
// loudspeaker as a "Set", and the application's copy changes when the loudspeaker reports it.

#include "TestApplication.h"
#include "TestLoudspeaker.h"

#include "ApplicationState.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/SVLookup.h"
#include "common/NetworkTargets.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using BridgeTest::TestApplication;
using OmbrelTest::TestLoudspeaker;

namespace {

const std::string Gain = "Node/Output Gain/Channel_1_Gain";
const std::string LocateSweep = "Node/Back Panel/LocateSweep";

class DeviceSVEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        using namespace Ombrel;
        // Addresses of this test alone, so tests running at once never meet.
        NetworkTargets::setOverride(NetworkTarget::BroadcastAddress, "127.0.22.2");
        NetworkTargets::setOverride(NetworkTarget::AllHostsAddress, "127.0.22.3");
        NetworkTargets::setOverride(NetworkTarget::AccessPointAddress, "127.0.22.2");
        m_application = std::make_unique<TestApplication>();
        ASSERT_TRUE(m_application->StartNetworking());

        TestLoudspeaker::Options options;
        options.address = "127.0.22.2";
        options.port = m_application->DatagramPort();
        options.design = "TarnF1";
        m_loudspeaker = std::make_unique<TestLoudspeaker>(options);
        ASSERT_TRUE(m_loudspeaker->Start());
        ASSERT_TRUE(TestApplication::WaitFor([this] { return Found() != nullptr; }));
        // The answer to the request for all values is in: later reports are the test's own.
        ASSERT_TRUE(TestApplication::WaitFor([this] { return Syncs() == 1; }));
        SetLoudspeakerGain("-3");
        ASSERT_TRUE(TestApplication::WaitFor([this] { return m_gain.getValueAsQString() == "-3.0dB"; }));
        m_application->speakers().setEditSpeakers(true);
    }

    void TearDown() override
    {
        m_lookup.reset();
        m_loudspeaker.reset();
        m_application.reset();
        Ombrel::NetworkTargets::clearOverrides();
    }

    Nestra::SpeakerModel* Found()
    {
        Nestra::SpeakerModel* speaker = m_application->speakers().foundSpeakers()->findKey(
            Nestra::SpeakersModeModel::keyOf(m_loudspeaker->Guid()));
        if (speaker && !m_lookup) {
            m_lookup = std::make_unique<Nestra::SVLookup>();
            // The loudspeaker system is the proxies' outlet, as for the loudspeaker's own.
            m_lookup->setOutlet(m_application->speakers().valueOutlet());
            m_lookup->addProperty(m_gain, "\\\\Node\\Output Gain\\SV\\Channel_1_Gain");
            m_lookup->addProperty(m_locate, "\\\\Node\\Back Panel\\SV\\LocateSweep");
            m_lookup->setDevice(speaker->device(), false);
        }
        return speaker;
    }

    long Syncs() const
    {
        const std::vector<std::string> received = m_loudspeaker->ReceivedCommands();
        return std::count(received.begin(), received.end(), "Sync");
    }

    // The "Set" lines the loudspeaker received for a path.
    std::vector<std::string> SetsOf(const std::string& path) const
    {
        std::vector<std::string> sets;
        for (const std::string& line : m_loudspeaker->ReceivedCommands()) {
            if (line.rfind("Set^", 0) == 0 && line.find(path) != std::string::npos) {
                sets.push_back(line);
            }
        }
        return sets;
    }

    std::string LoudspeakerValue(const std::string& path) const
    {
        std::string value;
        m_loudspeaker->Model().Value(path, value);
        return value;
    }

    // Changes the loudspeaker's gain as the application's own request would: through "Set" outside
    // editing.
    void SetLoudspeakerGain(const char* text)
    {
        m_application->speakers().setEditSpeakers(false);
        m_gain.setValueString(text);
    }

    std::unique_ptr<TestApplication> m_application;
    std::unique_ptr<TestLoudspeaker> m_loudspeaker;
    Nestra::DeviceSV m_gain;
    Nestra::DeviceSV m_locate;
    std::unique_ptr<Nestra::SVLookup> m_lookup;
};

TEST_F(DeviceSVEndToEnd, WhileEditingAGainChangeStaysHereAndTheLocateSweepIsSent)
{
    QSignalSpy offline(&m_gain, &Nestra::DeviceSV::offlineValueChanged);
    QSignalSpy reported(&m_gain, &Nestra::DeviceSV::valueFromDeviceChanged);
    const std::size_t gainSets = SetsOf(Gain).size();
    m_application->state().clearModelDirty();

    m_gain.setValueString("-10");
    EXPECT_EQ(offline.count(), 1);
    EXPECT_EQ(reported.count(), 0);
    EXPECT_EQ(m_gain.getValueAsQString(), "-10.0dB");
    EXPECT_TRUE(m_application->state().modelDirty());

    // The locate sweep goes out as a "Set" on its protocol path and is not written here: the
    // application's copy changes when the loudspeaker answers.
    QSignalSpy locateReported(&m_locate, &Nestra::DeviceSV::valueFromDeviceChanged);
    QSignalSpy locateOffline(&m_locate, &Nestra::DeviceSV::offlineValueChanged);
    m_locate.setValueByBool(true);
    EXPECT_EQ(m_locate.value(), 0.0);
    ASSERT_TRUE(TestApplication::WaitFor([this] { return !SetsOf(LocateSweep).empty(); }));
    EXPECT_EQ(SetsOf(LocateSweep), (std::vector<std::string>{"Set^Node/Back Panel/LocateSweep^On"}));
    EXPECT_TRUE(TestApplication::WaitFor([this] { return LoudspeakerValue(LocateSweep) == "On"; }))
        << LoudspeakerValue(LocateSweep);
    EXPECT_TRUE(TestApplication::WaitFor([this] { return m_locate.value() == 1.0; }));
    EXPECT_EQ(locateReported.count(), 1);
    EXPECT_EQ(locateOffline.count(), 0);

    // Meanwhile nothing of the gain left the application.
    EXPECT_EQ(SetsOf(Gain).size(), gainSets);
    EXPECT_EQ(LoudspeakerValue(Gain), "-3");
}

TEST_F(DeviceSVEndToEnd, OutsideEditingAGainChangeGoesToTheLoudspeakerAndComesBackAsItsReport)
{
    m_application->speakers().setEditSpeakers(false);
    QSignalSpy offline(&m_gain, &Nestra::DeviceSV::offlineValueChanged);
    QSignalSpy reported(&m_gain, &Nestra::DeviceSV::valueFromDeviceChanged);
    m_application->state().clearModelDirty();

    m_gain.setValueString("-20");
    EXPECT_EQ(m_gain.getValueAsQString(), "-3.0dB"); // not written here
    EXPECT_TRUE(m_application->state().modelDirty());
    ASSERT_TRUE(TestApplication::WaitFor([this] { return LoudspeakerValue(Gain) == "-20"; }))
        << LoudspeakerValue(Gain);
    ASSERT_TRUE(TestApplication::WaitFor([this] { return m_gain.getValueAsQString() == "-20.0dB"; }));
    EXPECT_EQ(reported.count(), 1);
    EXPECT_EQ(offline.count(), 0);
    EXPECT_EQ(SetsOf(Gain).back(), "Set^" + Gain + "^-20");

    // A position goes as the gain law's text: the bottom of the range is "-inf".
    m_gain.setValue(0.0);
    ASSERT_TRUE(TestApplication::WaitFor([this] { return m_gain.getValueAsQString() == "-inf"; }))
        << m_gain.getValueAsQString().toStdString();
    EXPECT_EQ(SetsOf(Gain).back(), "Set^" + Gain + "^-inf");
    EXPECT_EQ(reported.count(), 2);
    EXPECT_EQ(offline.count(), 0);
}

} // namespace
