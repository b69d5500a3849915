#pragma once

#include "sarn/console/SvValueType.h"
#include "sarn/core/LocalAttributeAddress.h"
#include "sarn/core/LocalDeviceAbstractionAddress.h"
#include "sarn/core/LocalObjectAddress.h"
#include "sarn/core/LocalSVAddress.h"
#include "sarn/streams/DAParameterIndex.h"
#include "sarn/streams/OstString.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Sarn {

class AllSvsPathElement;
class AtPathElement;
class AtsPathElement;
class Console;
class ConsolePathElement;
class DaPathElement;
class DasPathElement;
class DevicesPathElement;
class ObjectPathElement;
class ParamPathElement;
class SvAttribValuePathElement;
class SvAttribsPathElement;
class SvEnumsPathElement;
class SvPathElement;
class SvValuePathElement;
class SvsPathElement;
class VDPathElement;
class VdsPathElement;

// The stack of elements a console path walk produces, index 0 the root, and the elements
// themselves: one of each kind, built with the path and re-initialised on every push, and one
// object element per stack depth (a pool grown on demand), so that walking never allocates
// once the pool has grown. A path holds at most one element of each other kind, which is all a
// walk can produce.
//
// Every builder re-initialises its element with the given data, the console and the current
// top as parent, pushes it and returns it. The roots (addDevices, addVDs without a name) take no
// parent; addVDs with a name takes the path's device list as parent. The other builders need a
// root on the stack.
class ConsolePath
{
public:
    ConsolePath();
    ConsolePath(const ConsolePath&) = delete;
    ConsolePath& operator=(const ConsolePath&) = delete;
    ~ConsolePath();

    void init(Console* console);
    Console* getConsole() const { return m_console; }

    // The stack.
    std::size_t size() const { return m_stack.size(); }
    bool empty() const { return m_stack.empty(); }
    ConsolePathElement* top() const { return m_stack.empty() ? nullptr : m_stack.back(); }
    ConsolePathElement* at(std::size_t index) const { return m_stack.at(index); }
    const std::vector<ConsolePathElement*>& elements() const { return m_stack; }
    void push(ConsolePathElement* element) { m_stack.push_back(element); }
    void pop();
    // Keeps the first count elements.
    void truncate(std::size_t count);
    void clear() { m_stack.clear(); }

    // The builders.
    DevicesPathElement* addDevices();
    VdsPathElement* addVDs(unsigned int deviceId);
    VdsPathElement* addVDs(unsigned int deviceId, const OstString& name);
    VDPathElement* addVD(unsigned int deviceId, const LocalObjectAddress& address, const OstString& name);
    ObjectPathElement* addObject(unsigned int deviceId, const LocalObjectAddress& address,
                                 const OstString& name);
    SvsPathElement* addSVs(unsigned int deviceId, const LocalObjectAddress& address);
    AllSvsPathElement* addAllSVs(unsigned int deviceId, const LocalObjectAddress& address);
    AtsPathElement* addATs(unsigned int deviceId, const LocalObjectAddress& address);
    AtPathElement* addAttribute(unsigned int deviceId, const LocalAttributeAddress& address);
    // The same with the attribute's name known.
    AtPathElement* addAttribute(unsigned int deviceId, const LocalAttributeAddress& address,
                                const OstString& name);
    DasPathElement* addDAs(unsigned int deviceId, const LocalObjectAddress& address);
    DaPathElement* addDA(unsigned int deviceId, const LocalDeviceAbstractionAddress& address,
                         const OstString& name);
    // A whole parameter (element type 0, index (0, 0)), one row (type 1) or one value (type 2).
    ParamPathElement* addParam(unsigned int deviceId, const LocalDeviceAbstractionAddress& address,
                               unsigned int parameterId, const OstString& name);
    ParamPathElement* addParamRow(unsigned int deviceId, const LocalDeviceAbstractionAddress& address,
                                  unsigned int parameterId, const DAParameterIndex& index,
                                  const OstString& name);
    ParamPathElement* addParamValue(unsigned int deviceId, const LocalDeviceAbstractionAddress& address,
                                    unsigned int parameterId, const DAParameterIndex& index,
                                    const OstString& name);
    SvPathElement* addSV(unsigned int deviceId, const LocalSVAddress& address, const OstString& name);
    SvValuePathElement* addSVValue(unsigned int deviceId, const LocalSVAddress& address, SvValueType type);
    SvAttribsPathElement* addSVAttributes(unsigned int deviceId, const LocalSVAddress& address);
    SvAttribValuePathElement* addSVAttribute(unsigned int deviceId, const LocalSVAddress& address,
                                             const OstString& attributeName);
    SvEnumsPathElement* addEnums(unsigned int deviceId, const LocalSVAddress& address);

private:
    template <typename Element>
    Element* pushed(Element* element);

    std::vector<ConsolePathElement*> m_stack;
    std::unique_ptr<DevicesPathElement> m_devices;
    std::unique_ptr<VdsPathElement> m_vds;
    std::unique_ptr<VDPathElement> m_vd;
    std::unique_ptr<SvsPathElement> m_svs;
    std::unique_ptr<DasPathElement> m_das;
    std::unique_ptr<DaPathElement> m_da;
    std::unique_ptr<ParamPathElement> m_params[3];
    std::unique_ptr<AllSvsPathElement> m_allSvs;
    std::unique_ptr<AtsPathElement> m_ats;
    std::unique_ptr<AtPathElement> m_attribute;
    std::unique_ptr<SvPathElement> m_sv;
    std::unique_ptr<SvValuePathElement> m_svValue;
    std::unique_ptr<SvAttribsPathElement> m_svAttributes;
    std::unique_ptr<SvAttribValuePathElement> m_svAttribute;
    std::unique_ptr<SvEnumsPathElement> m_enums;
    // One per stack depth.
    std::vector<std::unique_ptr<ObjectPathElement>> m_objects;
    Console* m_console = nullptr;
};

} // namespace Sarn
