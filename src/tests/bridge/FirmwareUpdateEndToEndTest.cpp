// The firmware service end to end: the image comes from a loopback firmware store, the found
// loudspeakers are told whether they are up to date, and the ticked one is put into
// firmware-update mode and takes the checked image from the application, as the entry point
// wires the service to the application object.

#include "LoopbackFirmwareStore.h"
#include "LoudspeakerSystemFixture.h"

#include "App/TarnFirmware.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "common/NetworkTargets.h"
#include "ostrel3/services/Ostrel3ConsoleExtension.h"
#include "sarn/runtime/Device.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using BridgeTest::TestApplication;
using Nestra::SpeakerModel;
using Nestra::TarnFirmware;
using OmbrelTest::LoopbackFirmwareStore;
using OmbrelTest::TestLoudspeaker;

namespace {

class FirmwareUpdateEndToEnd : public OmbrelTest::LoudspeakerSystemFixture
{
protected:
    // The application with its discovery aimed at two loopback addresses of the test's own.
    void Start(const std::string& first, const std::string& second)
    {
        StartApplication(first, second);
        // The store listens once the application's event loop exists.
        m_store = std::make_unique<LoopbackFirmwareStore>();
    }

    void TearDown() override
    {
        m_firmware.reset();
        m_store.reset();
        LoudspeakerSystemFixture::TearDown();
    }

    // A loudspeaker running the firmware; all of them take images on one port.
    TestLoudspeaker& AddLoudspeaker(std::size_t index, const std::string& design, const std::string& firmware)
    {
        TestLoudspeaker& loudspeaker =
            LoudspeakerSystemFixture::AddLoudspeaker(index, design, [&](TestLoudspeaker::Options& options) {
                options.firmwarePort = m_firmwarePort;
                options.firmwareVersion = firmware;
            });
        m_firmwarePort = loudspeaker.FirmwarePort();
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::FirmwarePort,
                                            std::to_string(m_firmwarePort));
        return loudspeaker;
    }

    // The application with one full-range loudspeaker running "1.0.0", once it is found.
    TestLoudspeaker& StartWithLoudspeaker(const std::string& first, const std::string& second)
    {
        Start(first, second);
        TestLoudspeaker& loudspeaker = AddLoudspeaker(0, "TarnF1", "1.0.0");
        EXPECT_TRUE(TestApplication::WaitFor([&] { return Found(loudspeaker) != nullptr; }));
        return loudspeaker;
    }

    // The service with a checked image of version "1.0.1" on the computer.
    TarnFirmware& StartServiceWithImage(const QByteArray& image)
    {
        m_store->publish("1.0.1", image);
        TarnFirmware& firmware = StartService();
        firmware.checkForCurrentFirmware();
        EXPECT_TRUE(
            TestApplication::WaitFor([&] { return firmware.storedVersion() == QLatin1String("1.0.1"); }));
        return firmware;
    }

    // Asks the found loudspeakers for firmware-update mode and runs until the application has
    // taken their answers (those queued meanwhile are not taken), then a little longer.
    void UpdateAndAwaitAnswers(TarnFirmware& firmware, const std::function<void()>& meanwhile)
    {
        QSignalSpy answers(&m_application->app(), &Ostrel3::Ostrel3GuiApplication::gotFirmwareUpdateInfo);
        firmware.updateAllFoundSpeakers();
        meanwhile();
        EXPECT_TRUE(TestApplication::WaitFor([&] { return answers.count() >= int(m_loudspeakers.size()); }));
        TestApplication::RunEventsFor(std::chrono::milliseconds(200));
    }

    TarnFirmware& StartService() { return StartFirmwareService(m_store->base()); }

    std::unique_ptr<LoopbackFirmwareStore> m_store;
    std::uint16_t m_firmwarePort = 0;
};

TEST_F(FirmwareUpdateEndToEnd, TheTickedLoudspeakerTakesTheCheckedImage)
{
    Start("127.0.40.2", "127.0.40.3");
    // Versions that sort before "1.0.1.96" as text but not as numbers.
    TestLoudspeaker& ticked = AddLoudspeaker(0, "TarnF1", "1.0.1.100");
    TestLoudspeaker& other = AddLoudspeaker(1, "TarnS1", "1.0.1.100");
    ASSERT_TRUE(TestApplication::WaitFor([&] { return Found(ticked) && Found(other); }));
    // Large enough for the upload to report its progress on the way; no two chunks alike, so a
    // chunk lost, repeated or sent out of order shows.
    QByteArray image(200000, '\0');
    for (int index = 0; index < image.size(); ++index) {
        image[index] = static_cast<char>((index * 7 + index / 251) & 0xff);
    }
    m_store->publish("1.0.2.0\n", image);

    TarnFirmware& firmware = StartService();
    firmware.checkForCurrentFirmware();
    ASSERT_TRUE(
        TestApplication::WaitFor([&] { return firmware.storedVersion() == QLatin1String("1.0.2.0"); }));
    EXPECT_EQ(Found(ticked)->spkFirmStatus(), TarnFirmware::NotUpdated);
    EXPECT_EQ(Found(other)->spkFirmStatus(), TarnFirmware::NotUpdated);
    EXPECT_FALSE(firmware.readFirmwareStatus()) << "1.0.1.100 is newer than 1.0.1.96";
    // Whether a found loudspeaker needs the newer update procedure goes by version order.
    const struct
    {
        const char* firmware;
        bool older;
    } orders[] = {
        {"1.0.1.95", true}, {"1.0.1.96", false}, {"1.0.1.100", false}, {"1.0.0.100", true}, {"1.0.2", false}};
    for (const auto& order : orders) {
        Found(other)->setFWVersion(QLatin1String(order.firmware));
        EXPECT_EQ(firmware.readFirmwareStatus(), order.older) << order.firmware;
    }
    Found(other)->setFWVersion(QStringLiteral("1.0.1.100"));

    // The page ticks one loudspeaker and starts the update.
    Found(ticked)->setupdateChecked(true);
    firmware.setCheckCount(1);
    QSignalSpy busy(&firmware, &TarnFirmware::showBusyIndicatorChanged);
    QSignalSpy progress(Found(ticked), &SpeakerModel::progressPCTChanged);
    firmware.updateAllFoundSpeakers();
    EXPECT_EQ(firmware.status(), TarnFirmware::Upload);
    EXPECT_TRUE(firmware.deviceMessages().isEmpty());

    ASSERT_TRUE(
        TestApplication::WaitFor([&] { return Found(ticked)->spkFirmStatus() == TarnFirmware::UpTodate; }));
    EXPECT_TRUE(ticked.InFirmwareUpdateMode());
    EXPECT_TRUE(other.InFirmwareUpdateMode()) << "every found loudspeaker is asked";
    EXPECT_EQ(ticked.Firmware().BytesReceived(), static_cast<std::uint64_t>(image.size()));
    const std::string received = ticked.Firmware().LastImage();
    EXPECT_EQ(LoopbackFirmwareStore::digestOf(QByteArray::fromStdString(received)).toStdString(),
              LoopbackFirmwareStore::digestOf(image).toStdString())
        << "the loudspeaker took the store's image";
    EXPECT_EQ(ticked.Firmware().CompletedUploads(), 1);
    EXPECT_EQ(other.Firmware().BytesReceived(), 0u);
    EXPECT_EQ(firmware.status(), TarnFirmware::None);
    EXPECT_EQ(firmware.checkCount(), 0);
    EXPECT_FALSE(firmware.showBusyIndicator());
    EXPECT_TRUE(std::any_of(busy.begin(), busy.end(), [](const QList<QVariant>& shown) {
        return shown.at(0).toBool();
    })) << "busy while the upload ran";
    EXPECT_FALSE(progress.isEmpty()) << "the page follows the upload";
    EXPECT_GT(Found(ticked)->progressPCT(), 0.0);
    EXPECT_FALSE(Found(ticked)->updateChecked());
    EXPECT_FALSE(Found(ticked)->frmUpdateOfflineSpkStatus());
    EXPECT_EQ(Found(other)->spkFirmStatus(), TarnFirmware::NotUpdated);

    // Stopping networking ends whatever might still run.
    firmware.setStatus(TarnFirmware::Upload);
    emit m_application->app().stopFirmwareUpdate();
    EXPECT_EQ(firmware.status(), TarnFirmware::None);
}

TEST_F(FirmwareUpdateEndToEnd, ARefusedUploadLeavesTheLoudspeakerFailed)
{
    TestLoudspeaker& refusing = StartWithLoudspeaker("127.0.40.4", "127.0.40.5");
    ASSERT_NE(Found(refusing), nullptr);
    refusing.Firmware().SetRefuse(true);
    TarnFirmware& firmware = StartServiceWithImage(QByteArray(1000, '\x33'));
    ASSERT_EQ(firmware.storedVersion(), QStringLiteral("1.0.1"));

    Found(refusing)->setupdateChecked(true);
    firmware.setCheckCount(1);
    firmware.updateAllFoundSpeakers();
    ASSERT_TRUE(TestApplication::WaitFor(
        [&] { return Found(refusing)->spkFirmStatus() == TarnFirmware::FailedToUpdate; }));
    EXPECT_EQ(refusing.Firmware().CompletedUploads(), 0);
    EXPECT_EQ(firmware.status(), TarnFirmware::None);
    EXPECT_FALSE(firmware.showBusyIndicator());
    EXPECT_FALSE(Found(refusing)->updateChecked());
    EXPECT_EQ(firmware.checkCount(), 0);
}

// The run that asked takes the answers whatever the page sets the status to meanwhile; a
// cancelled run takes none.
TEST_F(FirmwareUpdateEndToEnd, AnswersBelongToTheRunThatAskedForThem)
{
    TestLoudspeaker& loudspeaker = StartWithLoudspeaker("127.0.44.2", "127.0.44.3");
    ASSERT_NE(Found(loudspeaker), nullptr);
    TarnFirmware& firmware = StartServiceWithImage(QByteArray(1000, '\x21'));
    Found(loudspeaker)->setupdateChecked(true);
    firmware.setCheckCount(1);

    UpdateAndAwaitAnswers(firmware, [&] { firmware.cancelled(); });
    EXPECT_EQ(loudspeaker.Firmware().BytesReceived(), 0u);
    EXPECT_EQ(Found(loudspeaker)->spkFirmStatus(), TarnFirmware::NotUpdated);
    EXPECT_EQ(firmware.status(), TarnFirmware::None);
    EXPECT_FALSE(firmware.showBusyIndicator());

    firmware.setCheckCount(1);
    // The page writes None meanwhile, as when the user ticks another loudspeaker.
    UpdateAndAwaitAnswers(firmware, [&] { firmware.setStatus(TarnFirmware::None); });
    ASSERT_TRUE(TestApplication::WaitFor(
        [&] { return Found(loudspeaker)->spkFirmStatus() == TarnFirmware::UpTodate; }));
    EXPECT_EQ(loudspeaker.Firmware().CompletedUploads(), 1);
}

// A ticked loudspeaker whose announcement gives no address cannot take an upload: it is marked
// failed and named, and the run still ends when the other's upload has.
TEST_F(FirmwareUpdateEndToEnd, ALoudspeakerWithoutAnnouncedAddressFailsAndTheRunEnds)
{
    Start("127.0.44.6", "127.0.44.7");
    TestLoudspeaker& unaddressed = AddLoudspeaker(0, "TarnF1", "1.0.0");
    TestLoudspeaker& addressed = AddLoudspeaker(1, "TarnF2", "1.0.0");
    ASSERT_TRUE(TestApplication::WaitFor([&] { return Found(unaddressed) && Found(addressed); }));
    TarnFirmware& firmware = StartServiceWithImage(QByteArray(1000, '\x23'));
    const auto record = m_application->app().GetConsoleRegistry().GetConsoleByDeviceID(
        Found(unaddressed)->device()->getDeviceId());
    ASSERT_TRUE(record);
    Ostrel3::Disco announcement = record->GetDisco();
    announcement.DeleteParameter("IP");
    record->SetDisco(announcement, record->GetUUID(), record->GetSource());

    Found(unaddressed)->setupdateChecked(true);
    Found(addressed)->setupdateChecked(true);
    firmware.setCheckCount(2);
    firmware.updateAllFoundSpeakers();
    ASSERT_TRUE(TestApplication::WaitFor(
        [&] { return Found(addressed)->spkFirmStatus() == TarnFirmware::UpTodate; }));
    ASSERT_TRUE(TestApplication::WaitFor([&] { return firmware.status() == TarnFirmware::None; }));
    EXPECT_EQ(Found(unaddressed)->spkFirmStatus(), TarnFirmware::FailedToUpdate);
    EXPECT_FALSE(Found(unaddressed)->frmUpdateOfflineSpkStatus());
    EXPECT_EQ(firmware.deviceMessages(),
              QStringList{"Unable to establish link for " + Found(unaddressed)->name()});
    EXPECT_EQ(unaddressed.Firmware().BytesReceived(), 0u);
    EXPECT_EQ(addressed.Firmware().CompletedUploads(), 1);
    EXPECT_FALSE(firmware.showBusyIndicator());
    // Its tick stays, for another try.
    EXPECT_TRUE(Found(unaddressed)->updateChecked());
    EXPECT_EQ(firmware.checkCount(), 1);
}

// A stored image that went missing or was overwritten with other bytes after the check is
// reported when the loudspeakers answer, and nothing is sent.
TEST_F(FirmwareUpdateEndToEnd, AMissingOrChangedImageIsReportedWhenTheLoudspeakersAnswer)
{
    TestLoudspeaker& loudspeaker = StartWithLoudspeaker("127.0.44.4", "127.0.44.5");
    ASSERT_NE(Found(loudspeaker), nullptr);
    TarnFirmware& firmware = StartServiceWithImage(QByteArray(1000, '\x22'));
    QStringList messages;
    QObject::connect(&firmware, &TarnFirmware::message,
                     [&messages](const QString& text) { messages.append(text); });

    const struct
    {
        const char* name;
        std::function<bool(const QString&)> spoil;
    } spoils[] = {
        {"removed", [](const QString& path) { return QFile::remove(path); }},
        {"overwritten",
         [](const QString& path) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.write(QByteArray(1000, '\x23')) == 1000;
         }},
    };
    for (const auto& spoil : spoils) {
        SCOPED_TRACE(spoil.name);
        messages.clear();
        Found(loudspeaker)->setupdateChecked(true);
        ASSERT_TRUE(spoil.spoil(firmware.localImagePath()));

        UpdateAndAwaitAnswers(firmware, [] {});
        EXPECT_EQ(
            messages,
            QStringList{"The stored firmware is missing or damaged. Check for the current firmware again."});
        EXPECT_EQ(firmware.status(), TarnFirmware::Error);
        EXPECT_EQ(loudspeaker.Firmware().BytesReceived(), 0u);
        EXPECT_EQ(Found(loudspeaker)->spkFirmStatus(), TarnFirmware::NotUpdated);
    }
}

} // namespace
