#pragma once

#include "sarn/core/StructureMember.h"

#include <string>

namespace Sarn {

// The common part of the signal-path members that name a device abstraction of the object: the
// path leaves it (FromDADefinition, at its out-port), enters it (ToDADefinition, at its in-port)
// or passes through it (LayoutDADefinition, in-port and out-port). An empty port name lets the
// layout pick the one parameter that is a port of that direction. The X and Y scripts, when not
// empty, replace the running parameter index; the port offsets are carried only.
//
// Stream form after the member part: String device-abstraction name, String in-port name (for the
// members that have one), String out-port name (likewise), ULong in-port offset and ULong
// out-port offset (likewise), then String X script and String Y script, read only from streams of
// a version above 10.
class PathDADefinition : public StructureMember
{
public:
    const OstString& getName() const { return m_name; }
    const OstString& getInPortName() const { return m_inPort; }
    const OstString& getOutPortName() const { return m_outPort; }
    unsigned getInPortOffset() const { return m_inOffset; }
    unsigned getOutPortOffset() const { return m_outOffset; }
    const OstString& getXScript() const { return m_xScript; }
    const OstString& getYScript() const { return m_yScript; }

    // Skipped by exclusion bit 11 (via), 12 (to) or 13 (from); else the element goes to the
    // structure's layout under its decorated name, at the running index or where the scripts
    // say (truncated; a failing script gives 0).
    void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                bool reevaluate) override;
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

protected:
    static constexpr unsigned HAS_IN_PORT = 0x1;
    static constexpr unsigned HAS_OUT_PORT = 0x2;

    // "[" x separator y "]".
    static std::string indexText(const DAParameterIndex& index, const char* separator);

    PathDADefinition(unsigned ports, const OstString& name, const OstString& inPort, const OstString& outPort,
                     unsigned inOffset, unsigned outOffset, const OstString& xScript,
                     const OstString& yScript);

private:
    unsigned m_ports;
    OstString m_name;
    OstString m_inPort;
    OstString m_outPort;
    unsigned m_inOffset = 0;
    unsigned m_outOffset = 0;
    OstString m_xScript;
    OstString m_yScript;
};

} // namespace Sarn
