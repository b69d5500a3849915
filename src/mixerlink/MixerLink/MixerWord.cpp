/*
 * Holds the spelling of each protocol word in one table and serves it as ready-made byte arrays,
 * bare or with the "^" that precedes fields. Lookup is by the enumerator's number, which works
 * because a compile-time check ties the table's order to the enumeration.
 */
#include "MixerLink/MixerWord.h"

#include <array>
#include <iterator>
#include <utility>

namespace Nestra {

namespace {

// The one spelling of every word, in the order of the enumeration. A check of the source tree
// reads this table: no file outside the link spells these words.
constexpr std::pair<MixerWord, const char*> Spellings[] = {
    {MixerWord::SetNumber, "SETD"},
    {MixerWord::SetText, "SETS"},
    {MixerWord::PresetList, "PRESETLIST"},
    {MixerWord::ReadPreset, "READPRESET"},
    {MixerWord::WritePreset, "WRITEPRESET"},
    {MixerWord::RenamePreset, "RENAMEPRESET"},
    {MixerWord::DeletePreset, "DELETEPRESET"},
    {MixerWord::MediaPlay, "MEDIA_PLAY"},
    {MixerWord::MediaPause, "MEDIA_PAUSE"},
    {MixerWord::MediaStop, "MEDIA_STOP"},
    {MixerWord::MediaNext, "MEDIA_NEXT"},
    {MixerWord::MediaPrevious, "MEDIA_PREV"},
    {MixerWord::RecordToggle, "RECTOGGLE"},
    {MixerWord::MediaGetPlayLists, "MEDIA_GET_PLISTS"},
    {MixerWord::MediaGetPlayListTracks, "MEDIA_GET_PLIST_TRACKS"},
    {MixerWord::MediaSwitchTrack, "MEDIA_SWITCH_TRACK"},
    {MixerWord::PlayLists, "PLISTS"},
    {MixerWord::PlayListTracks, "PLIST_TRACKS"},
    {MixerWord::UpdatePlayList, "UPDATE_PLAYLIST"},
    {MixerWord::UsbMounts, "USBMOUNTS"},
    {MixerWord::IoNexa, "IONEXA"},
    {MixerWord::Alive, "ALIVE"},
    {MixerWord::Init, "INIT"},
    {MixerWord::SnapshotList, "SNAPSHOTLIST"},
    {MixerWord::Message, "MSG"},
    {MixerWord::Meters, "VU2"},
    {MixerWord::Spectrum, "RTA"},
};

// Stops the build when a row is missing, doubled or misplaced, as the lookups would then return
// another word's text.
constexpr bool inEnumerationOrder()
{
    for (std::size_t i = 0; i < std::size(Spellings); ++i) {
        if (static_cast<std::size_t>(Spellings[i].first) != i) {
            return false;
        }
    }
    // Spectrum stands for the last enumerator here. A word added after it must replace it in this
    // line, or the size comparison no longer covers the whole enumeration.
    return std::size(Spellings) == static_cast<std::size_t>(MixerWord::Spectrum) + 1;
}
static_assert(inEnumerationOrder(), "every word has one spelling, in the enumeration's order");

} // namespace

const QByteArray& mixerWordSpelling(MixerWord word)
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls allocate nothing.
    static const auto spellings = [] {
        std::array<QByteArray, std::size(Spellings)> texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = QByteArray(Spellings[i].second);
        }
        return texts;
    }();
    return spellings[static_cast<std::size_t>(word)];
}

const QByteArray& mixerWordLead(MixerWord word)
{
    // A separate array, so that prefix tests on each received line need no concatenation.
    static const auto leads = [] {
        std::array<QByteArray, std::size(Spellings)> texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = QByteArray(Spellings[i].second) + '^';
        }
        return texts;
    }();
    return leads[static_cast<std::size_t>(word)];
}

} // namespace Nestra
