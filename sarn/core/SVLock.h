#pragma once

#include "sarn/core/ObjectCallback.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/OstValue.h"
#include "sarn/core/SVBase.h"

namespace Sarn {

// A lock that one caller (identified by an address of type OwnerAddress, kept as a copy) holds on
// one state variable of the object it is registered on, or on all of them. Other callers find
// the state variable locked (isLocked), and a change they make while the object validates is
// turned back into the current value (onSvValidate), so it has no effect. The owner itself is
// never held back.
template <typename OwnerAddress>
class SVLock : public ObjectCallback
{
public:
    // svId is ignored (and 0) when allSvs is set.
    SVLock(unsigned short svId, bool allSvs, const OwnerAddress& owner)
        : m_svId(allSvs ? 0 : svId)
        , m_allSvs(allSvs)
        , m_ownerAddress(owner)
    {}

    void onSvValidate(OstObject& object, SVBase& sv, OstValue& value, const GlobalAddress& caller) override
    {
        if (caller.equals(m_ownerAddress) || !covers(object, sv)) {
            return;
        }
        value = sv.getValueAsOstValue(caller, false);
    }

    bool isLocked(OstObject& object, SVBase& sv, const GlobalAddress& caller) override
    {
        return !caller.equals(m_ownerAddress) && covers(object, sv);
    }

    int getType() const override { return m_allSvs ? 0 : 1; }
    unsigned short getSVId() const override { return m_svId; }

    bool locksAllSvs() const { return m_allSvs; }
    const OwnerAddress& getOwnerAddress() const { return m_ownerAddress; }

private:
    bool covers(const OstObject& object, const SVBase& sv) const
    {
        return m_allSvs || (&object == getObject() && sv.getId() == m_svId);
    }

    unsigned short m_svId;
    bool m_allSvs;
    OwnerAddress m_ownerAddress;
};

} // namespace Sarn
