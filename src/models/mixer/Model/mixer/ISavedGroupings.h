#pragma once

#include <QJsonArray>
#include <QList>

namespace Nestra {

class MixerChModel;
class PairModel;
class ViewGroupModel;

// What restoring a saved group or pair needs of the mixer model: the inputs it marks, then
// the group or pair made of them.
class ISavedGroupings
{
public:
    virtual ~ISavedGroupings() = default;

    // Marks the inputs at the saved indices for grouping; returns those marked.
    virtual QList<MixerChModel*> selectSavedInputsForGrouping(const QJsonArray& indices) = 0;
    // A group of the marked inputs (groupIndex -1: a new one); null when none is made.
    virtual ViewGroupModel* group(int groupIndex, bool fromDevice, bool fromCache) = 0;
    // A pair of the two marked inputs; null when none is made.
    virtual PairModel* pair(bool fromCache) = 0;
};

} // namespace Nestra
