#pragma once

#include "sarn/core/LocalSVAddress.h"
#include "sarn/core/OstValue.h"

#include <map>

namespace Sarn {

class OstStream;
class SVBase;

// A named, numbered snapshot of state-variable values of one device, by the state variable's
// local address. addSV stores a state variable whose flags hold every include bit and no exclude
// bit (by default: in presets, not a sensor).
//
// Stream form: String name, UWord number, ULong entry count, then per entry (address order) the
// LocalSVAddress and the OstValue. The filter masks are not written.
class Scene : public std::map<LocalSVAddress, OstValue>
{
public:
    static constexpr unsigned DEFAULT_INCLUDE_FLAGS = 0x10000;
    static constexpr unsigned DEFAULT_EXCLUDE_FLAGS = 0x2;

    Scene(const OstString& name = OstString(), unsigned short number = 0);
    Scene(const Scene&) = default;
    Scene& operator=(const Scene&) = default;
    virtual ~Scene();

    void setSVFilterFlags(unsigned includeFlags, unsigned excludeFlags);
    unsigned getIncludeFlags() const { return m_includeFlags; }
    unsigned getExcludeFlags() const { return m_excludeFlags; }
    const OstString& getName() const { return m_name; }
    unsigned short getNumber() const { return m_number; }
    // Empties the entries; name, number and masks stay.
    void removeAll() { clear(); }

    // Stores the current value (read for the internal caller, the owner told of the read).
    virtual void addSV(SVBase& sv);
    virtual void serialize(OstStream& stream) const;
    // The count is checked against what the stream holds before anything is read into the map.
    virtual void deserialize(OstStream& stream);

protected:
    // Whether the filter lets the state variable in.
    bool accepts(const SVBase& sv) const;

private:
    OstString m_name;
    unsigned short m_number;
    unsigned m_includeFlags = DEFAULT_INCLUDE_FLAGS;
    unsigned m_excludeFlags = DEFAULT_EXCLUDE_FLAGS;
};

// A scene of the state variables' default values instead of their current ones.
class DefaultValuesScene : public Scene
{
public:
    using Scene::Scene;

    void addSV(SVBase& sv) override;
};

} // namespace Sarn
