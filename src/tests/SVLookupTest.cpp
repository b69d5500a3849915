// A loudspeaker's registry of state-variable proxies on devices built from a shipped design:
// path operations, one observer per processing object that routes each change to its own
// proxy, rebinding, and the paths a full transfer sends.

#include "LoudspeakerDeviceFixture.h"

#include "Model/parameters/DevicePaths.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/SVLookup.h"
#include "sarn/streams/SarnException.h"

#include <QObject>

#include <map>
#include <string>
#include <vector>

using namespace LoudspeakerPaths;
using Nestra::DevicePaths;
using Nestra::DeviceSV;
using Nestra::SVLookup;

namespace {

// How often each proxy heard of a change from the device.
class ReportCount
{
public:
    // The connection lasts until the proxy is destroyed and holds a plain pointer to this counter,
    // so the proxy must not report after the counter is gone.
    void watch(DeviceSV& proxy)
    {
        QObject::connect(&proxy, &DeviceSV::valueFromDeviceChanged,
                         [this, &proxy] { ++counts[proxy.pathText().toStdString()]; });
    }

    // Keyed by the proxy's path text: proxies with the same path would share one count, and a
    // proxy that has not reported has no entry.
    std::map<std::string, int> counts;
};

class SVLookupTest : public LoudspeakerDeviceFixture
{
protected:
    void SetUp() override
    {
        LoudspeakerDeviceFixture::SetUp();
        m_speakers->setEditSpeakers(false);
    }
};

TEST(SVLookupPaths, SplitsPathsAndFindsTheProcessingObject)
{
    struct Case
    {
        std::string path;
        std::string name;
        std::string folder;
        std::string object;
    };
    // The object is the folder without its last component, but only if that component is exactly
    // "SV": "SVs" stays, and without "SV" folder and object are the same. Both kinds of separator
    // work, and a name without any separator comes back whole from all three functions.
    const Case cases[] = {
        {"\\\\Node\\Peq\\SV\\B_1_Freq", "B_1_Freq", "\\\\Node\\Peq\\SV", "\\\\Node\\Peq"},
        {"\\\\Node\\Peq\\SV\\Bypass", "Bypass", "\\\\Node\\Peq\\SV", "\\\\Node\\Peq"},
        {"/Node/Peq/SV/Bypass", "Bypass", "/Node/Peq/SV", "/Node/Peq"},
        {"\\\\Node\\Peq\\Bypass", "Bypass", "\\\\Node\\Peq", "\\\\Node\\Peq"},
        {"\\\\Node\\Peq\\SVs\\Bypass", "Bypass", "\\\\Node\\Peq\\SVs", "\\\\Node\\Peq\\SVs"},
        {"Bypass", "Bypass", "Bypass", "Bypass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(DevicePaths::split_fname(c.path), c.name);
        EXPECT_EQ(DevicePaths::split_fpath(c.path), c.folder);
        EXPECT_EQ(DevicePaths::POPath(c.path), c.object);
    }
}

TEST_F(SVLookupTest, ResolvesObjectsAndVariablesByConsolePath)
{
    Sarn::OstObject* peq = DevicePaths::ostObject(m_device.get(), "\\\\Node\\Peq");
    ASSERT_NE(peq, nullptr);
    EXPECT_EQ(peq->getName(), Sarn::OstString("Peq"));
    EXPECT_EQ(DevicePaths::getSVAddress(m_device.get(), Sarn::OstString(Bypass)),
              SV(*m_device, Bypass).getLocalSVAddress());

    // Paths the console does not know give nothing.
    EXPECT_EQ(DevicePaths::ostObject(m_device.get(), "\\\\Node\\Nothing"), nullptr);
    // For a variable, "not found" is a default-constructed address, the counterpart of the null
    // pointer for objects.
    EXPECT_EQ(DevicePaths::getSVAddress(m_device.get(), Sarn::OstString("\\\\Node\\Peq\\SV\\Nothing")),
              Sarn::LocalSVAddress());
    EXPECT_EQ(DevicePaths::ostObject(nullptr, "\\\\Node\\Peq"), nullptr);

    // A path of the other kind is an error that names it.
    try {
        // Bypass exists but is a variable, not an object. That throws, whereas an unknown name
        // just gives null.
        DevicePaths::ostObject(m_device.get(), Bypass);
        ADD_FAILURE() << "nothing thrown";
    } catch (const Sarn::SarnException& error) {
        EXPECT_NE(std::string(error.what()).find(Bypass), std::string::npos) << error.what();
    }
    EXPECT_THROW(DevicePaths::getSVAddress(m_device.get(), Sarn::OstString("\\\\Node\\Peq")),
                 Sarn::SarnException);
}

TEST_F(SVLookupTest, ProxiesOfOneObjectShareOneObserverAndEachHearsOnlyItsOwnVariable)
{
    DeviceSV bypass;
    DeviceSV flatten;
    DeviceSV gain;
    SVLookup lookup;
    lookup.addProperty(bypass, Bypass.c_str());
    lookup.addProperty(flatten, Flatten.c_str());
    lookup.addProperty(gain, Gain.c_str());
    // The proxy was made without a path, so it took the one given to addProperty(); its name is
    // the last component.
    EXPECT_EQ(bypass.name(), "Bypass");
    lookup.setDevice(m_device.get(), false);
    // Three proxies need two observers, because Bypass and Flatten belong to the same object. The
    // list is not in order of registration: Peq was added first but comes last.
    EXPECT_EQ(lookup.observedObjects(),
              (std::vector<Sarn::OstString>{"\\\\Node\\Output Gain", "\\\\Node\\Peq"}));

    ReportCount reports;
    for (DeviceSV* proxy : {&bypass, &flatten, &gain}) {
        reports.watch(*proxy);
    }
    Report(*m_device, Bypass, "0");
    Report(*m_device, Flatten, "Flat");
    Report(*m_device, Flatten, "Restore");
    // A variable without a proxy changes unheard.
    Report(*m_device, "\\\\Node\\Peq\\SV\\B_2_Gain", "3");
    // Comparing the whole map also shows that gain stayed silent and that B_2_Gain, a variable of
    // an observed object, reached no proxy.
    EXPECT_EQ(reports.counts, (std::map<std::string, int>{{Bypass, 1}, {Flatten, 2}}));
    EXPECT_EQ(lookup.svValue(Flatten), "Restore");
    // Without a proxy for the path the answer is an empty string, even though a value of 3 was
    // just reported for it.
    EXPECT_EQ(lookup.svValue("\\\\Node\\Peq\\SV\\B_2_Gain"), "");
}

TEST_F(SVLookupTest, RebindingMovesTheObserversOnlyWhenTheDeviceChanges)
{
    DeviceSV gain;
    ReportCount reports;
    reports.watch(gain);
    std::unique_ptr<Sarn::Device> other = NewDevice();
    {
        // The inner block ends the lookup's life while the proxy, the counter and both devices
        // live on, so the effect of its destruction can be checked afterwards.
        SVLookup lookup;
        lookup.addProperty(gain, Gain.c_str());
        lookup.setDevice(m_device.get(), false);

        // The same device again: the proxy is bound again (carrying its value), one observer.
        Report(*m_device, Gain, "-12");
        lookup.setDevice(m_device.get(), true);
        EXPECT_DOUBLE_EQ(Units(*m_device, Gain), -12.0);
        EXPECT_EQ(lookup.observedObjects().size(), 1u);
        Report(*m_device, Gain, "-13");
        // One count for -12 and one for -13. A second observer left by the rebinding would count
        // -13 twice and give 3, and the value carried over must not count either.
        EXPECT_EQ(reports.counts[Gain], 2);

        // Another device: the old one is no longer heard, the new one is, and the value came along.
        lookup.setDevice(other.get(), true);
        EXPECT_EQ(gain.device(), other.get());
        EXPECT_NEAR(Units(*other, Gain), -13.0, 1e-4);
        // Emptied rather than read by key, since counts[Gain] would insert a zero entry and the
        // map would no longer be empty.
        reports.counts.clear();
        Report(*m_device, Gain, "-20");
        EXPECT_TRUE(reports.counts.empty());
        Report(*other, Gain, "-21");
        EXPECT_EQ(reports.counts[Gain], 1);

        // No device: every proxy unbound, no observer left.
        lookup.setDevice(nullptr, false);
        EXPECT_FALSE(gain.isBound());
        EXPECT_TRUE(lookup.observedObjects().empty());
        lookup.setDevice(other.get(), false);
        EXPECT_EQ(lookup.observedObjects().size(), 1u);
    }
    // The lookup is gone: its observer left the object, and changes reach nobody.
    reports.counts.clear();
    Report(*other, Gain, "-22");
    EXPECT_TRUE(reports.counts.empty());
}

TEST_F(SVLookupTest, AProxyAddedWhileBoundIsBoundAndObservedAtTheNextBinding)
{
    DeviceSV gain;
    SVLookup lookup;
    lookup.addProperty(gain, Gain.c_str());
    lookup.setDevice(m_device.get(), false);

    DeviceSV bypass;
    // On a bound lookup this only registers the proxy. The setDevice() below does the binding, so
    // a call with the same device must not be skipped as a repeat.
    lookup.addProperty(bypass, Bypass.c_str());
    EXPECT_FALSE(bypass.isBound());
    lookup.setDevice(m_device.get(), false);
    EXPECT_TRUE(bypass.isBound());
    ReportCount reports;
    reports.watch(bypass);
    Report(*m_device, Bypass, "0");
    EXPECT_EQ(reports.counts[Bypass], 1);
}

TEST_F(SVLookupTest, ALaterProxyReplacesTheEarlierOneOfItsPath)
{
    DeviceSV first;
    DeviceSV second(Sarn::OstString(Mute), "Channel_1_Mute", true);
    SVLookup lookup;
    lookup.addProperty(first, Gain.c_str());
    lookup.addProperty(second, Gain.c_str());
    // The lookup's key is the path passed to addProperty(), not the proxy's own: second is found
    // under Gain although its path text is Mute.
    EXPECT_EQ(lookup.proxy(Gain), &second);
    EXPECT_EQ(first.pathText().toStdString(), Gain);
    EXPECT_EQ(second.pathText().toStdString(), Mute); // tagged already: kept its own
}

TEST_F(SVLookupTest, ChangesFollowTheProxyRegisteredNowAndValuesWrittenAgainGoUnheard)
{
    DeviceSV first;
    DeviceSV second;
    SVLookup lookup;
    lookup.addProperty(first, Gain.c_str());
    lookup.setDevice(m_device.get(), false);
    ReportCount reports;
    // Both proxies take the path Gain, so ReportCount::watch() would add them up under one key;
    // fixed names keep them apart.
    QObject::connect(&first, &DeviceSV::valueFromDeviceChanged, [&reports] { ++reports.counts["first"]; });
    QObject::connect(&second, &DeviceSV::valueFromDeviceChanged, [&reports] { ++reports.counts["second"]; });
    Report(*m_device, Gain, "-6");
    // Repeats the value just reported, so the count stays at 1.
    Report(*m_device, Gain, "-6");
    EXPECT_EQ(reports.counts, (std::map<std::string, int>{{"first", 1}}));

    // The path's proxy is replaced after the object has been heard: the next change goes to
    // the new one only.
    lookup.addProperty(second, Gain.c_str());
    // Needed although the device is the same: second was added while the lookup was bound and is
    // not bound itself until this call.
    lookup.setDevice(m_device.get(), true);
    reports.counts.clear();
    Report(*m_device, Gain, "-7");
    EXPECT_EQ(reports.counts, (std::map<std::string, int>{{"second", 1}}));
}

TEST_F(SVLookupTest, AProxyWhosePathIsNotObjectSVNameNeverHearsChanges)
{
    DeviceSV bypass;
    SVLookup lookup;
    // Without the "SV" component the path still leads to the object Peq, which gets its observer.
    // The change is reported under the path Bypass, though, and no proxy is registered under that
    // one.
    lookup.addProperty(bypass, "\\\\Node\\Peq\\Bypass");
    lookup.setDevice(m_device.get(), false);
    EXPECT_EQ(lookup.observedObjects(), (std::vector<Sarn::OstString>{"\\\\Node\\Peq"}));
    ReportCount reports;
    reports.watch(bypass);
    Report(*m_device, Bypass, "0");
    EXPECT_TRUE(reports.counts.empty());
}

TEST_F(SVLookupTest, AFullTransferLeavesOutMetersInputGainsIoDevicesWiFiAndTheLocateTone)
{
    // Gain, Bypass and the lower-case "inputgain" are expected back. The last one shows that the
    // filter is case-sensitive, as "InputGain" is left out.
    const std::vector<std::string> registered = {
        Gain,
        "\\\\Node\\Output Meters\\SV\\XLR_In1",
        "\\\\Node\\Back Panel\\SV\\InputGain",
        "\\\\Node\\Back Panel\\SV\\inputgain",
        "\\\\Node\\Back Panel\\SV\\IoNexaXLR1",
        "\\\\Node\\Back Panel\\SV\\WiFiProvisioning",
        LocateSweep,
        Bypass,
    };
    // Held by pointer so that each proxy keeps its address when the vector grows, because the
    // lookup refers to the proxies themselves. The vector is declared first and so outlives the
    // lookup.
    std::vector<std::unique_ptr<DeviceSV>> proxies;
    SVLookup lookup;
    for (const std::string& path : registered) {
        proxies.push_back(std::make_unique<DeviceSV>());
        lookup.addProperty(*proxies.back(), path.c_str());
    }
    // No device was set: the list comes from the registrations alone. It is ordered by path, with
    // Back Panel before Output Gain and Peq, not by the order of adding.
    EXPECT_EQ(lookup.allSendableSVPaths(),
              (QStringList{"\\\\Node\\Back Panel\\SV\\inputgain", QString::fromStdString(Gain),
                           QString::fromStdString(Bypass)}));
}

} // namespace
