// The system's side of the loudspeakers' I/O-device inputs: a found loudspeaker that reports a
// new assignment applies it and is announced online, a lost one is only announced offline, and
// the refresh the I/O-device discovery asks for announces every found loudspeaker in order.

#include "LoudspeakerDeviceFixture.h"

#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"

#include <QSignalSpy>

#include <boost/uuid/random_generator.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace {

using Nestra::SpeakerModel;
using Nestra::SpeakersModeModel;

const std::string XLR1 = "\\\\Node\\Back Panel\\SV\\IoNexaXLR1";

class SystemIoNexaTest : public LoudspeakerDeviceFixture
{
protected:
    void TearDown() override
    {
        for (SpeakerModel* speaker : m_speakers->findChildren<SpeakerModel*>()) {
            speaker->setDevice(nullptr, false);
        }
        LoudspeakerDeviceFixture::TearDown();
    }

    // A loudspeaker found on the network, on a device of its own.
    SpeakerModel* Found(const char* name)
    {
        m_devices.push_back(NewDevice());
        Sarn::Device* device = m_devices.back().get();
        device->setName(Sarn::OstString(name));
        const boost::uuids::uuid uuid = boost::uuids::random_generator()();
        return m_speakers->onDeviceCreated(device, "TarnF1", &uuid);
    }

    // The announcements: name, online, aux port, image, key text.
    using Announcement = std::tuple<QString, bool, int, QString, QString>;
    static std::vector<Announcement> Announcements(const QSignalSpy& spy)
    {
        std::vector<Announcement> announcements;
        for (const QList<QVariant>& arguments : spy) {
            announcements.emplace_back(arguments.at(0).toString(), arguments.at(1).toBool(),
                                       arguments.at(2).toInt(), arguments.at(3).toString(),
                                       arguments.at(4).toString());
        }
        return announcements;
    }

    static Announcement Of(const SpeakerModel& speaker, bool online)
    {
        return {speaker.name(), online, speaker.auxPort(), speaker.image(), speaker.key().toString()};
    }
};

// Found again twice, the loudspeaker is connected to the mapper once: one report of a new
// assignment applies it (the mixer's output 3 becomes its aux port) and announces it once, online.
TEST_F(SystemIoNexaTest, AFoundLoudspeakerAppliesAReportedAssignmentAndIsAnnouncedOnce)
{
    SpeakerModel* speaker = Found("Wedge");
    Sarn::Device* device = speaker->device();
    m_speakers->refoundSpeaker(speaker, device);
    m_speakers->refoundSpeaker(speaker, device);
    QSignalSpy announced(m_speakers.get(), &SpeakersModeModel::speakerValueChanged);

    Report(*device, XLR1, "Rivo:3");

    EXPECT_EQ(speaker->auxPort(), 3);
    EXPECT_EQ(speaker->ioNexaSources().value(0), QStringLiteral("3"));
    EXPECT_EQ(Announcements(announced), std::vector<Announcement>{Of(*speaker, true)});
    EXPECT_EQ(std::get<4>(Of(*speaker, true)).front(), QLatin1Char('{'));
}

// A placed loudspeaker whose connection went stays in the layout; a later assignment change
// announces it offline and is not applied.
TEST_F(SystemIoNexaTest, ALostLoudspeakerIsAnnouncedOfflineWithoutApplyingTheAssignment)
{
    SpeakerModel* speaker = Found("Wedge");
    m_speakers->addToVenue(speaker, m_speakers->findGroupModel(Nestra::QmlEnums::Monitor1), -1, true);
    speaker->setAuxPort(2);
    m_speakers->deviceWentOffline(speaker);
    ASSERT_TRUE(m_speakers->venueSpeakers()->contains(speaker));
    ASSERT_NE(speaker->device(), nullptr);
    const QStringList sources = speaker->ioNexaSources();
    QSignalSpy announced(m_speakers.get(), &SpeakersModeModel::speakerValueChanged);

    Report(*speaker->device(), XLR1, "Rivo:5");

    EXPECT_EQ(speaker->auxPort(), 2);
    EXPECT_EQ(speaker->ioNexaSources(), sources);
    EXPECT_EQ(Announcements(announced), std::vector<Announcement>{Of(*speaker, false)});
}

// Each refresh applies and announces every found loudspeaker, online, in found-list order; with
// none found it announces nothing. assignAllIoNexaInputs applies the assignments only.
TEST_F(SystemIoNexaTest, RefreshAnnouncesEveryFoundLoudspeakerInOrder)
{
    QSignalSpy announced(m_speakers.get(), &SpeakersModeModel::speakerValueChanged);
    m_speakers->updateFromIoNexa();
    EXPECT_TRUE(announced.isEmpty());

    SpeakerModel* first = Found("Left");
    SpeakerModel* second = Found("Right");
    // A loudspeaker found for the first time is not yet connected to the mapper: reports reach
    // its values only.
    Report(*first->device(), XLR1, "Rivo:1");
    Report(*second->device(), XLR1, "Tarn_LEFT:0");
    m_speakers->assignAllIoNexaInputs();
    EXPECT_EQ(first->ioNexaSources().value(0), QStringLiteral("1"));
    EXPECT_EQ(second->ioNexaSources().value(0), QStringLiteral("Tarn_LEFT"));
    announced.clear();

    m_speakers->updateFromIoNexa();
    m_speakers->updateFromIoNexa();
    EXPECT_EQ(first->auxPort(), 1);
    const std::vector<Announcement> once{Of(*first, true), Of(*second, true)};
    std::vector<Announcement> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(Announcements(announced), twice);
}

} // namespace
