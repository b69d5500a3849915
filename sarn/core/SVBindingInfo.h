#pragma once

#include "sarn/streams/DAParameterIndex.h"
#include "sarn/streams/OstString.h"

namespace Sarn {

class OstStream;

// The description of a binding between a state variable of an object and one element of a
// device-abstraction parameter: plain, serialisable data.
class SVBindingInfo
{
public:
    SVBindingInfo() = default;
    // rawCopy: copy the value as an OstValue instead of as a number in display units;
    // onChange: copy from the state variable only when its value changed.
    SVBindingInfo(unsigned short svId, unsigned int daId, unsigned int parameterId, const OstString& script,
                  bool rawCopy, bool onChange, DAParameterIndex index);
    virtual ~SVBindingInfo() = default;

    unsigned short getSVId() const { return m_svId; }
    unsigned int getDAId() const { return m_daId; }
    unsigned int getParameterId() const { return m_parameterId; }
    const DAParameterIndex& getIndex() const { return m_index; }
    const OstString& getScript() const { return m_script; }
    bool isRawCopy() const { return m_rawCopy; }
    bool isOnChange() const { return m_onChange; }

    // Stream form: UWord SV id, ULong DA id, ULong parameter id, the index (ULong x, ULong y),
    // String script, UByte raw copy, UByte on change (any non-zero byte reads as true). A failed
    // read leaves the description unchanged.
    virtual void serialize(OstStream& stream) const;
    virtual void deserialize(OstStream& stream);

private:
    unsigned short m_svId = 0;
    unsigned int m_daId = 0;
    unsigned int m_parameterId = 0;
    DAParameterIndex m_index;
    OstString m_script;
    bool m_rawCopy = false;
    bool m_onChange = false;
};

} // namespace Sarn
