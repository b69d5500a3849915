/*
 * Moves a channel's settings and preset between its strip and the files of the I/O device that
 * feeds it. The public methods start with deviceChannel, which yields the strip and a usable
 * device id, or null to stop. After that the outcome of JsonFile::read chooses the path: a missing
 * file is created from the channel, an unreadable one is left untouched, and a valid one is
 * applied, updated or compared. Settings go through ChannelSettings, while presets are loaded and
 * saved by the strip's own Preset.
 */
#include "Model/mixer/files/ChannelDeviceFiles.h"

#include "Model/mixer/IStripHost.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerLog.h"
#include "Model/mixer/files/ChannelSettings.h"
#include "Model/mixer/files/DeviceFileNames.h"
#include "Model/mixer/files/JsonFile.h"
#include "Model/mixer/presets/Preset.h"
#include "SafeFileName.h"

#include <QFile>
#include <QtDebug>

namespace Nestra {

// Shared by all instances. Code that holds it must not call writeChannelProperty or
// writeChannelPresetData, since each locks it again and the thread would block on itself.
std::mutex ChannelDeviceFiles::s_lock;

namespace {

void warnUnopened(const QString& path, const QString& why = QString())
{
    qCWarning(lcMixer).noquote() << "Couldn't open file:"
                                 << (why.isEmpty() ? path : path + QStringLiteral(": ") + why);
}

void warnUnparsed(const QString& path, const QString& error)
{
    qCWarning(lcMixer).noquote() << "Couldn't parse file:" << path << error;
}

// A device file that does not parse is replaced whole; its old text is kept beside it.
// Keeps a copy of settings that do not parse before they are replaced; false (and said) when
// the copy could not be made, and the file must stay.
bool keepAside(const QString& path)
{
    const QString suffix = QStringLiteral(".invalid");
    QString error;
    if (!JsonFile::keepCopy(path, suffix, &error)) {
        qCWarning(lcMixer).noquote() << error << "- the unreadable settings are left in place";
        return false;
    }
    qCWarning(lcMixer).noquote() << "The unreadable settings were kept as" << path + suffix;
    return true;
}

} // namespace

ChannelDeviceFiles::ChannelDeviceFiles(IStripHost& strips)
    : m_strips(strips)
{}

// Writes to deviceId only on success, so callers must test the returned strip before using the id.
// The pointer itself must not be null.
MixerChModel* ChannelDeviceFiles::deviceChannel(int channel, QString* deviceId) const
{
    MixerChModel* strip = m_strips.getChModel(channel);
    if (!strip || strip->deviceId().isEmpty()) {
        return nullptr;
    }
    // The id becomes part of a file path, so one that is not a plain name is refused before any
    // path is built from it.
    if (!SafeFileName::isSafe(strip->deviceId())) {
        qCWarning(lcMixer).noquote() << QStringLiteral(
                                            "Channel %1: the I/O-device id \"%2\" is not a plain file name; "
                                            "its settings are not stored")
                                            .arg(channel)
                                            .arg(strip->deviceId());
        return nullptr;
    }
    *deviceId = strip->deviceId();
    return strip;
}

void ChannelDeviceFiles::readAndSetChannelData(int channel)
{
    QString deviceId;
    MixerChModel* strip = deviceChannel(channel, &deviceId);
    if (!strip) {
        return;
    }
    const QString path = DeviceFileNames::settingsFile(deviceId);
    const JsonFile::Read read = JsonFile::read(path);
    switch (read.status) {
    case JsonFile::Read::Missing:
        writeDataUnlocked(*strip, path);
        return;
    case JsonFile::Read::Unreadable:
        warnUnopened(path, read.error);
        return;
    // Nothing is applied from a file that does not parse; the channel keeps its values and they
    // become the new file, provided the old text could be copied first.
    case JsonFile::Read::Invalid:
        warnUnparsed(path, read.error);
        if (keepAside(path)) {
            writeDataUnlocked(*strip, path);
        }
        return;
    case JsonFile::Read::Ok:
        ChannelSettings::apply(*strip, read.object);
        return;
    }
}

void ChannelDeviceFiles::writeChannelData(int channel)
{
    QString deviceId;
    if (MixerChModel* strip = deviceChannel(channel, &deviceId)) {
        writeDataUnlocked(*strip, DeviceFileNames::settingsFile(deviceId));
    }
}

void ChannelDeviceFiles::writeDataUnlocked(MixerChModel& strip, const QString& path)
{
    const QJsonObject data = ChannelSettings::read(strip);
    // The stored file is read first for two reasons: one that exists but cannot be read must not
    // be replaced, and one that already holds the same values need not be written again.
    const JsonFile::Read stored = JsonFile::read(path);
    if (stored.status == JsonFile::Read::Unreadable) {
        warnUnopened(path, stored.error);
        return;
    }
    if (stored.status == JsonFile::Read::Ok && stored.object == data) {
        return;
    }
    QString error;
    if (!JsonFile::write(path, data, QJsonDocument::Compact, &error)) {
        qCWarning(lcMixer).noquote() << error;
    }
}

void ChannelDeviceFiles::writeChannelProperty(int channel, const QString& prop, const QVariant& val)
{
    QString deviceId;
    MixerChModel* strip = deviceChannel(channel, &deviceId);
    if (!strip) {
        return;
    }
    const QString path = DeviceFileNames::settingsFile(deviceId);
    // With no file yet, the channel's full record is written, so a new file never starts out with
    // a single key.
    if (!QFile::exists(path)) {
        writeDataUnlocked(*strip, path);
        return;
    }
    // Held from the read to the write. Otherwise a mute and a pan stored at the same moment could
    // both start from the old object, and the later write would drop the earlier one's value.
    std::lock_guard<std::mutex> lock(s_lock);
    const JsonFile::Read read = JsonFile::read(path);
    if (read.status == JsonFile::Read::Unreadable) {
        warnUnopened(path, read.error);
        return;
    }
    if (read.status != JsonFile::Read::Ok) {
        // The channel already holds the new value: a whole, valid file replaces the bad one.
        warnUnparsed(path, read.error);
        if (keepAside(path)) {
            // Called with the lock held, which works because this helper takes no lock itself.
            writeDataUnlocked(*strip, path);
        }
        return;
    }
    QJsonObject data = read.object;
    // Replaces or adds this one key; the other keys in the file keep their stored values, whatever
    // the channel holds now.
    data.insert(prop, QJsonValue::fromVariant(val));
    QString error;
    if (!JsonFile::write(path, data, QJsonDocument::Compact, &error)) {
        qCWarning(lcMixer).noquote() << error;
    }
}

void ChannelDeviceFiles::readAndSetChannelPresetData(int channel)
{
    QString deviceId;
    MixerChModel* strip = deviceChannel(channel, &deviceId);
    if (!strip) {
        return;
    }
    if (!QFile::exists(DeviceFileNames::folder() + QLatin1Char('/') +
                       DeviceFileNames::presetFileName(deviceId))) {
        // The lock is not held at this point; the called method looks the channel up again and
        // takes the lock itself.
        writeChannelPresetData(channel);
        return;
    }
    if (Preset* preset = strip->preset()) {
        preset->loadPresetFromFileLocation(DeviceFileNames::folder(),
                                           DeviceFileNames::presetFileName(deviceId), strip->presetName());
    }
}

void ChannelDeviceFiles::writeChannelPresetData(int channel)
{
    QString deviceId;
    MixerChModel* strip = deviceChannel(channel, &deviceId);
    if (!strip) {
        return;
    }
    // Covers both the comparison with the stored file and the save that may follow.
    std::lock_guard<std::mutex> lock(s_lock);
    Preset* preset = strip->preset();
    if (!preset) {
        return;
    }
    const QString path =
        DeviceFileNames::folder() + QLatin1Char('/') + DeviceFileNames::presetFileName(deviceId);
    const JsonFile::Read read = JsonFile::read(path);
    // Only a missing file, or a valid one with different data, goes on to the save. A preset file
    // that does not parse is reported and stays as it is, with no copy made, unlike a settings
    // file.
    switch (read.status) {
    case JsonFile::Read::Missing:
        break;
    case JsonFile::Read::Unreadable:
        warnUnopened(path, read.error);
        return;
    case JsonFile::Read::Invalid:
        warnUnparsed(path, read.error);
        return;
    case JsonFile::Read::Ok:
        // Equal data ends here, so an unchanged preset causes no write.
        if (read.object == preset->presetJsonData()) {
            return;
        }
        break;
    }
    if (!preset->savePresetToFileLocation(DeviceFileNames::folder(),
                                          DeviceFileNames::presetFileName(deviceId))) {
        warnUnopened(path);
    }
}

} // namespace Nestra
