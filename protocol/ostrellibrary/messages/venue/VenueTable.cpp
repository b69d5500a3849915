#include "ostrellibrary/messages/venue/VenueTable.h"

#include "ostrellibrary/diagnostics/DebugTrace.h"

#include <algorithm>
#include <string>

namespace ostrellibrary {

const char* LocalAction::actionText(std::int32_t code)
{
    static const char* const texts[] = {
        "SVs Only\n", "Subscriptions Only\n", "Scene\n", "Snapshot\n", "Preset\n", "Venue\n", "Do Nothing\n"};
    if (code < 0 || code > DoNothing) {
        return "Unknown !!\n";
    }
    return texts[code];
}

void LocalAction::print(DataType dataType) const
{
    std::string text;
    if (dataType == UWord) {
        text = "\tLocal Recall Id = " + std::to_string(localRecallId) + "\n";
    } else {
        text = "\tLocal Recall String = " + localRecallString.str() + "\n";
    }
    text += "\tVD Id = " + std::to_string(unsigned{vdId}) + "\n";
    text += "\tLocal Action = ";
    text += actionText(localAction);
    debugTrace(STRING(text));
}

bool VenueTable::validate() const
{
    for (const auto& entry : _venueRecallMap) {
        for (const LocalAction& action : entry.second) {
            if (static_cast<std::int32_t>(action.localAction) > DoNothing) {
                return false;
            }
        }
    }
    return true;
}

bool VenueTable::addLocalAction(unsigned short venueRecallId, const LocalAction& action)
{
    std::vector<LocalAction>& actions = _venueRecallMap[venueRecallId];
    const auto equal = std::find(actions.begin(), actions.end(), action);
    if (equal != actions.end()) {
        *equal = action;
    } else {
        actions.push_back(action);
    }
    return true;
}

bool VenueTable::deleteLocalAction(unsigned short venueRecallId, const LocalAction& action)
{
    const auto entry = _venueRecallMap.find(venueRecallId);
    if (entry == _venueRecallMap.end()) {
        return false;
    }
    std::vector<LocalAction>& actions = entry->second;
    const auto equal = std::find(actions.begin(), actions.end(), action);
    if (equal == actions.end()) {
        return false;
    }
    actions.erase(equal);
    if (actions.empty()) {
        _venueRecallMap.erase(entry);
    }
    return true;
}

const std::vector<LocalAction>* VenueTable::getLocalActions(unsigned short venueRecallId) const
{
    const auto entry = _venueRecallMap.find(venueRecallId);
    return entry == _venueRecallMap.end() ? nullptr : &entry->second;
}

void VenueTable::vPrintVenueTable() const
{
    debugTrace(STRING("-------------------------------------------------------\nNumber of Venue Ids = " +
                      std::to_string(static_cast<unsigned short>(_venueRecallMap.size())) + "\n"));
    for (const auto& entry : _venueRecallMap) {
        debugTrace(STRING("Venue Recall Id " + std::to_string(entry.first) + "\n"));
        for (const LocalAction& action : entry.second) {
            action.print(_recallDataType);
        }
    }
}

} // namespace ostrellibrary
