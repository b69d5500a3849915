#include "sarn/console/ConsolePath.h"

#include "sarn/console/AllSvsPathElement.h"
#include "sarn/console/AtPathElement.h"
#include "sarn/console/AtsPathElement.h"
#include "sarn/console/DaPathElement.h"
#include "sarn/console/DasPathElement.h"
#include "sarn/console/DevicesPathElement.h"
#include "sarn/console/ParamPathElement.h"
#include "sarn/console/SvAttribValuePathElement.h"
#include "sarn/console/SvAttribsPathElement.h"
#include "sarn/console/SvEnumsPathElement.h"
#include "sarn/console/SvPathElement.h"
#include "sarn/console/SvValuePathElement.h"
#include "sarn/console/SvsPathElement.h"
#include "sarn/console/VDPathElement.h"
#include "sarn/console/VdsPathElement.h"

#include <cassert>

namespace Sarn {

ConsolePath::ConsolePath()
    : m_devices(std::make_unique<DevicesPathElement>())
    , m_vds(std::make_unique<VdsPathElement>())
    , m_vd(std::make_unique<VDPathElement>())
    , m_svs(std::make_unique<SvsPathElement>())
    , m_das(std::make_unique<DasPathElement>())
    , m_da(std::make_unique<DaPathElement>())
    , m_params{std::make_unique<ParamPathElement>(), std::make_unique<ParamPathElement>(),
               std::make_unique<ParamPathElement>()}
    , m_allSvs(std::make_unique<AllSvsPathElement>())
    , m_ats(std::make_unique<AtsPathElement>())
    , m_attribute(std::make_unique<AtPathElement>())
    , m_sv(std::make_unique<SvPathElement>())
    , m_svValue(std::make_unique<SvValuePathElement>())
    , m_svAttributes(std::make_unique<SvAttribsPathElement>())
    , m_svAttribute(std::make_unique<SvAttribValuePathElement>())
    , m_enums(std::make_unique<SvEnumsPathElement>())
{}

ConsolePath::~ConsolePath() = default;

void ConsolePath::init(Console* console)
{
    m_console = console;
}

void ConsolePath::pop()
{
    if (!m_stack.empty()) {
        m_stack.pop_back();
    }
}

void ConsolePath::truncate(std::size_t count)
{
    if (count < m_stack.size()) {
        m_stack.resize(count);
    }
}

template <typename Element>
Element* ConsolePath::pushed(Element* element)
{
    m_stack.push_back(element);
    return element;
}

DevicesPathElement* ConsolePath::addDevices()
{
    m_devices->init(nullptr, m_console, 0);
    return pushed(m_devices.get());
}

VdsPathElement* ConsolePath::addVDs(unsigned int deviceId)
{
    m_vds->init(nullptr, m_console, deviceId);
    return pushed(m_vds.get());
}

VdsPathElement* ConsolePath::addVDs(unsigned int deviceId, const OstString& name)
{
    m_vds->init(name, m_devices.get(), m_console, deviceId);
    return pushed(m_vds.get());
}

VDPathElement* ConsolePath::addVD(unsigned int deviceId, const LocalObjectAddress& address,
                                  const OstString& name)
{
    assert(!m_stack.empty());
    m_vd->init(address, name, top(), m_console, deviceId);
    return pushed(m_vd.get());
}

ObjectPathElement* ConsolePath::addObject(unsigned int deviceId, const LocalObjectAddress& address,
                                          const OstString& name)
{
    assert(!m_stack.empty());
    while (m_objects.size() < m_stack.size()) {
        m_objects.push_back(std::make_unique<ObjectPathElement>());
    }
    ObjectPathElement* object = m_objects[m_stack.size() - 1].get();
    object->init(address, name, top(), m_console, deviceId);
    return pushed(object);
}

SvsPathElement* ConsolePath::addSVs(unsigned int deviceId, const LocalObjectAddress& address)
{
    assert(!m_stack.empty());
    m_svs->init(address, top(), m_console, deviceId);
    return pushed(m_svs.get());
}

AllSvsPathElement* ConsolePath::addAllSVs(unsigned int deviceId, const LocalObjectAddress& address)
{
    assert(!m_stack.empty());
    m_allSvs->init(address, top(), m_console, deviceId);
    return pushed(m_allSvs.get());
}

AtsPathElement* ConsolePath::addATs(unsigned int deviceId, const LocalObjectAddress& address)
{
    assert(!m_stack.empty());
    m_ats->init(address, top(), m_console, deviceId);
    return pushed(m_ats.get());
}

AtPathElement* ConsolePath::addAttribute(unsigned int deviceId, const LocalAttributeAddress& address)
{
    assert(!m_stack.empty());
    m_attribute->init(address, top(), m_console, deviceId);
    return pushed(m_attribute.get());
}

AtPathElement* ConsolePath::addAttribute(unsigned int deviceId, const LocalAttributeAddress& address,
                                         const OstString& name)
{
    assert(!m_stack.empty());
    m_attribute->init(address, name, top(), m_console, deviceId);
    return pushed(m_attribute.get());
}

DasPathElement* ConsolePath::addDAs(unsigned int deviceId, const LocalObjectAddress& address)
{
    assert(!m_stack.empty());
    m_das->init(address, top(), m_console, deviceId);
    return pushed(m_das.get());
}

DaPathElement* ConsolePath::addDA(unsigned int deviceId, const LocalDeviceAbstractionAddress& address,
                                  const OstString& name)
{
    assert(!m_stack.empty());
    m_da->init(address, name, top(), m_console, deviceId);
    return pushed(m_da.get());
}

ParamPathElement* ConsolePath::addParam(unsigned int deviceId, const LocalDeviceAbstractionAddress& address,
                                        unsigned int parameterId, const OstString& name)
{
    assert(!m_stack.empty());
    ParamPathElement* parameter = m_params[ParamPathElement::WholeParameter].get();
    parameter->init(address, parameterId, DAParameterIndex(0, 0), ParamPathElement::WholeParameter, name,
                    top(), m_console, deviceId);
    return pushed(parameter);
}

ParamPathElement* ConsolePath::addParamRow(unsigned int deviceId,
                                           const LocalDeviceAbstractionAddress& address,
                                           unsigned int parameterId, const DAParameterIndex& index,
                                           const OstString& name)
{
    assert(!m_stack.empty());
    ParamPathElement* parameter = m_params[ParamPathElement::Row].get();
    parameter->init(address, parameterId, index, ParamPathElement::Row, name, top(), m_console, deviceId);
    return pushed(parameter);
}

ParamPathElement* ConsolePath::addParamValue(unsigned int deviceId,
                                             const LocalDeviceAbstractionAddress& address,
                                             unsigned int parameterId, const DAParameterIndex& index,
                                             const OstString& name)
{
    assert(!m_stack.empty());
    ParamPathElement* parameter = m_params[ParamPathElement::SingleValue].get();
    parameter->init(address, parameterId, index, ParamPathElement::SingleValue, name, top(), m_console,
                    deviceId);
    return pushed(parameter);
}

SvPathElement* ConsolePath::addSV(unsigned int deviceId, const LocalSVAddress& address, const OstString& name)
{
    assert(!m_stack.empty());
    m_sv->init(address, name, top(), m_console, deviceId);
    return pushed(m_sv.get());
}

SvValuePathElement* ConsolePath::addSVValue(unsigned int deviceId, const LocalSVAddress& address,
                                            SvValueType type)
{
    assert(!m_stack.empty());
    m_svValue->init(address, type, top(), m_console, deviceId);
    return pushed(m_svValue.get());
}

SvAttribsPathElement* ConsolePath::addSVAttributes(unsigned int deviceId, const LocalSVAddress& address)
{
    assert(!m_stack.empty());
    m_svAttributes->init(address, top(), m_console, deviceId);
    return pushed(m_svAttributes.get());
}

SvAttribValuePathElement* ConsolePath::addSVAttribute(unsigned int deviceId, const LocalSVAddress& address,
                                                      const OstString& attributeName)
{
    assert(!m_stack.empty());
    m_svAttribute->init(address, attributeName, top(), m_console, deviceId);
    return pushed(m_svAttribute.get());
}

SvEnumsPathElement* ConsolePath::addEnums(unsigned int deviceId, const LocalSVAddress& address)
{
    assert(!m_stack.empty());
    m_enums->init(address, top(), m_console, deviceId);
    return pushed(m_enums.get());
}

} // namespace Sarn
