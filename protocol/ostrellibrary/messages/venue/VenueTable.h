#pragma once

#include "ostrellibrary/codec/DataType.h"
#include "ostrellibrary/messages/venue/LocalAction.h"

#include <map>
#include <vector>

namespace ostrellibrary {

// A venue table that a caller fills: per venue recall id (ascending) the local actions to take.
// No id maps to an empty list and no list holds two equal actions.
class VenueTable
{
public:
    using VenueRecallMap = std::map<unsigned short, std::vector<LocalAction>>;

    // Recall data type UWord: local recalls named by number; any other type: by name.
    explicit VenueTable(DataType recallDataType = UWord)
        : _recallDataType(recallDataType)
    {}
    virtual ~VenueTable() = default;

    DataType getRecallDataType() const { return _recallDataType; }
    const VenueRecallMap& getVenueRecallMap() const { return _venueRecallMap; }

    // False when an action's code is above 6 (compared as a signed 32-bit number).
    virtual bool validate() const;

    // Adds the action to the id's list, or overwrites an equal one there; always true.
    bool addLocalAction(unsigned short venueRecallId, const LocalAction& action);
    // Removes the first equal action (and the id, when its list becomes empty); false when there
    // is none.
    bool deleteLocalAction(unsigned short venueRecallId, const LocalAction& action);
    // The id's actions, or null when the id has none.
    const std::vector<LocalAction>* getLocalActions(unsigned short venueRecallId) const;
    void removeAll() { _venueRecallMap.clear(); }

    // Writes the table to the trace output: a separator line and the number of ids, then per id
    // its line and its actions.
    void vPrintVenueTable() const;

private:
    VenueRecallMap _venueRecallMap;
    DataType _recallDataType;
};

} // namespace ostrellibrary
