#pragma once

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QUuid>

namespace Nestra {

class GroupModel;
class SpeakerListModel;
class SpeakerModel;
class ISpeakerSystem;

// Binds the slots of a saved venue to the loudspeakers found on the network.
//
// A push keeps the venue's loudspeaker model and hands it the found loudspeaker's device, so the
// venue's settings go to the loudspeaker; a pull puts the found model in the venue's slot and
// keeps the loudspeaker's own settings. A match is automatic when both have the same network key
// and the same model name; any other match is made by hand from the free slots a found
// loudspeaker may take. Matching never counts as an edit of the venue.
class Matching
{
public:
    using TextPairs = QList<QPair<QString, QString>>;

    explicit Matching(ISpeakerSystem& system);

    // The strict automatic test: both bound to devices, neither matched yet, two different models
    // with the same non-null key and the same model name (with case).
    static bool isAutomatch(const SpeakerModel* a, const SpeakerModel* b);
    // The first loudspeaker of the list that speaker matches automatically; null when speaker is
    // itself listed.
    static SpeakerModel* findAutomatch(SpeakerModel* speaker, const SpeakerListModel& list);
    // The looser test of the automatic paths: the first loudspeaker of the list with speaker's
    // (non-null) key and model name, whatever their devices and matched marks; null when speaker
    // is itself listed.
    static SpeakerModel* looseAutomatch(SpeakerModel* speaker, const SpeakerListModel& list);

    // Matches every venue loudspeaker that has an automatic partner among the found ones.
    void automatchSpeakers(bool doPush);
    void matchPushSpeaker(SpeakerModel* venue, SpeakerModel* found);
    void matchPullSpeaker(SpeakerModel* venue, SpeakerModel* found);
    // The automatic pull: found takes venue's place; venue leaves every list but stays alive.
    void matchOnlineSpeaker(SpeakerModel* venue, SpeakerModel* found);
    // Pulls found into the first unmatched slot, in drop-group and slot order, that holds its key.
    void checkAutoMatch(SpeakerModel* found);
    // Pulls found loudspeakers into every venue slot they match loosely, from the last slot.
    void doAutomatchSpeakers();
    // A hand-made match of found to the venue loudspeaker with the id text venueId; a found
    // loudspeaker matched to another slot leaves it first.
    void matchSpeaker(SpeakerModel* found, const QString& venueId, bool doPush);
    // Returns a matched loudspeaker to the pool and leaves an offline copy with its settings in
    // its slot.
    void unmatch(SpeakerModel* speaker, GroupModel* group);

    // Whether the first found and the first venue loudspeaker with that key match automatically.
    bool isKeyMatchable(const QUuid& key) const;
    // The keys of the unmatched venue loudspeakers that have an automatic partner.
    QSet<QUuid> automatchableSpeakers() const;
    // The "Match to " menu of a loudspeaker: the free slots of the positions it is allowed in
    // (marking each position's group matchable or not).
    TextPairs possibleMatches(SpeakerModel* speaker) const;
    // The "Move to position " menu of the selected loudspeaker within its group.
    TextPairs possiblePositions(SpeakerModel* selected) const;

private:
    // Restores the application's dirty mark after a match.
    class KeepModelDirty;

    // found takes venue's slot, venue goes back to the pool (and removes itself when asked).
    void pull(SpeakerModel* venue, SpeakerModel* found, bool removeVenue);
    // target takes the display name of source (its device's name, else its stored name), when
    // source has one.
    static void takeName(SpeakerModel* target, const SpeakerModel* source);
    static void takeFake(SpeakerModel* venue, const SpeakerModel* found);

    ISpeakerSystem& m_system;
};

} // namespace Nestra
