#pragma once

#include "TestLoudspeakerProgram.h"
#include "TestLoudspeakerTargets.h"

#include <QString>
#include <QtGlobal>

// The two test loudspeaker programs of a whole-application run, a full-range one (TarnF1) and a
// subwoofer (TarnS1), each started on its loopback address for the application's control port
// (aimAtTestLoudspeakers). They run as long as the object.
class TestLoudspeakerPair
{
public:
    TestLoudspeakerPair(const char* fullRangeAddress, const char* subwooferAddress, quint16 controlPort)
    {
        const bool fullRangeStarted =
            startLoudspeaker(m_fullRange, fullRangeAddress, controlPort, QStringLiteral("TarnF1"));
        const bool subwooferStarted =
            startLoudspeaker(m_subwoofer, subwooferAddress, controlPort, QStringLiteral("TarnS1"));
        m_started = fullRangeStarted && subwooferStarted;
    }

    TestLoudspeakerPair(const TestLoudspeakerPair&) = delete;
    TestLoudspeakerPair& operator=(const TestLoudspeakerPair&) = delete;

    // Both named themselves on their addresses.
    bool started() const { return m_started; }

private:
    OmbrelTest::TestLoudspeakerProgram m_fullRange;
    OmbrelTest::TestLoudspeakerProgram m_subwoofer;
    bool m_started = false;
};
