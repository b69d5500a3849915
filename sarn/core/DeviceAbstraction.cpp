#include "sarn/core/DeviceAbstraction.h"

#include "sarn/core/DAParameterBase.h"
#include "sarn/core/DeviceAbstractionDefinition.h"
#include "sarn/core/DeviceAbstractionInterface.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/OstTypeFactoryBase.h"
#include "sarn/core/OstValue.h"
#include "sarn/streams/OstStream.h"
#include "sarn/streams/SarnException.h"

#include <cmath>

namespace Sarn {

namespace {

// The fewest bytes a parameter takes in the stream form: id, type code and the fixed part of its
// record.
constexpr unsigned MINIMUM_PARAMETER_BYTES = 4 + 1 + 40;

const OstString LOCK_NAME("lock");

} // namespace

DeviceAbstraction::DeviceAbstraction(unsigned id, const OstString& name,
                                     const DeviceAbstractionInterface& interface,
                                     const DeviceAbstractionDefinition* definition)
    : m_id(id)
    , m_name(name)
    , m_type(interface.getType())
    , m_properties(interface.getProperties())
    , m_definition(definition)
{
    if (definition != nullptr) {
        PropertyMap own;
        definition->getProperties(own);
        for (auto& [key, value] : own) {
            m_properties.insert_or_assign(key, value);
        }
    }
    interface.addParameters(*this);
    createLockParameter();
}

DeviceAbstraction::DeviceAbstraction(const DeviceAbstractionDefinition* definition)
    : m_definition(definition)
{}

DeviceAbstraction::~DeviceAbstraction() = default;

void DeviceAbstraction::createLockParameter()
{
    std::unique_ptr<DAParameterBase> lock =
        getTypeFactory(OstDataType::ULong)
            .createDAParameter(LOCK_PARAMETER_ID, LOCK_NAME, DAParameterBase::EVENT, 0, 0u, 0xFFFFFFFFu, 0u,
                               1, 1, OstString(), OstString());
    DAParameterBase* raw = lock.get();
    addParameter(std::move(lock));
    m_lockParameter = raw;
}

void DeviceAbstraction::removeParameters()
{
    m_lockParameter = nullptr;
    m_parameters.clear();
}

void DeviceAbstraction::init() {}

unsigned DeviceAbstraction::lockCount() const
{
    if (m_lockParameter == nullptr) {
        return 0;
    }
    return static_cast<unsigned>(m_lockParameter->getValueAsDouble(DAParameterIndex()));
}

bool DeviceAbstraction::isLocked() const
{
    return lockCount() != 0;
}

void DeviceAbstraction::update()
{
    if (isLocked()) {
        m_updatePending = true;
        return;
    }
    updateHardware();
    m_updatePending = false;
}

void DeviceAbstraction::optionsInit()
{
    for (auto& [id, parameter] : m_parameters) {
        const auto option = [this](const OstString& name) {
            return getProperty(name, OstValue(1.0)).toDouble();
        };
        const OstString& widthOption = parameter->getWidthOption();
        const OstString& heightOption = parameter->getHeightOption();
        const double width = widthOption.empty() ? parameter->getWidth() : option(widthOption);
        if (!heightOption.empty()) {
            parameter->setDimensions(static_cast<unsigned>(width),
                                     static_cast<unsigned>(option(heightOption)));
        } else if (!widthOption.empty()) {
            parameter->setDimensions(static_cast<unsigned>(width), parameter->getHeight());
        }
    }
}

void DeviceAbstraction::startSensorRead(unsigned parameterId, const DAParameterIndex& index)
{
    startSensorRead(findParameter(parameterId), index);
}

void DeviceAbstraction::startSensorRead(DAParameterBase& parameter, const DAParameterIndex& index)
{
    if (parameter.isSensor()) {
        parameter.dirty(index);
        update();
    }
}

void DeviceAbstraction::pushParameters()
{
    for (auto& [id, parameter] : m_parameters) {
        for (unsigned y = 0; y < parameter->getHeight(); ++y) {
            for (unsigned x = 0; x < parameter->getWidth(); ++x) {
                parameterHasBeenSet(*parameter, DAParameterIndex(x, y), true);
            }
        }
    }
}

void DeviceAbstraction::readSensor(unsigned, const DAParameterIndex&) {}

void DeviceAbstraction::timerTick(unsigned)
{
    for (auto& [id, parameter] : m_parameters) {
        if (!parameter->isSensor()) {
            continue;
        }
        for (unsigned y = 0; y < parameter->getHeight(); ++y) {
            for (unsigned x = 0; x < parameter->getWidth(); ++x) {
                const DAParameterIndex index(x, y);
                if (parameter->isDirty(index, true)) {
                    readSensor(id, index);
                }
            }
        }
    }
}

void DeviceAbstraction::serialize(OstStream& stream) const
{
    stream.writeOstULong(static_cast<unsigned>(m_parameters.size()));
    stream.writeOstULong(m_type);
    stream.writeOstString(m_name);
    for (const auto& [id, parameter] : m_parameters) {
        stream.writeOstULong(id);
        stream.writeOstUByte(static_cast<unsigned char>(parameter->getOstDataType()));
        parameter->serializeParameter(stream);
    }
    stream << m_properties;
}

void DeviceAbstraction::deserialize(OstStream& stream)
{
    const unsigned count = stream.readOstULong();
    const unsigned type = stream.readOstULong();
    OstString name;
    stream.readOstString(name);
    stream.checkAvailable(count, MINIMUM_PARAMETER_BYTES);
    ParameterMap parameters;
    for (unsigned i = 0; i < count; ++i) {
        stream.readOstULong(); // the id again; the record carries it
        const auto code = static_cast<OstDataType>(stream.readOstUByte());
        if (!isKnownDataType(code)) {
            throw OstStreamReadException();
        }
        std::unique_ptr<DAParameterBase> parameter = getTypeFactory(code).createDAParameter();
        parameter->deserializeParameter(stream);
        const unsigned id = parameter->getId();
        if (!parameters.emplace(id, std::move(parameter)).second) {
            throw DuplicateDAParameterException(id);
        }
    }
    PropertyMap properties;
    stream >> properties;

    m_type = type;
    m_name = std::move(name);
    m_parameters.swap(parameters);
    const auto lock = m_parameters.find(LOCK_PARAMETER_ID);
    m_lockParameter = lock != m_parameters.end() ? lock->second.get() : nullptr;
    m_properties.swap(properties);
}

void DeviceAbstraction::lock()
{
    if (m_lockParameter == nullptr) {
        return;
    }
    m_lockParameter->setValueFromDouble(double(lockCount()) + 1.0, DAParameterIndex());
    parameterHasBeenSet(*m_lockParameter, DAParameterIndex(), true);
}

void DeviceAbstraction::unlock()
{
    const unsigned count = lockCount();
    if (count == 0) {
        return;
    }
    m_lockParameter->setValueFromDouble(double(count - 1), DAParameterIndex());
    parameterHasBeenSet(*m_lockParameter, DAParameterIndex(), true);
}

void DeviceAbstraction::updateHardware() {}

void DeviceAbstraction::parameterHasBeenSet(DAParameterBase& parameter, const DAParameterIndex& index,
                                            bool changed)
{
    if (m_lockParameter != nullptr && parameter.getId() == m_lockParameter->getId()) {
        if (lockCount() == 0 && m_updatePending) {
            updateHardware();
            m_updatePending = false;
        }
        reportToParent(parameter, index);
        return;
    }
    if (parameter.isSensor()) {
        reportToParent(parameter, index);
        return;
    }
    if ((!parameter.isEvent() && !changed) || parameter.isSilent()) {
        return;
    }
    update();
    reportToParent(parameter, index);
}

void DeviceAbstraction::reportToParent(DAParameterBase& parameter, const DAParameterIndex& index)
{
    getParentObject().onParameterChange(m_id, parameter.getId(), index, parameter);
}

OstObject& DeviceAbstraction::getParentObject() const
{
    if (m_parent == nullptr) {
        throw ParentPoNotSetException();
    }
    return *m_parent;
}

LocalDeviceAbstractionAddress DeviceAbstraction::getAddress() const
{
    if (m_parent == nullptr) {
        return LocalDeviceAbstractionAddress(0, 0, m_id);
    }
    return LocalDeviceAbstractionAddress(m_parent->getLocalAddress(), m_id);
}

void DeviceAbstraction::addParameter(std::unique_ptr<DAParameterBase> parameter)
{
    const unsigned id = parameter->getId();
    if (m_parameters.count(id) != 0) {
        throw DuplicateDAParameterException(id);
    }
    m_parameters.emplace(id, std::move(parameter));
}

DAParameterBase& DeviceAbstraction::findParameter(unsigned parameterId) const
{
    const auto found = m_parameters.find(parameterId);
    if (found == m_parameters.end()) {
        throw BadDAParameterException(parameterId);
    }
    return *found->second;
}

unsigned DeviceAbstraction::findParameter(const OstString& name) const
{
    for (const auto& [id, parameter] : m_parameters) {
        if (parameter->getName() == name) {
            return id;
        }
    }
    throw BadDAParameterException(0);
}

void DeviceAbstraction::getMatchingParameters(unsigned mask, std::vector<DAParameterBase*>& parameters) const
{
    parameters.clear();
    for (const auto& [id, parameter] : m_parameters) {
        if ((parameter->getFlags() & mask) == mask) {
            parameters.push_back(parameter.get());
        }
    }
}

bool DeviceAbstraction::setParameterFromOstValue(unsigned parameterId, const OstValue& value,
                                                 const DAParameterIndex& index)
{
    DAParameterBase& parameter = findParameter(parameterId);
    const bool changed = parameter.setValueFromOstValue(value, index);
    parameterHasBeenSet(parameter, index, changed);
    return changed;
}

bool DeviceAbstraction::setParameterFromDouble(unsigned parameterId, double value,
                                               const DAParameterIndex& index)
{
    DAParameterBase& parameter = findParameter(parameterId);
    const bool changed = parameter.setValueFromDouble(value, index);
    parameterHasBeenSet(parameter, index, changed);
    return changed;
}

bool DeviceAbstraction::setParameterFromDouble(const OstString& name, double value,
                                               const DAParameterIndex& index)
{
    return setParameterFromDouble(findParameter(name), value, index);
}

bool DeviceAbstraction::setParameterFromString(unsigned parameterId, const OstString& text,
                                               const DAParameterIndex& index)
{
    DAParameterBase& parameter = findParameter(parameterId);
    const bool changed = parameter.setValueFromString(text, index);
    parameterHasBeenSet(parameter, index, changed);
    return changed;
}

DAParameterBase& DeviceAbstraction::readableParameter(unsigned parameterId, const DAParameterIndex& index)
{
    DAParameterBase& parameter = findParameter(parameterId);
    if (parameter.isSensor()) {
        parameter.dirty(index);
        update();
    }
    return parameter;
}

OstValue DeviceAbstraction::getParameterAsOstValue(unsigned parameterId, const DAParameterIndex& index)
{
    return readableParameter(parameterId, index).getValueAsOstValue(index);
}

double DeviceAbstraction::getParameterAsDouble(unsigned parameterId, const DAParameterIndex& index)
{
    return readableParameter(parameterId, index).getValueAsDouble(index);
}

double DeviceAbstraction::getParameterAsDouble(const OstString& name, const DAParameterIndex& index)
{
    return getParameterAsDouble(findParameter(name), index);
}

OstString DeviceAbstraction::getParameterAsString(unsigned parameterId, const DAParameterIndex& index)
{
    return readableParameter(parameterId, index).getValueAsString(index);
}

bool DeviceAbstraction::isDirty(unsigned parameterId, const DAParameterIndex& index, bool clear)
{
    return findParameter(parameterId).isDirty(index, clear);
}

void DeviceAbstraction::clean(unsigned parameterId, const DAParameterIndex& index)
{
    findParameter(parameterId).clean(index);
}

void DeviceAbstraction::addInstanceProperties(const PropertyMap& properties)
{
    for (const auto& [name, value] : properties) {
        m_properties.insert_or_assign(name, value);
    }
}

void DeviceAbstraction::setInstanceProperty(const OstString& name, const OstValue& value)
{
    m_properties.insert_or_assign(name, value);
}

void DeviceAbstraction::setInstanceProperties(const PropertyMap& properties)
{
    m_properties = properties;
}

OstValue DeviceAbstraction::getProperty(const OstString& name, const OstValue& defaultValue) const
{
    const auto found = m_properties.find(name);
    return found != m_properties.end() ? found->second : defaultValue;
}

void DeviceAbstraction::getProperties(PropertyMap& properties) const
{
    if (m_definition == nullptr) {
        properties = m_properties;
        return;
    }
    m_definition->getProperties(properties);
    for (const auto& [name, value] : m_properties) {
        properties.emplace(name, value);
    }
}

} // namespace Sarn
