/*
 * Implements the mixer's reply interface with empty bodies, so a report that a derived test sink
 * does not override vanishes silently, neither failing the test nor telling the sender.
 */
#pragma once

#include "MixerLink/IMixerReplySink.h"

namespace Nestra {

// A reply sink that lets every report go; a test's sink overrides only what it looks at.
class IgnoringReplySink : public IMixerReplySink
{
public:
    // The override on each method ties it to the interface: a signature changed there stops the
    // build here.
    void meterFrame(const QByteArray&) override {}
    void presetNameList(const QString&, const QStringList&) override {}
    void presetData(PresetData, const QString&, const QString&, bool) override {}
    void presetReadAnswered() override {}
    void tracks(const QStringList&) override {}
    void playLists(const QStringList&) override {}
    void updatePlayList() override {}
    void usbMounted(const QByteArray&) override {}
    void usbUnmounted(const QByteArray&) override {}
    void usbMounts(const QByteArray&) override {}
    void ioNexaDevice(int, const QString&) override {}
    void varCommand(const QByteArray&) override {}
    // A derived sink needs the word override as well: a version without the origin parameter would
    // be a separate method, and this empty body would still take the report.
    void playerCommand(const QByteArray&, MixerLineOrigin) override {}
    void strip(const MixerStripUpdate&) override {}
    void masterGain(double, MixerLineOrigin) override {}
    void masterMuteAll(quint64, MixerLineOrigin) override {}
    void fxChannelParams(int, const QByteArray&, MixerLineOrigin) override {}
    void fxModel(int, int, MixerLineOrigin) override {}
    void fxParam(const QString&, int, double, MixerLineOrigin) override {}
    void auxChannel(int, const QString&, const QString&, MixerLineOrigin) override {}
    void firmwareWarning(const QString&) override {}
};

} // namespace Nestra
