#pragma once

#include "sarn/core/LocalAction.h"
#include "sarn/core/OstDataType.h"

#include <map>
#include <vector>

namespace Sarn {

class Node;
class OstStream;

// A node's venue table: for each venue recall id, what each of its VDs does (a list of local
// actions in insertion order). Local recalls are identified by number (recall data type UWord,
// 3) or by text (String, 9). Every change is reported to the parent node.
//
// Stream form: UWord id count, UByte recall data type, then per id (ascending) UWord id, UWord
// action count and per action the local recall (UWord id or String text), UByte VD id, UByte
// action. Ids and actions are counted in UWords, so a streamed table holds at most 65,535 of each.
class VenueTable
{
public:
    using VenueRecallMap = std::map<unsigned short, std::vector<LocalAction>>;

    VenueTable();
    explicit VenueTable(OstDataType recallDataType);
    // Empties the table (telling the parent node).
    virtual ~VenueTable();

    VenueTable(const VenueTable&) = delete;
    VenueTable& operator=(const VenueTable&) = delete;

    void setParentNode(Node* node) { m_parentNode = node; }
    OstDataType getRecallDataType() const { return m_recallDataType; }
    // Empties the table when the type changes.
    void setRecallDataType(OstDataType type);
    const VenueRecallMap& getVenueRecallMap() const { return m_venueRecallMap; }

    // Overwrites an equal action or appends the action; always true.
    bool addLocalAction(unsigned short venueRecallId, const LocalAction& action);
    // Removes the first equal action (the id goes when its list empties); false when none.
    bool deleteLocalAction(unsigned short venueRecallId, const LocalAction& action);
    // The actions of the id, or null.
    const std::vector<LocalAction>* getLocalActions(unsigned short venueRecallId) const;
    void removeAll();

    // False when an action value is above 6; VenueTableContentException "Invalid Venue Table"
    // when actions are held under a recall data type other than 3 or 9.
    virtual bool validate() const;
    void vPrintVenueTable() const;

    // OstStreamWriteException for more than 65,535 ids or actions of one id.
    virtual void serialize(OstStream& stream) const;
    // Replaces the content; a failure keeps the ids read completely so far.
    virtual void deserialize(OstStream& stream);

private:
    void tellNode();

    VenueRecallMap m_venueRecallMap;
    OstDataType m_recallDataType;
    Node* m_parentNode = nullptr;
};

} // namespace Sarn
