#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <mutex>

namespace Nestra {

class IStripHost;
class MixerChModel;

// The settings each networked I/O device carries from channel to channel and from run to
// run, in the files DeviceFileNames names: "<device id>.json" (the channel's nineteen
// settings, compact, keys sorted) and "<device id>.preset" (its channel preset's data). A
// device id that is not a plain file name names no file: nothing is read or written for it.
// A settings file that does not parse is rewritten from the channel, its old text kept as
// "<name>.invalid".
class ChannelDeviceFiles
{
public:
    // The files of the channels of strips' mixer model.
    explicit ChannelDeviceFiles(IStripHost& strips);

    // Applies the device file to the channel (the values are sent to the mixer and not
    // recorded again), or creates it from the channel when it is missing or invalid.
    void readAndSetChannelData(int channel);
    // Writes the device file from the channel's values when they differ from it.
    void writeChannelData(int channel);
    // Stores one setting in the device file.
    void writeChannelProperty(int channel, const QString& prop, const QVariant& val);
    // Loads the preset file into the channel's preset, or creates it.
    void readAndSetChannelPresetData(int channel);
    // Writes the preset file when the channel preset's data differs from it.
    void writeChannelPresetData(int channel);

private:
    // The channel and its device id when the channel is fed by a device whose id is a
    // plain file name; null otherwise.
    MixerChModel* deviceChannel(int channel, QString* deviceId) const;
    void writeDataUnlocked(MixerChModel& strip, const QString& path);

    IStripHost& m_strips;
    // Serialises the property and preset writes of all I/O-device files; not recursive.
    static std::mutex s_lock;
};

} // namespace Nestra
