/*
 * Describes a state variable of one type and builds instances that keep pointing back at this
 * description. The class id selects the control law, which adoptControlLaw resolves at
 * construction and again on loading; a null result stands for the type's default law. Names and
 * right checks go through the owner object, so the definition must be attached to one before
 * createSV or getSVName is called.
 */
#include "sarn/typed/SVDefinition.h"

#include "sarn/core/DefaultInternalAddress.h"
#include "sarn/core/OstObject.h"
#include "sarn/laws/ControlLawFactory.h"
#include "sarn/laws/DefaultControlLaws.h"
#include "sarn/streams/OstStream.h"
#include "sarn/typed/SV.h"

namespace Sarn {

template <typename T>
SVDefinition<T>::SVDefinition() = default;

template <typename T>
SVDefinition<T>::SVDefinition(unsigned short id, unsigned short classId, const OstString& name,
                              const OstString& alias, unsigned flags, unsigned short instanceFlags,
                              const T& min, const T& max, const T& defaultValue)
    : SVDefinitionBase(id, classId, name, alias, flags, instanceFlags)
    , m_min(min)
    , m_max(max)
    , m_default(defaultValue)
{
    adoptControlLaw();
}

template <typename T>
SVDefinition<T>::~SVDefinition() = default;

template <typename T>
void SVDefinition<T>::adoptControlLaw()
{
    const ControlLawBase* law = nullptr;
    try {
        law = ControlLawFactory::getControlLaw(getClassId());
    } catch (const BadSVTypeException&) {
        // A class id the factory does not know: the type's default law.
    }
    // The type code is compared before the cast, so a law for another type is turned away; null
    // then makes getControlLaw fall back to the default law.
    m_controlLaw =
        law != nullptr && law->getOstDataType() == CODE ? dynamic_cast<const ControlLaw<T>*>(law) : nullptr;
}

template <typename T>
void SVDefinition<T>::serialize(OstStream& stream) const
{
    serializeDefinitionPart(stream);
    m_min.serialize(stream);
    m_max.serialize(stream);
    OstTypeTraits<T>::write(stream, m_default);
}

template <typename T>
void SVDefinition<T>::deserialize(OstStream& stream)
{
    deserializeDefinitionPart(stream);
    // The class id may have changed with the part just read, so the law is looked up again.
    adoptControlLaw();
    m_min.deserialize(stream);
    m_max.deserialize(stream);
    OstTypeTraits<T>::read(stream, m_default);
}

template <typename T>
std::unique_ptr<SVBase> SVDefinition<T>::createSV(unsigned short svId, const OstString& name,
                                                  const OstString& alias)
{
    auto sv = std::make_unique<SV<T>>(svId, *this);
    sv->initBase(name, alias);
    // The constructor has already stored the raw default; this pass puts it through the law, so a
    // default of 120 under a maximum of 100 and a clamping law starts at 100. Without notify the
    // owner's validators stay out and no change is reported.
    sv->setValue(m_default, defaultInternalAddress(), false);
    return sv;
}

template <typename T>
std::unique_ptr<SVBase> SVDefinition<T>::createSV(unsigned short svId)
{
    auto sv = std::make_unique<SV<T>>(svId, *this);
    sv->setValue(m_default, defaultInternalAddress(), false);
    return sv;
}

template <typename T>
const ControlLawBase& SVDefinition<T>::getControlLawBase() const
{
    return getControlLaw();
}

template <typename T>
const ControlLaw<T>& SVDefinition<T>::getControlLaw() const
{
    return m_controlLaw != nullptr ? *m_controlLaw : defaultControlLaw<T>();
}

template <typename T>
OstString SVDefinition<T>::getSVName(unsigned short svId) const
{
    OstString name;
    getOwner().getSVName(svId, name);
    return name;
}

template <typename T>
const std::vector<OstString>& SVDefinition<T>::getEnums() const
{
    return areEnumsSet() ? getOwnEnums() : getControlLaw().getEnums();
}

template <typename T>
OstObject& SVDefinition<T>::getOwner() const
{
    OstObject* owner = getNumberedObject();
    if (owner == nullptr) {
        throw OwnerNotSetException();
    }
    return *owner;
}

template <typename T>
OstValue SVDefinition<T>::getProperty(const OstString& name, const OstValue& defaultValue) const
{
    // The qualified name bypasses virtual dispatch; without it this method would call itself.
    return StructureMember::getProperty(name, defaultValue);
}

template <typename T>
void SVDefinition<T>::getProperties(PropertyMap& properties) const
{
    StructureMember::getProperties(properties);
}

template <typename T>
void SVDefinition<T>::setMinValue(const T& value)
{
    // State variables without an override use the new limit from their next operation on; values
    // they already hold are not checked here.
    m_min = Attribute<T>(value);
}

template <typename T>
void SVDefinition<T>::setMaxValue(const T& value)
{
    m_max = Attribute<T>(value);
}

#define SARN_DEFINE_SV_DEFINITION(T) template class SVDefinition<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DEFINE_SV_DEFINITION)
#undef SARN_DEFINE_SV_DEFINITION

} // namespace Sarn
