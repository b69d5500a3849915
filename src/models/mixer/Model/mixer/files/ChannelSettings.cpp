/*
 * Converts a channel strip to and from the JSON record stored for its device. A single table pairs
 * each key with a function that reads the strip and one that sets it; read and apply both walk
 * that table, so a setting added as one row is saved and restored alike. ChannelDeviceFiles
 * compares the result of read with the stored object to decide whether to write, and hands a
 * parsed file to apply.
 */
#include "Model/mixer/files/ChannelSettings.h"

#include "Model/mixer/MixerChModel.h"

namespace Nestra {

namespace {

// One row of the table. Both members are plain function pointers, so the lambdas that fill them
// cannot capture anything and work only on the strip and value passed in.
struct Field
{
    // The name under which the value stands in the files. If it is renamed, values saved under the
    // old name are no longer found.
    const char* key;
    QJsonValue (*read)(const MixerChModel&);
    // Applies a stored value: sent to the mixer, not recorded again.
    void (*apply)(MixerChModel&, const QJsonValue&);
};

// In the order they are applied.
const Field Fields[] = {
    {"preamp", [](const MixerChModel& s) { return QJsonValue(s.inputGain()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setInputGain(v.toDouble(), false, true); }},
    {"phantom", [](const MixerChModel& s) { return QJsonValue(s.phantom()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setPhantom(v.toBool(), false, true); }},
    {"gain", [](const MixerChModel& s) { return QJsonValue(s.gain()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setGain(v.toDouble(), false, true); }},
    {"mute", [](const MixerChModel& s) { return QJsonValue(s.mute()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setMute(v.toBool(), false, true); }},
    {"solo", [](const MixerChModel& s) { return QJsonValue(s.solo()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setSolo(v.toBool(), false, true); }},
    {"pan", [](const MixerChModel& s) { return QJsonValue(s.pan()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setPan(v.toDouble(), false, true); }},
    {"presetName", [](const MixerChModel& s) { return QJsonValue(s.presetName()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setPresetName(v.toString(), true); }},
    {"isFactoryPreset", [](const MixerChModel& s) { return QJsonValue(s.isFactoryPreset()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setIsFactoryPreset(v.toBool(), true); }},
    {"selectedPresetIndex", [](const MixerChModel& s) { return QJsonValue(s.selectedPresetIndex()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setSelectedPresetIndex(v.toInt(), true); }},
    {"inputName", [](const MixerChModel& s) { return QJsonValue(s.inputName()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setInputName(v.toString(), false, true); }},
    {"userName", [](const MixerChModel& s) { return QJsonValue(s.userName()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setUserName(v.toString(), false, true); }},
    {"fxReverb", [](const MixerChModel& s) { return QJsonValue(s.fxReverb()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setFxReverb(v.toDouble(), false, true); }},
    {"fxReverbMute", [](const MixerChModel& s) { return QJsonValue(s.fxReverbMute()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setFxReverbMute(v.toBool(), false, true); }},
    {"fxDelay", [](const MixerChModel& s) { return QJsonValue(s.fxDelay()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setFxDelay(v.toDouble(), false, true); }},
    {"fxDelayMute", [](const MixerChModel& s) { return QJsonValue(s.fxDelayMute()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setFxDelayMute(v.toBool(), false, true); }},
    {"fxChorus", [](const MixerChModel& s) { return QJsonValue(s.fxChorus()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setFxChorus(v.toDouble(), false, true); }},
    {"fxChorusMute", [](const MixerChModel& s) { return QJsonValue(s.fxChorusMute()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setFxChorusMute(v.toBool(), false, true); }},
    {"fxRoom", [](const MixerChModel& s) { return QJsonValue(s.fxRoom()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setFxRoom(v.toDouble(), false, true); }},
    {"fxRoomMute", [](const MixerChModel& s) { return QJsonValue(s.fxRoomMute()); },
     [](MixerChModel& s, const QJsonValue& v) { s.setFxRoomMute(v.toBool(), false, true); }},
};

} // namespace

// The order of the rows does not show in the result, because QJsonObject keeps its keys sorted.
// Two records with the same values therefore compare equal however the table is arranged.
QJsonObject ChannelSettings::read(const MixerChModel& strip)
{
    QJsonObject data;
    for (const Field& field : Fields) {
        data.insert(QLatin1String(field.key), field.read(strip));
    }
    return data;
}

// Follows the order of the table, not that of the file, and ignores keys the table does not have.
// The setters that take a fromCache flag get it as true, so in TwoSidedChannel, for example, a
// stored mute is sent even when the strip already shows it.
void ChannelSettings::apply(MixerChModel& strip, const QJsonObject& data)
{
    for (const Field& field : Fields) {
        // A missing key gives an undefined value, which converts to 0, false or an empty string,
        // and so does a value of the wrong type. The setter still runs: a record holding only
        // "gain" 0.7 sets the gain to 0.7, the pan to 0 and the mute to off.
        field.apply(strip, data.value(QLatin1String(field.key)));
    }
}

} // namespace Nestra
