#include "sarn/streams/SarnException.h"

#include "sarn/streams/DAParameterIndex.h"

namespace Sarn {

// Numbers go through std::to_string: plain decimal, independent of any locale.

void SarnException::addText(const std::string& text)
{
    m_message += '\n';
    m_message += text;
}

OstValueTypeException::OstValueTypeException()
    : SarnException("OstValue type missmatch")
{}

UnknownTypeException::UnknownTypeException()
    : SarnException("Unknown Ostrel type")
{}

ConsoleException::ConsoleException(const std::string& text)
    : SarnException(text)
{}

SecurityException::SecurityException(const std::string& detail)
    : SarnException("Security exception : " + detail)
{}

UserNotFoundException::UserNotFoundException()
    : SarnException("User not found")
{}

UserNotFoundException::UserNotFoundException(const std::string& name)
    : SarnException("User not found : " + name)
{}

OstStreamReadException::OstStreamReadException()
    : SarnException("Stream read error")
{}

OstStreamReadException::OstStreamReadException(int offset)
    : SarnException("Stream read error at offset " + std::to_string(offset))
{}

OstStreamWriteException::OstStreamWriteException()
    : SarnException("Stream write error")
{}

OstStreamVersionException::OstStreamVersionException()
    : SarnException("Incompatible stream version")
{}

SocketException::SocketException(const std::string& text)
    : SarnException(text)
{}

NoDAFactoryException::NoDAFactoryException()
    : SarnException("Device has no device abstraction factory")
{}

DuplicateDAParameterException::DuplicateDAParameterException(unsigned int parameterId)
    : SarnException("Duplicate control found. Control ID = " + std::to_string(parameterId))
{}

BadObjectException::BadObjectException(int objectId)
    : SarnException("Object not found. Object id = " + std::to_string(objectId))
{}

BadObjectException::BadObjectException(const std::string& name)
    : SarnException("Object not found. Object id = " + name)
{}

BadVDException::BadVDException(unsigned char vdId)
    : SarnException("VD not found. VD id = " + std::to_string(vdId))
{}

BadVDException::BadVDException(const std::string& name)
    : SarnException("VD not found. VD name = " + name)
{}

BadProcessingObjectTypeException::BadProcessingObjectTypeException(unsigned short classId)
    : SarnException("Unknown processing object type = " + std::to_string(classId))
{}

BadProcessingObjectTypeException::BadProcessingObjectTypeException(const std::string& className)
    : SarnException("Unknown processing object type = " + className)
{}

ParentPoAlreadySetException::ParentPoAlreadySetException()
    : SarnException("PO parent already set.")
{}

ParentPoNotSetException::ParentPoNotSetException()
    : SarnException("PO parent not set.")
{}

ParentNodeNotSetException::ParentNodeNotSetException()
    : SarnException("VD parent node not set.")
{}

ParentDeviceNotSetException::ParentDeviceNotSetException()
    : SarnException("Node parent device not set.")
{}

VenueTableContentException::VenueTableContentException()
    : SarnException("Invalid Venue Table")
{}

BadDAParameterException::BadDAParameterException(unsigned int parameterId)
    : DAParameterException("Control not found. Control ID = " + std::to_string(parameterId))
{}

BadDAParameterTypeException::BadDAParameterTypeException(unsigned int parameterId)
    : DAParameterException("Incorrect control type. Control ID = " + std::to_string(parameterId))
{}

BadDAParameterIndexException::BadDAParameterIndexException(unsigned int parameterId,
                                                           const DAParameterIndex& index)
    : BadDAParameterIndexException(parameterId, index.x, index.y)
{}

BadDAParameterIndexException::BadDAParameterIndexException(unsigned int parameterId, unsigned int x,
                                                           unsigned int y)
    : DAParameterException("Control index out of bounds. Control ID = " + std::to_string(parameterId) +
                           "Index = " + std::to_string(x) + ", " + std::to_string(y))
{}

DAParameterSizeException::DAParameterSizeException(unsigned int parameterId)
    : DAParameterException("Control size out of range. Control ID = " + std::to_string(parameterId))
{}

BadAttributeException::BadAttributeException(unsigned short attributeId)
    : AttributeException("Attribute not found. Attrib id = " + std::to_string(attributeId))
{}

BadAttributeException::BadAttributeException(const std::string& name)
    : AttributeException("Attribute not found. Attrib name = " + name)
{}

BadAttributeTypeException::BadAttributeTypeException(unsigned short attributeId)
    : AttributeException("Attribute type missmatch. Attrib id = " + std::to_string(attributeId))
{}

DuplicateAttributeException::DuplicateAttributeException(unsigned short attributeId)
    : AttributeException("Duplicate attribute found. Attrib id = " + std::to_string(attributeId))
{}

BadSVException::BadSVException(unsigned short svId)
    : SVException("SV not found. SV id = " + std::to_string(svId))
{}

BadSVException::BadSVException(const std::string& name)
    : SVException("SV not found. SV name = " + name)
{}

BadSVTypeException::BadSVTypeException(unsigned short svId)
    : SVException("SV type missmatch. SV id = " + std::to_string(svId))
{}

BadSVTypeException::BadSVTypeException(const std::string& className)
    : SVException("SV type missmatch. SV className = " + className)
{}

DuplicateSVException::DuplicateSVException(unsigned short svId)
    : SVException("SV already exists. SV id = " + std::to_string(svId))
{}

DuplicateSVException::DuplicateSVException(const std::string& name)
    : SVException("SV already exists. SV name = " + name)
{}

OwnerNotSetException::OwnerNotSetException()
    : SVException("SV Owner not set")
{}

BadDeviceAbstractionException::BadDeviceAbstractionException(unsigned int id, unsigned int requiredType,
                                                             unsigned int actualType)
    : DeviceAbstractionException(
          actualType == 0 ? "Missing device abstraction. Id = " + std::to_string(id)
                          : "Incorrect device abstraction. Id = " + std::to_string(id) + ". Required " +
                                std::to_string(requiredType) + ". Actual " + std::to_string(actualType) + ".")
{}

BadDeviceAbstractionTypeException::BadDeviceAbstractionTypeException(const std::string& typeName)
    : DeviceAbstractionException("Unknown device abstraction type = " + typeName)
{}

DuplicateDeviceAbstractionException::DuplicateDeviceAbstractionException(unsigned int id)
    : DeviceAbstractionException("Duplicate device abstraction. Id = " + std::to_string(id))
{}

} // namespace Sarn
