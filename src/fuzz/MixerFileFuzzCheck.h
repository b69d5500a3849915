#pragma once

#include "FuzzApplication.h"

#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Nestra {
class MixerModel;
}

namespace MixerFuzz {

// The files of the mixer model that come from disk, chosen by the first byte of an input
// (modulo their number); the other bytes are the file's content.
enum class MixerFile
{
    DeviceSettings, // "ioNexa/<device id>.json"
    DevicePreset,   // "ioNexa/<device id>.preset"
    Channel,        // "ch<n>" of a saved system
    LineIn,         // "lineInData"
    GroupAndPair,   // "groupAndPair"
    AuxAndMaster,   // "auxAndMaster"
    FxPreset,       // "fxPreset"
    FxChannels,     // "fxChannelData"
    LastMixer,      // "lastMixerIPAndTypeFile.json"
    Count
};

// A mixer model (a RivoC, no mixer connected) in a private data folder, which reads one
// file per input the way the application reads it and then saves its system again.
// Needs a Qt application object; changes the data folder for its lifetime.
class MixerFileFuzzer
{
public:
    MixerFileFuzzer();
    ~MixerFileFuzzer();

    // What the input broke (a crash aside), or an empty text.
    std::string check(const std::uint8_t* data, std::size_t size);

private:
    void reset();
    void writeInput(const QString& path, const QByteArray& bytes) const;
    // One of the system files that are read whole by one load operation.
    void readSystemFile(MixerFile kind, const QByteArray& bytes);
    // Feeds channel 0 from the device "DEV" and writes its file with this suffix.
    QString writeDeviceFile(const QString& suffix, const QByteArray& bytes);
    std::string readDeviceSettings(const QByteArray& bytes);
    std::string readDevicePreset(const QByteArray& bytes);
    std::string readLastMixer(const QByteArray& bytes) const;
    // Rows, groups and pairs each hold a strip at most once, and every file the model
    // writes is a JSON object.
    std::string checkModel() const;

    QTemporaryDir m_folder;
    QString m_savedDataLocation;
    QString m_systemFolder;
    QString m_deviceFolder;
    std::unique_ptr<Nestra::MixerModel> m_model;
};

// The libFuzzer entry's check: one fuzzer for the whole process.
std::string checkMixerFileBytes(const std::uint8_t* data, std::size_t size);

} // namespace MixerFuzz
