#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace Nestra {

class SpeakerModel;

// What a pair of the layout (the mains or the subwoofers) keeps while it stands empty: the
// level, the equaliser and the delay of the loudspeaker whose removal emptied it, as normalised
// values and the equaliser's record. A loudspeaker put back there takes them. Nothing is kept
// until a pair empties; a record read from a venue document is taken only when it is whole.
class PlaceSettings
{
public:
    // Keeps nothing.
    PlaceSettings() = default;
    // The level, equaliser and delay the loudspeaker holds.
    static PlaceSettings of(const SpeakerModel& speaker);
    // The settings of a record as toRecord() writes it; nothing kept, and *error saying why, for
    // a record that lacks a value or holds one out of range.
    static PlaceSettings fromRecord(const QVariant& record, QString* error = nullptr);

    bool kept() const { return m_kept; }
    // The level as a normalised gain (0 to 1); only meaningful while kept().
    double gain() const { return m_gain; }
    // The level moves with the system's fader; a value outside 0 to 1 is brought inside.
    void setGain(double gain);
    // The equaliser's record (EqModel::serialize).
    const QVariant& equaliser() const { return m_equaliser; }

    // Written into the loudspeaker's model: the level and the delay, and the equaliser unless
    // withEqualiser is false (the system's is taken from its other loudspeakers then).
    void giveTo(SpeakerModel& speaker, bool withEqualiser) const;
    // "gain", "delayAmount", "delayBypass" and "eqModel"; an empty map when nothing is kept.
    QVariantMap toRecord() const;

private:
    bool m_kept = false;
    double m_gain = 0.0;
    double m_delayAmount = 0.0;
    bool m_delayBypass = true;
    QVariant m_equaliser;
};

} // namespace Nestra
