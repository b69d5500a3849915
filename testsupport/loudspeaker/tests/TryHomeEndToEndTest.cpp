// The test loudspeaker programs as scripts/try.sh runs them (each with its identity file in the
// try home), against the real application object: started again with the same home, a loudspeaker
// is the one the system placed, and once the firmware page has updated it, it comes back running
// that firmware, so that the next check offers nothing.

#include "FirmwareImage.h"
#include "LoopbackFirmwareStore.h"
#include "TestApplication.h"
#include "TestLoudspeakerProgram.h"

#include "App/TarnFirmware.h"
#include "Model/loudspeakers/FileService.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "common/NetworkTargets.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using BridgeTest::TestApplication;
using Nestra::SpeakerModel;
using Nestra::TarnFirmware;
using OmbrelTest::TestLoudspeakerProgram;

namespace {

class TryHomeEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        Nestra::FileService::setAppDataFolder(m_home.filePath(QStringLiteral("data")));
        TarnFirmware::setSharedCheckCount(0);
        TestApplication::AimDiscoveryAt(Address, "127.0.42.3");
        m_application = std::make_unique<TestApplication>(TestApplication::FastTimings());
        ASSERT_TRUE(m_application->StartNetworking());
    }

    void TearDown() override
    {
        m_firmware.reset();
        m_loudspeaker.reset();
        m_application.reset();
        Ombrel::NetworkTargets::clearOverrides();
    }

    Nestra::SpeakersModeModel& system() { return m_application->speakers(); }

    // The left main loudspeaker as try.sh starts it, its identity kept in the home; its first line.
    QString StartLoudspeaker()
    {
        m_loudspeaker = std::make_unique<TestLoudspeakerProgram>();
        const QString line = m_loudspeaker->start(
            QString::fromLatin1(Address), m_application->DatagramPort(), 0, QStringLiteral("TarnF1"),
            {QStringLiteral("--identity"), m_home.filePath(QStringLiteral("left-main.identity.json"))});
        EXPECT_TRUE(line.contains(QLatin1String(Address))) << line.toStdString();
        return line;
    }

    SpeakerModel* FoundOnly()
    {
        Nestra::SpeakerListModel* found = system().foundSpeakers();
        EXPECT_TRUE(TestApplication::WaitFor([found] { return found->count() == 1; }));
        return found->count() == 1 ? found->deviceAt(0) : nullptr;
    }

    // The service as the entry point makes and connects it.
    TarnFirmware& StartService(const QString& storeBase)
    {
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::FirmwareStoreUrl, storeBase.toStdString());
        Ostrel3::Ostrel3GuiApplication& app = m_application->app();
        m_firmware = std::make_unique<TarnFirmware>(&system(), nullptr, &app);
        m_firmware->setDelays(50, 50, 20);
        QObject::connect(&app, &Ostrel3::Ostrel3GuiApplication::gotFirmwareUpdateInfo, m_firmware.get(),
                         &TarnFirmware::updateFirmwareInfo);
        QObject::connect(&app, &Ostrel3::Ostrel3GuiApplication::FWUPDTProgress, m_firmware.get(),
                         &TarnFirmware::progress, Qt::QueuedConnection);
        QObject::connect(&app, &Ostrel3::Ostrel3GuiApplication::FWUPDTCompleted, m_firmware.get(),
                         &TarnFirmware::completed, Qt::QueuedConnection);
        return *m_firmware;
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

    static constexpr const char* Address = "127.0.42.2";
    QTemporaryDir m_home;
    std::unique_ptr<TestApplication> m_application;
    std::unique_ptr<TestLoudspeakerProgram> m_loudspeaker;
    std::unique_ptr<TarnFirmware> m_firmware;
};

TEST_F(TryHomeEndToEnd, StartedAgainTheLoudspeakerIsTheOneThatWasPlaced)
{
    StartLoudspeaker();
    SpeakerModel* found = FoundOnly();
    ASSERT_NE(found, nullptr);
    Nestra::GroupModel* mains = system().findGroupModel(Nestra::QmlEnums::LeftMain);
    ASSERT_NE(mains, nullptr);
    SpeakerModel* placed = system().dropFoundSpeaker(found, mains, -1);
    ASSERT_NE(placed, nullptr);
    ASSERT_EQ(mains->count(), 1);

    // The program ends; the placed loudspeaker stays in the layout, offline.
    m_loudspeaker.reset();
    ASSERT_TRUE(TestApplication::WaitFor([&] { return system().foundSpeakers()->count() == 0; }));
    EXPECT_FALSE(placed->isNodeOnline());

    StartLoudspeaker();
    EXPECT_EQ(FoundOnly(), placed) << "the loudspeaker found again is the placed one";
    EXPECT_TRUE(placed->isNodeOnline());
    EXPECT_EQ(mains->count(), 1) << "no placeholder beside it";
    EXPECT_EQ(mains->groupDeviceAt(0), placed);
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
    TarnFirmware& firmware = StartService(store.base());
    firmware.checkForCurrentFirmware();
    ASSERT_TRUE(TestApplication::WaitFor([&] { return firmware.storedVersion() == QLatin1String("1.0.2"); }));
    ASSERT_EQ(found->spkFirmStatus(), TarnFirmware::NotUpdated);

    found->setupdateChecked(true);
    firmware.setCheckCount(1);
    firmware.updateAllFoundSpeakers();
    // It takes the image, goes away to start again and is found again, running it.
    ASSERT_TRUE(TestApplication::WaitFor(
        [&] {
            SpeakerModel* again = system().foundSpeakers()->findKey(key);
            return again && again->fwVersion() == QLatin1String("1.0.2");
        },
        std::chrono::milliseconds(15000)));
    EXPECT_EQ(firmware.status(), TarnFirmware::None);
    EXPECT_TRUE(m_loudspeaker->ask(QStringLiteral("status")).endsWith(QLatin1String("running 1.0.2")));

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
