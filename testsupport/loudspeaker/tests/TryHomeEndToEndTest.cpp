// The test loudspeaker programs as scripts/try.sh runs them (each with its identity and settings
// files in the try home), against the real application object: started again with the same home,
// a loudspeaker is the one the system placed, with the values the application set and the name it
// reports, also once the application has started again and loaded the saved system; and once the
// firmware page has updated it, it comes back running that firmware, so that the next check
// offers nothing.

#include "FirmwareImage.h"
#include "LoopbackFirmwareStore.h"
#include "LoudspeakerSystemFixture.h"

#include "App/TarnFirmware.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/parameters/EqModel.h"
#include "common/NetworkTargets.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

using BridgeTest::TestApplication;
using Nestra::SpeakerModel;
using Nestra::TarnFirmware;

namespace {

class TryHomeEndToEnd : public OmbrelTest::LoudspeakerSystemFixture
{
protected:
    void SetUp() override
    {
        LoudspeakerSystemFixture::SetUp();
        StartApplication("127.0.42.2", "127.0.42.3");
    }

    // The left main loudspeaker as try.sh starts it, its identity and settings kept in the home;
    // its first line.
    QString StartLoudspeaker()
    {
        return StartProgram(
            0, QStringLiteral("TarnF1"),
            {QStringLiteral("--identity"), m_home.filePath(QStringLiteral("left-main.identity.json")),
             QStringLiteral("--settings"), m_home.filePath(QStringLiteral("left-main.settings.json"))});
    }

    SpeakerModel* FoundOnly()
    {
        Nestra::SpeakerListModel* found = System().foundSpeakers();
        EXPECT_TRUE(TestApplication::WaitFor([found] { return found->count() == 1; }));
        return found->count() == 1 ? found->deviceAt(0) : nullptr;
    }

    // Whether every row of the firmware page says "up to date" (and there is one).
    bool NothingOffered()
    {
        Nestra::SpeakerListModel* rows = m_firmware->tarnDevices();
        bool upToDate = rows->count() > 0;
        for (int row = 0; row < rows->count(); ++row) {
            upToDate = upToDate && rows->deviceAt(row)->spkFirmStatus() == TarnFirmware::UpTodate;
        }
        return upToDate;
    }
};

TEST_F(TryHomeEndToEnd, StartedAgainTheLoudspeakerIsTheOneThatWasPlaced)
{
    StartLoudspeaker();
    SpeakerModel* found = FoundOnly();
    ASSERT_NE(found, nullptr);
    Nestra::GroupModel* mains = System().findGroupModel(Nestra::QmlEnums::LeftMain);
    ASSERT_NE(mains, nullptr);
    SpeakerModel* placed = System().dropFoundSpeaker(found, mains, -1);
    ASSERT_NE(placed, nullptr);
    ASSERT_EQ(mains->count(), 1);

    // The program ends; the placed loudspeaker stays in the layout, offline.
    EndProgram(0);
    ASSERT_TRUE(TestApplication::WaitFor([&] { return System().foundSpeakers()->count() == 0; }));
    EXPECT_FALSE(placed->isNodeOnline());

    StartLoudspeaker();
    EXPECT_EQ(FoundOnly(), placed) << "the loudspeaker found again is the placed one";
    EXPECT_TRUE(placed->isNodeOnline());
    EXPECT_EQ(mains->count(), 1) << "no placeholder beside it";
    EXPECT_EQ(mains->groupDeviceAt(0), placed);
}

TEST_F(TryHomeEndToEnd, StartedAgainWithTheSavedSystemTheLoudspeakerKeepsItsValuesAndItsName)
{
    const QString delayPath = QStringLiteral("get Node/Delay/Amount");
    const QString bandPath = QStringLiteral("get Node/Peq/B_1_Gain");
    const QString reported = QStringLiteral("My Velk TarnF1");
    const QString folder = m_home.filePath(QStringLiteral("data/Stage"));
    ASSERT_TRUE(QDir().mkpath(folder));
    StartLoudspeaker();
    SpeakerModel* found = FoundOnly();
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->name(), reported);
    Nestra::GroupModel* mains = System().findGroupModel(Nestra::QmlEnums::LeftMain);
    ASSERT_EQ(System().dropFoundSpeaker(found, mains, -1), found);
    // In Go Live, as the delay and equaliser panels set them.
    const QString delayBefore = Program(0).ask(delayPath);
    const QString bandBefore = Program(0).ask(bandPath);
    System().setEditSpeakers(false);
    const double delaySet = 0.28;
    const double bandSet = 0.9;
    found->setDelayAmount(delaySet);
    found->eqModel()->setBandGain(0, bandSet);
    ASSERT_TRUE(TestApplication::WaitFor(
        [&] { return Program(0).ask(delayPath) != delayBefore && Program(0).ask(bandPath) != bandBefore; }));
    const QString delay = Program(0).ask(delayPath);
    const QString band = Program(0).ask(bandPath);
    System().saveSystemData(folder);

    // Everything ends, and starts again with the same home: the application with the saved
    // system, then the loudspeaker.
    EndProgram(0);
    m_application.reset();
    StartApplication("127.0.42.2", "127.0.42.3");
    System().loadSystemData(folder);
    mains = System().findGroupModel(Nestra::QmlEnums::LeftMain);
    ASSERT_EQ(mains->count(), 1);
    SpeakerModel* saved = mains->groupDeviceAt(0);
    EXPECT_EQ(saved->editableName().toStdString(), reported.toStdString())
        << "the details panel's name while it is away";
    EXPECT_EQ(saved->name().toStdString(), reported.toStdString()) << "the tile's name while it is away";

    StartLoudspeaker();
    EXPECT_EQ(Program(0).ask(delayPath).toStdString(), delay.toStdString())
        << "the loudspeaker kept its delay";
    EXPECT_EQ(Program(0).ask(bandPath).toStdString(), band.toStdString())
        << "the loudspeaker kept its equaliser";
    ASSERT_NE(FoundOnly(), nullptr);
    // "Leave current settings": the layout takes the loudspeaker's own values.
    System().doAutomatch(false);
    SpeakerModel* placed = mains->groupDeviceAt(0);
    ASSERT_NE(placed, nullptr);
    ASSERT_TRUE(placed->wasMatched());
    EXPECT_EQ(System().foundSpeakers()->deviceAt(0), placed);
    EXPECT_TRUE(TestApplication::WaitFor([&] {
        return qAbs(placed->delayAmount() - delaySet) < 1e-3 &&
               qAbs(placed->eqModel()->getBandGain(0) - bandSet) < 1e-3;
    })) << placed->delayAmount()
        << " " << placed->eqModel()->getBandGain(0);
    EXPECT_EQ(placed->name(), reported);
    EXPECT_EQ(placed->editableName(), reported);
}

TEST_F(TryHomeEndToEnd, AfterAnUpdateTheLoudspeakerRunsTheNewFirmwareAndNothingIsOffered)
{
    const QString line = StartLoudspeaker();
    EXPECT_TRUE(line.contains(QLatin1String("firmware 1.0.0"))) << line.toStdString();
    const int upload = line.lastIndexOf(QLatin1String("upload "));
    ASSERT_GT(upload, 0);
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::FirmwarePort,
                                        line.mid(upload + 7).remove(QLatin1Char(')')).toStdString());
    SpeakerModel* found = FoundOnly();
    ASSERT_NE(found, nullptr);
    const QUuid key = found->key();

    OmbrelTest::LoopbackFirmwareStore store;
    store.publish("1.0.2", QByteArray::fromStdString(
                               OmbrelTest::FirmwareImage::Make("1.0.2", std::string(3000, '\x5a'))));
    TarnFirmware& firmware = StartFirmwareService(store.base());
    firmware.checkForCurrentFirmware();
    ASSERT_TRUE(TestApplication::WaitFor([&] { return firmware.storedVersion() == QLatin1String("1.0.2"); }));
    ASSERT_EQ(found->spkFirmStatus(), TarnFirmware::NotUpdated);

    found->setupdateChecked(true);
    firmware.setCheckCount(1);
    firmware.updateAllFoundSpeakers();
    // It takes the image, goes away to start again and is found again, running it.
    ASSERT_TRUE(TestApplication::WaitFor(
        [&] {
            SpeakerModel* again = System().foundSpeakers()->findKey(key);
            return again && again->fwVersion() == QLatin1String("1.0.2");
        },
        std::chrono::milliseconds(15000)));
    EXPECT_EQ(firmware.status(), TarnFirmware::None);
    EXPECT_TRUE(Program(0).ask(QStringLiteral("status")).endsWith(QLatin1String("running 1.0.2")));

    QSignalSpy messages(&firmware, &TarnFirmware::message);
    firmware.checkForCurrentFirmware();
    ASSERT_TRUE(TestApplication::WaitFor([&] {
        return !messages.isEmpty() &&
               messages.last().at(0).toString() == QLatin1String("Already up to date  ...");
    }));
    EXPECT_TRUE(NothingOffered());
    EXPECT_EQ(firmware.checkCount(), 0);
}

} // namespace
