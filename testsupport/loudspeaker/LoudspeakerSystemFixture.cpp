/*
 * Sets up an application and loudspeakers for one test and takes them down again. StartApplication
 * comes before the other helpers, since they take the addresses, the datagram port or the speakers
 * model from what it stores. Loudspeakers are then added in process or as programs, and tests look
 * at them through the application's found list. A mirror of that list, attached before networking
 * starts, lets DrawnUnlikeItsConnection compare what a view would show with the actual connection.
 */
#include "LoudspeakerSystemFixture.h"

#include "App/TarnFirmware.h"
#include "Model/loudspeakers/FileService.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "common/NetworkTargets.h"

namespace OmbrelTest {

using BridgeTest::TestApplication;

void LoudspeakerSystemFixture::SetUp()
{
    ASSERT_TRUE(m_home.isValid());
    Nestra::FileService::setAppDataFolder(m_home.filePath(QStringLiteral("data")));
    // The count is static and outlives a fixture object, so it is reset for each test.
    Nestra::TarnFirmware::setSharedCheckCount(0);
}

void LoudspeakerSystemFixture::TearDown()
{
    // The order follows who points at whom: the service holds a pointer to the application's
    // speakers model and the mirror was built on its found list, so both go before the
    // application.
    m_firmware.reset();
    m_loudspeakers.clear();
    for (auto& program : m_programs) {
        program.reset();
    }
    m_foundPictures.reset();
    m_application.reset();
    // Overrides are process-wide; the store address set by StartFirmwareService would otherwise
    // still apply in the next test.
    Ombrel::NetworkTargets::clearOverrides();
}

void LoudspeakerSystemFixture::StartApplication(const std::string& first, const std::string& second)
{
    StartApplication(first, second, TestApplication::FastTimings());
}

void LoudspeakerSystemFixture::StartApplication(const std::string& first, const std::string& second,
                                                const Ostrel3::ProtocolTimings& timings)
{
    m_addresses = {first, second};
    TestApplication::AimDiscoveryAt(first, second);
    // On a second call in one test, the assignment below destroys the earlier application, so the
    // mirror of its list has to go first.
    m_foundPictures.reset();
    m_application = std::make_unique<TestApplication>(timings);
    // Attached before networking starts, so that the mirror is already following when loudspeakers
    // are found.
    m_foundPictures = std::make_unique<ListMirror>(*m_application->speakers().foundSpeakers(),
                                                   Nestra::SpeakerListModel::ImageOffRole);
    // A failure here returns from this function only; the calling test goes on unless it checks
    // HasFatalFailure.
    ASSERT_TRUE(m_application->StartNetworking());
}

std::string LoudspeakerSystemFixture::DrawnUnlikeItsConnection(const Nestra::SpeakerModel* speaker)
{
    if (!speaker) {
        return "no loudspeaker";
    }
    const bool connected = speaker->connection() != nullptr;
    const std::string name = speaker->name().toStdString();
    std::string unlike;
    if (speaker->deviceStatus() != connected) {
        unlike +=
            name + (connected ? ": connected, its tile inactive; " : ": not connected, its tile active; ");
    }
    // The cast only satisfies indexOfItem's parameter type. A negative row means the loudspeaker
    // is not listed, and the picture read below is then not used.
    const int row = System().foundSpeakers()->indexOfItem(const_cast<Nestra::SpeakerModel*>(speaker));
    const QString listed = m_foundPictures->at(row).toString();
    // Not connected and not listed counts as agreement, so neither branch reports it. A listed
    // loudspeaker must have the picture that iconOf gives for its connection state.
    if (connected && row < 0) {
        unlike += name + ": connected, not in the found list; ";
    } else if (row >= 0 && listed != Nestra::SpeakerModel::iconOf(speaker->type(), connected)) {
        unlike += name + (connected ? ": connected" : ": not connected") + ", listed as " +
                  listed.toStdString() + "; ";
    }
    return unlike;
}

Nestra::SpeakersModeModel& LoudspeakerSystemFixture::System()
{
    return m_application->speakers();
}

TestLoudspeaker&
LoudspeakerSystemFixture::MakeLoudspeaker(std::size_t index, const std::string& design,
                                          const std::function<void(TestLoudspeaker::Options&)>& adjust)
{
    TestLoudspeaker::Options options;
    // Throws std::out_of_range before StartApplication has filled the addresses, or for an index
    // above 1.
    options.address = m_addresses.at(index);
    options.port = m_application->DatagramPort();
    options.design = design;
    // Runs after the defaults are set, so it can replace the address, port and design as well.
    if (adjust) {
        adjust(options);
    }
    m_loudspeakers.push_back(std::make_unique<TestLoudspeaker>(options));
    // The reference stays valid when more loudspeakers are added: the vector moves its pointers,
    // not the objects.
    return *m_loudspeakers.back();
}

TestLoudspeaker&
LoudspeakerSystemFixture::AddLoudspeaker(std::size_t index, const std::string& design,
                                         const std::function<void(TestLoudspeaker::Options&)>& adjust)
{
    TestLoudspeaker& loudspeaker = MakeLoudspeaker(index, design, adjust);
    // EXPECT rather than ASSERT, which needs a function returning void. The caller gets the
    // loudspeaker even when it did not start.
    EXPECT_TRUE(loudspeaker.Start());
    return loudspeaker;
}

QString LoudspeakerSystemFixture::StartProgram(std::size_t index, const QString& design,
                                               const QStringList& more)
{
    const QString address = QString::fromStdString(m_addresses.at(index));
    // Destroys an earlier program at this index before the new one starts on the same address.
    m_programs[index] = std::make_unique<TestLoudspeakerProgram>();
    const QString line = m_programs[index]->start(address, m_application->DatagramPort(), 0, design, more);
    EXPECT_TRUE(line.contains(address)) << line.toStdString();
    return line;
}

void LoudspeakerSystemFixture::EndProgram(std::size_t index)
{
    // Leaves a null pointer, so Program must not be called for this index until StartProgram has
    // run again.
    m_programs[index].reset();
}

Nestra::SpeakerModel* LoudspeakerSystemFixture::Found(const TestLoudspeaker& loudspeaker)
{
    return System().foundSpeakers()->findKey(Nestra::SpeakersModeModel::keyOf(loudspeaker.Guid()));
}

Nestra::TarnFirmware& LoudspeakerSystemFixture::StartFirmwareService(const QString& storeBase)
{
    // Set before the service is made, so that the override is in place from its construction on.
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::FirmwareStoreUrl, storeBase.toStdString());
    Ostrel3::Ostrel3GuiApplication& app = m_application->app();
    using Nestra::TarnFirmware;
    m_firmware = std::make_unique<TarnFirmware>(&System(), nullptr, &app);
    m_firmware->setDelays(50, 50, 20);
    QObject::connect(&app, &Ostrel3::Ostrel3GuiApplication::gotFirmwareUpdateInfo, m_firmware.get(),
                     &TarnFirmware::updateFirmwareInfo);
    QObject::connect(&app, &Ostrel3::Ostrel3GuiApplication::stopFirmwareUpdate, m_firmware.get(),
                     &TarnFirmware::cancelled);
    // Queued, so progress and completed run from the event loop of the service's thread after the
    // signal has returned; a test has to let events run to see their effect. Qt drops these
    // connections when the service is destroyed.
    QObject::connect(&app, &Ostrel3::Ostrel3GuiApplication::FWUPDTProgress, m_firmware.get(),
                     &TarnFirmware::progress, Qt::QueuedConnection);
    QObject::connect(&app, &Ostrel3::Ostrel3GuiApplication::FWUPDTCompleted, m_firmware.get(),
                     &TarnFirmware::completed, Qt::QueuedConnection);
    return *m_firmware;
}

} // namespace OmbrelTest
