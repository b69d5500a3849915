#pragma once

#include "common/RepeatedConditionReport.h"

namespace Nestra {

// Intervals and limits of the mixer link. The defaults are what the mixer expects; tests
// shorten them so that no test waits out a protocol timer.
struct MixerLinkTimings
{
    int keepAliveMs = 2000; // "ALIVE" and "SNAPSHOTLIST^Default" while a session runs
    int watchdogMs = 8000;  // silence after which the link is dropped
    // From the connection to the end of its opening (the mixer's header and model line): a peer
    // that talks and does not open is dropped then. The watchdog's time.
    int openingMs = 8000;
    int reconnectPauseMs = 1000;    // pause after a drop before the next attempt
    int sessionStartPauseMs = 1000; // pause when a reconnected mixer announces its model
    int allCommandsWindowMs = 5000; // the mixer's state dump after a session start
    int offlineTimeoutMs = 60000;   // a mixer back within this time continues its session
    int presetReadTimeoutMs = 2000; // an unanswered preset read blocks the next one this long
    // A pick of an effects preset that no answer has come for by then is given up: the selector
    // shows the engine's preset again. Longer than a few reads waiting in turn.
    int presetAnswerMs = 10000;
    int simulationSettleMs = 2000;  // offline: between the model line and the effects lines
    int ioNexaPacingMsPerByte = 20; // pause after each I/O-device set-up line, per byte sent
    int maxPendingBytes = 1 << 20;  // received text kept without a complete line or model line
    // Received bytes handed on but not yet parsed and applied to the models; beyond this the
    // link stops reading until the models catch up, so that a mixer that floods is slowed down
    // by TCP rather than held in memory.
    int maxUnparsedBytes = 1 << 20;
    // A mixer that goes on talking this long without answering the keep-alive requests written
    // is taken for one that does not answer them: what it was sent counts as read, and what it is
    // sent from then on once written, until it answers again. A few keep-alive intervals, and at
    // most 10 s: a mixer's changes are taken again within that.
    int answerWaitMs = 6000;
    // The least time from one keep-alive request to a request of the link's own behind lines
    // whose reading is awaited: at most a few a second, however much is written.
    int requestSpacingMs = 250;
    // The time those two are measured by; empty: the steady clock.
    Ombrel::RepeatedConditionReport::Clock linkClock;

    // The log. Failures that repeat (a mixer that is gone, that drops every connection, falls
    // silent, or is of another model) are one line when they begin, a reminder at this interval
    // while they go on, and one line when they end.
    int failureReminderMs = 60 * 60 * 1000;
    // The time those log lines are measured by; empty: the steady clock.
    Ombrel::RepeatedConditionReport::Clock logClock;
};

} // namespace Nestra
