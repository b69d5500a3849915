#pragma once

#include <QByteArray>

namespace Nestra {

// The command words of the mixer text protocol, both directions. A line starts with its word;
// fields follow, each after a "^". Their spelling lives only in the table of MixerWord.cpp.
enum class MixerWord
{
    // Values, both directions.
    SetNumber, // a numeric value at a path
    SetText,   // a text value at a path
               // Presets.
    PresetList,
    ReadPreset,
    WritePreset,
    RenamePreset,
    DeletePreset,
    // Media player and recorder.
    MediaPlay,
    MediaPause,
    MediaStop,
    MediaNext,
    MediaPrevious,
    RecordToggle,
    MediaGetPlayLists,
    MediaGetPlayListTracks,
    MediaSwitchTrack,
    PlayLists,      // the mixer's play lists
    PlayListTracks, // the mixer's tracks
    UpdatePlayList,
    UsbMounts,
    // I/O devices.
    IoNexa,
    // Session.
    Alive,
    Init, // asks the mixer for all its settings again
    SnapshotList,
    Message,
    Meters,
    Spectrum,
};

// The word as it goes on the wire ("SETD" for SetNumber).
const QByteArray& mixerWordSpelling(MixerWord word);
// The word with the field separator that follows it when fields follow ("SETD^").
const QByteArray& mixerWordLead(MixerWord word);

} // namespace Nestra
