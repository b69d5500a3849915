#pragma once

#include "App/TarnFirmware.h"
#include "ListMirror.h"
#include "TestApplication.h"
#include "TestLoudspeaker.h"
#include "TestLoudspeakerProgram.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Nestra {
class SpeakerModel;
class SpeakersModeModel;
} // namespace Nestra

namespace OmbrelTest {

// The application object as the product builds it (BridgeTest::TestApplication, fast protocol
// timings) with test loudspeakers on two loopback addresses of the test's own, in process
// (TestLoudspeaker) or as the program try.sh runs (TestLoudspeakerProgram), and the firmware
// service wired to it as the entry point wires it. Every test gets a home folder of its own (its
// application data in "data" below it); the test's loudspeakers, service and application are
// gone, in that order, before the next test.
class LoudspeakerSystemFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The application, its discovery aimed at the two addresses (tests running at once never
    // meet when each has its own), networking started; with the fast protocol timings unless
    // others are given.
    void StartApplication(const std::string& first, const std::string& second);
    void StartApplication(const std::string& first, const std::string& second,
                          const Ostrel3::ProtocolTimings& timings);
    BridgeTest::TestApplication& Application() { return *m_application; }
    Nestra::SpeakersModeModel& System();

    // A loudspeaker of the design on the first (0) or second (1) address, announcing itself to
    // the application; adjust changes its options before it is made. Made only, or started.
    TestLoudspeaker& MakeLoudspeaker(std::size_t index, const std::string& design,
                                     const std::function<void(TestLoudspeaker::Options&)>& adjust = {});
    TestLoudspeaker& AddLoudspeaker(std::size_t index, const std::string& design,
                                    const std::function<void(TestLoudspeaker::Options&)>& adjust = {});
    // The loudspeaker program on the first or second address, with the arguments that follow the
    // others ("--identity", FILE, ...); its first line (empty when it did not start).
    QString StartProgram(std::size_t index, const QString& design, const QStringList& more = {});
    TestLoudspeakerProgram& Program(std::size_t index) { return *m_programs[index]; }
    // Ends the program on the first or second address and waits until it has ended.
    void EndProgram(std::size_t index);

    // The found loudspeaker model of a test loudspeaker; null while it is not found.
    Nestra::SpeakerModel* Found(const TestLoudspeaker& loudspeaker);
    // What the screens draw for a loudspeaker against whether a connection carries its device:
    // its tile's picture (active by deviceStatus) and its entry in the found list, as a view
    // following the list's announcements shows it (connected: listed with the active picture;
    // not connected: not listed, or with the inactive one). Empty when they agree, else what
    // differs.
    std::string DrawnUnlikeItsConnection(const Nestra::SpeakerModel* speaker);

    // The firmware service as the entry point makes and connects it, its store at storeBase.
    Nestra::TarnFirmware& StartFirmwareService(const QString& storeBase);

    QTemporaryDir m_home;
    std::unique_ptr<BridgeTest::TestApplication> m_application;
    // The found list's pictures as drawn, from the application's start.
    std::unique_ptr<ListMirror> m_foundPictures;
    std::vector<std::string> m_addresses;
    std::vector<std::unique_ptr<TestLoudspeaker>> m_loudspeakers;
    std::unique_ptr<TestLoudspeakerProgram> m_programs[2];
    std::unique_ptr<Nestra::TarnFirmware> m_firmware;
};

} // namespace OmbrelTest
