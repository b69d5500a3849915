#include "sarn/runtime/VenueTable.h"

#include "sarn/runtime/Node.h"
#include "sarn/streams/OstStream.h"
#include "sarn/streams/SarnException.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace Sarn {

namespace {

bool isRecallType(OstDataType type)
{
    return type == OstDataType::UWord || type == OstDataType::String;
}

void writeCount(OstStream& stream, std::size_t count)
{
    if (count > 0xFFFF) {
        throw OstStreamWriteException();
    }
    stream.writeOstUWord(static_cast<unsigned short>(count));
}

} // namespace

VenueTable::VenueTable()
    : VenueTable(OstDataType::UWord)
{}

VenueTable::VenueTable(OstDataType recallDataType)
    : m_recallDataType(recallDataType)
{}

VenueTable::~VenueTable()
{
    try {
        removeAll();
    } catch (...) {
        // A node that fails to hear of its table's end cannot stop the end.
    }
}

void VenueTable::tellNode()
{
    if (m_parentNode != nullptr) {
        m_parentNode->onVenueTableChange();
    }
}

void VenueTable::setRecallDataType(OstDataType type)
{
    if (type != m_recallDataType) {
        m_venueRecallMap.clear();
        m_recallDataType = type;
        tellNode();
    }
}

bool VenueTable::addLocalAction(unsigned short venueRecallId, const LocalAction& action)
{
    std::vector<LocalAction>& actions = m_venueRecallMap[venueRecallId];
    const auto found = std::find(actions.begin(), actions.end(), action);
    if (found != actions.end()) {
        *found = action;
    } else {
        actions.push_back(action);
    }
    tellNode();
    return true;
}

bool VenueTable::deleteLocalAction(unsigned short venueRecallId, const LocalAction& action)
{
    const auto entry = m_venueRecallMap.find(venueRecallId);
    if (entry == m_venueRecallMap.end()) {
        return false;
    }
    std::vector<LocalAction>& actions = entry->second;
    const auto found = std::find(actions.begin(), actions.end(), action);
    if (found == actions.end()) {
        return false;
    }
    actions.erase(found);
    if (actions.empty()) {
        m_venueRecallMap.erase(entry);
    }
    tellNode();
    return true;
}

const std::vector<LocalAction>* VenueTable::getLocalActions(unsigned short venueRecallId) const
{
    const auto found = m_venueRecallMap.find(venueRecallId);
    return found == m_venueRecallMap.end() ? nullptr : &found->second;
}

void VenueTable::removeAll()
{
    m_venueRecallMap.clear();
    tellNode();
}

bool VenueTable::validate() const
{
    bool valid = true;
    for (const auto& [id, actions] : m_venueRecallMap) {
        for (const LocalAction& action : actions) {
            if (!isRecallType(m_recallDataType)) {
                throw VenueTableContentException();
            }
            valid = valid && action.action <= LocalAction::DO_NOTHING;
        }
    }
    return valid;
}

void VenueTable::vPrintVenueTable() const
{
    const std::string rule(55, '-');
    std::cout << rule << "\n";
    std::cout << "Number of Venue Ids = " << m_venueRecallMap.size() << "\n";
    for (const auto& [id, actions] : m_venueRecallMap) {
        std::cout << "Venue Recall Id " << id << "\n";
        for (const LocalAction& action : actions) {
            if (m_recallDataType == OstDataType::UWord) {
                std::cout << "\tLocal Recall Id = " << action.localRecallId << "\n";
            } else {
                std::cout << "\tLocal Recall String = '" << action.recallText << "'\n";
            }
            std::cout << "\tVD Id = " << static_cast<int>(action.vdId) << "\n";
            std::cout << "\tLocal Action = " << LocalAction::actionText(action.action) << "\n";
        }
    }
    std::cout << rule << std::endl;
}

void VenueTable::serialize(OstStream& stream) const
{
    writeCount(stream, m_venueRecallMap.size());
    stream.writeOstUByte(static_cast<unsigned char>(m_recallDataType));
    for (const auto& [id, actions] : m_venueRecallMap) {
        stream.writeOstUWord(id);
        writeCount(stream, actions.size());
        for (const LocalAction& action : actions) {
            if (m_recallDataType == OstDataType::UWord) {
                stream.writeOstUWord(action.localRecallId);
            } else if (m_recallDataType == OstDataType::String) {
                stream.writeOstString(action.recallText);
            } else {
                throw VenueTableContentException();
            }
            stream.writeOstUByte(action.vdId);
            stream.writeOstUByte(static_cast<unsigned char>(action.action));
        }
    }
}

void VenueTable::deserialize(OstStream& stream)
{
    removeAll();
    const unsigned short idCount = stream.readOstUWord();
    m_recallDataType = static_cast<OstDataType>(stream.readOstUByte());
    for (unsigned i = 0; i < idCount; ++i) {
        const unsigned short id = stream.readOstUWord();
        const unsigned short actionCount = stream.readOstUWord();
        std::vector<LocalAction> actions;
        for (unsigned k = 0; k < actionCount; ++k) {
            LocalAction action;
            if (m_recallDataType == OstDataType::UWord) {
                action.localRecallId = stream.readOstUWord();
            } else if (m_recallDataType == OstDataType::String) {
                stream.readOstString(action.recallText);
            } else {
                throw VenueTableContentException();
            }
            action.vdId = stream.readOstUByte();
            action.action = static_cast<LocalAction::LOCAL_ACTION_TYPE>(stream.readOstUByte());
            actions.push_back(std::move(action));
        }
        m_venueRecallMap[id] = std::move(actions);
    }
    tellNode();
}

} // namespace Sarn
