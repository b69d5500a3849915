// Simulated loudspeakers through the real loudspeaker system model: they are found like real
// ones, numbered by model, marked as simulated, and can be placed and edited, their values staying
// on their offline devices; a loudspeaker of the loaded system can be brought online.

#include "LoudspeakerDeviceFixture.h"

#include "Model/loudspeakers/Fakes.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/EqModel.h"
#include "Model/parameters/SVLookup.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <deque>

using namespace Nestra;

namespace {

class FakesTest : public LoudspeakerDeviceFixture
{
protected:
    void SetUp() override
    {
        LoudspeakerDeviceFixture::SetUp();
        m_fakes = new Fakes(*m_information, *m_speakers);
        m_fakes->setPassDelayMs(0);
    }

    // The draws come from the list, in order.
    void Draws(std::deque<int> draws)
    {
        m_fakes->setDraw([draws](int upper) mutable {
            EXPECT_FALSE(draws.empty());
            const int draw = draws.empty() ? 0 : draws.front();
            if (!draws.empty()) {
                draws.pop_front();
            }
            EXPECT_LE(draw, upper);
            return draw;
        });
    }

    SpeakerListModel& Found() { return *m_speakers->foundSpeakers(); }

    Fakes* m_fakes = nullptr;
};

} // namespace

TEST_F(FakesTest, SimulatedLoudspeakersAreFoundLikeRealOnesNumberedByModelAndMarked)
{
    EXPECT_EQ(m_fakes->parent(), m_speakers.get());
    // Found TarnF2, found TarnF2 again, nothing of the loaded system (it is empty), found TarnS1.
    Draws({1, 1, 2, 1, 0, 3, 4});
    m_fakes->create();

    ASSERT_EQ(Found().count(), 3);
    const QStringList names{"foundF2", "foundF2(2)", "foundS1"};
    const QStringList models{"TarnF2", "TarnF2", "TarnS1"};
    for (int i = 0; i < 3; ++i) {
        SpeakerModel* speaker = Found().deviceAt(i);
        EXPECT_EQ(speaker->name(), names[i]);
        EXPECT_EQ(speaker->modelName(), models[i]);
        EXPECT_TRUE(speaker->fake());
        EXPECT_FALSE(speaker->mute());
        EXPECT_DOUBLE_EQ(speaker->gain(), 0.0);
        // Bound to its own offline device, which the system information knows.
        ASSERT_NE(speaker->device(), nullptr);
        EXPECT_EQ(speaker->offlineDevice(), speaker->device());
        EXPECT_EQ(m_information->findByNodeAddress(speaker->device()->getNode().getNodeAddress()),
                  speaker->device());
    }
    EXPECT_NE(Found().deviceAt(0)->device(), Found().deviceAt(1)->device());
}

TEST_F(FakesTest, ASimulatedLoudspeakerCanBePlacedAndEditedOnItsOfflineDevice)
{
    SpeakerModel* fake = m_fakes->simulateFound(QStringLiteral("TarnF1"));
    ASSERT_NE(fake, nullptr);
    GroupModel* left = m_speakers->findGroupModel(QmlEnums::LeftMain);
    ASSERT_EQ(m_speakers->dropFoundSpeaker(fake, left, 0), fake);
    EXPECT_TRUE(m_speakers->venueSpeakers()->contains(fake));
    EXPECT_TRUE(left->includesDevice(fake));

    Sarn::Device& device = *fake->device();
    fake->setName(QStringLiteral("Stage left"));
    EXPECT_EQ(device.getName(), "Stage left");

    const double gainBefore = Units(device, LoudspeakerPaths::Gain);
    fake->setGain(0.75);
    EXPECT_NE(Units(device, LoudspeakerPaths::Gain), gainBefore);
    EXPECT_NEAR(fake->gain(), 0.75, 0.01);

    fake->setMute(true);
    EXPECT_EQ(Units(device, LoudspeakerPaths::Mute), 1);

    const std::string band = "\\\\Node\\Peq\\SV\\B_3_Gain";
    const double bandBefore = Units(device, band);
    fake->eqModel()->setBandGain(2, 0.8);
    EXPECT_NE(Units(device, band), bandBefore);
}

TEST_F(FakesTest, ALoudspeakerOfTheLoadedSystemComesOnlineWithItsNameAndAddress)
{
    EXPECT_EQ(m_fakes->simulateVenueComesOnline(), nullptr) << "an empty venue";

    GroupModel* left = m_speakers->findGroupModel(QmlEnums::LeftMain);
    SpeakerModel* named = m_speakers->newDesignModeSpeaker(m_speakers->products()->deviceAt(0), left, 0);
    SpeakerModel* unnamed = m_speakers->newDesignModeSpeaker(m_speakers->products()->deviceAt(4), left, 1);
    ASSERT_NE(named, nullptr);
    ASSERT_NE(unnamed, nullptr);
    named->setName(QStringLiteral("Stage left"));
    unnamed->setName(QString());
    const QString unnamedDisplay = unnamed->name();
    ASSERT_TRUE(unnamedDisplay.contains(QStringLiteral("Tarn"))) << unnamedDisplay.toStdString();

    SpeakerModel* first = m_fakes->simulateVenueComesOnline();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Stage left");
    EXPECT_EQ(named->name(), "Stage left") << "a name of its own is kept";
    EXPECT_EQ(first->modelName(), named->modelName());
    EXPECT_EQ(first->address(), named->address());
    EXPECT_TRUE(first->fake());
    EXPECT_TRUE(Found().contains(first));

    // The first venue loudspeaker is still unmatched, so it comes again; once matched, the next.
    named->setWasMatched(true);
    SpeakerModel* second = m_fakes->simulateVenueComesOnline();
    ASSERT_NE(second, nullptr);
    QString expected = unnamedDisplay;
    expected.replace(QStringLiteral("Tarn"), QStringLiteral("automatch"));
    EXPECT_EQ(unnamed->editableName(), expected) << "named before its device is made";
    EXPECT_EQ(second->name(), expected);
    EXPECT_EQ(second->address(), unnamed->address());

    unnamed->setWasMatched(true);
    EXPECT_EQ(m_fakes->simulateVenueComesOnline(), nullptr);
}

TEST_F(FakesTest, OnlineFollowsNetworkingAndDeletionDuringAPauseEndsTheRun)
{
    QSignalSpy online(m_fakes, &Fakes::onlineChanged);
    m_fakes->wentOnline();
    m_fakes->wentOnline();
    EXPECT_TRUE(m_fakes->online());
    m_fakes->wentOffline();
    EXPECT_FALSE(m_fakes->online());
    EXPECT_EQ(online.count(), 3) << "announced every time";

    // The pauses process events: the object may go meanwhile. It goes in the pause after the
    // first pass, whatever the machine's speed.
    m_fakes->setPassDelayMs(20);
    Draws({1, 0});
    QPointer<Fakes> fakes(m_fakes);
    QObject::connect(&Found(), &QAbstractItemModel::rowsInserted, m_fakes,
                     [this] { QTimer::singleShot(0, m_fakes, [this] { delete m_fakes; }); });
    fakes->create();
    EXPECT_TRUE(fakes.isNull());
    EXPECT_EQ(Found().count(), 1) << "one pass ran before the deletion";
}
