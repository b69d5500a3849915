#pragma once

#include <exception>
#include <string>

namespace Sarn {

struct DAParameterIndex;

// Base of every framework exception: a message built when the exception is constructed, naming
// the item concerned. Subclasses are distinct types with a constructor that builds the message.
class SarnException : public std::exception
{
public:
    SarnException() = default;
    explicit SarnException(const std::string& text)
        : m_message(text)
    {}

    const char* what() const noexcept override { return m_message.c_str(); }

    // Appends a line break and the text (the definition readers add the place of the element
    // that failed this way).
    void addText(const std::string& text);

private:
    std::string m_message;
};

// "OstValue type missmatch": typed access to a value of another type.
class OstValueTypeException : public SarnException
{
public:
    OstValueTypeException();
};

// "Unknown Ostrel type": a data-type code outside the sixteen.
class UnknownTypeException : public SarnException
{
public:
    UnknownTypeException();
};

// A console path lookup failed; the text is the console's ("Child not found", "SV not found", ...).
class ConsoleException : public SarnException
{
public:
    explicit ConsoleException(const std::string& text);
};

// "Security exception : " followed by the detail.
class SecurityException : public SarnException
{
public:
    explicit SecurityException(const std::string& detail);
};

// "User not found", or "User not found : " followed by the name.
class UserNotFoundException : public SarnException
{
public:
    UserNotFoundException();
    explicit UserNotFoundException(const std::string& name);
};

// "Stream read error", or "Stream read error at offset " followed by the read position.
class OstStreamReadException : public SarnException
{
public:
    OstStreamReadException();
    explicit OstStreamReadException(int offset);
};

// "Stream write error".
class OstStreamWriteException : public SarnException
{
public:
    OstStreamWriteException();
};

// "Incompatible stream version".
class OstStreamVersionException : public SarnException
{
public:
    OstStreamVersionException();
};

// Raised by a socket behind a socket stream, with the socket's own text.
class SocketException : public SarnException
{
public:
    explicit SocketException(const std::string& text);
};

// "Device has no device abstraction factory".
class NoDAFactoryException : public SarnException
{
public:
    NoDAFactoryException();
};

// "Duplicate control found. Control ID = " and the id. Not a DAParameterException.
class DuplicateDAParameterException : public SarnException
{
public:
    explicit DuplicateDAParameterException(unsigned int parameterId);
};

// "Object not found. Object id = " and the id (signed) or the name.
class BadObjectException : public SarnException
{
public:
    explicit BadObjectException(int objectId);
    explicit BadObjectException(const std::string& name);
};

// "VD not found. VD id = " and the id, or "VD not found. VD name = " and the name.
class BadVDException : public SarnException
{
public:
    explicit BadVDException(unsigned char vdId);
    explicit BadVDException(const std::string& name);
};

// "Unknown processing object type = " and the class id or the class name.
class BadProcessingObjectTypeException : public SarnException
{
public:
    explicit BadProcessingObjectTypeException(unsigned short classId);
    explicit BadProcessingObjectTypeException(const std::string& className);
};

// "PO parent already set."
class ParentPoAlreadySetException : public SarnException
{
public:
    ParentPoAlreadySetException();
};

// "PO parent not set."
class ParentPoNotSetException : public SarnException
{
public:
    ParentPoNotSetException();
};

// "VD parent node not set."
class ParentNodeNotSetException : public SarnException
{
public:
    ParentNodeNotSetException();
};

// "Node parent device not set."
class ParentDeviceNotSetException : public SarnException
{
public:
    ParentDeviceNotSetException();
};

// "Invalid Venue Table"
class VenueTableContentException : public SarnException
{
public:
    VenueTableContentException();
};

// Family of the device-abstraction parameter failures; nothing throws it directly.
class DAParameterException : public SarnException
{
protected:
    using SarnException::SarnException;
};

// "Control not found. Control ID = " and the id.
class BadDAParameterException : public DAParameterException
{
public:
    explicit BadDAParameterException(unsigned int parameterId);
};

// "Incorrect control type. Control ID = " and the id.
class BadDAParameterTypeException : public DAParameterException
{
public:
    explicit BadDAParameterTypeException(unsigned int parameterId);
};

// "Control index out of bounds. Control ID = " id "Index = " x ", " y (nothing between the id and
// "Index = ").
class BadDAParameterIndexException : public DAParameterException
{
public:
    BadDAParameterIndexException(unsigned int parameterId, const DAParameterIndex& index);
    BadDAParameterIndexException(unsigned int parameterId, unsigned int x, unsigned int y);
};

// "Control size out of range. Control ID = " and the id: a width x height that does not fit
// 32 bits.
class DAParameterSizeException : public DAParameterException
{
public:
    explicit DAParameterSizeException(unsigned int parameterId);
};

// Family of the attribute failures; nothing throws it directly.
class AttributeException : public SarnException
{
protected:
    using SarnException::SarnException;
};

// "Attribute not found. Attrib id = " and the id, or "Attribute not found. Attrib name = " and the name.
class BadAttributeException : public AttributeException
{
public:
    explicit BadAttributeException(unsigned short attributeId);
    explicit BadAttributeException(const std::string& name);
};

// "Attribute type missmatch. Attrib id = " and the id.
class BadAttributeTypeException : public AttributeException
{
public:
    explicit BadAttributeTypeException(unsigned short attributeId);
};

// "Duplicate attribute found. Attrib id = " and the id.
class DuplicateAttributeException : public AttributeException
{
public:
    explicit DuplicateAttributeException(unsigned short attributeId);
};

// Family of the state-variable failures; nothing throws it directly.
class SVException : public SarnException
{
protected:
    using SarnException::SarnException;
};

// "SV not found. SV id = " and the id, or "SV not found. SV name = " and the name.
class BadSVException : public SVException
{
public:
    explicit BadSVException(unsigned short svId);
    explicit BadSVException(const std::string& name);
};

// "SV type missmatch. SV id = " and the id, or "SV type missmatch. SV className = " and the name.
class BadSVTypeException : public SVException
{
public:
    explicit BadSVTypeException(unsigned short svId);
    explicit BadSVTypeException(const std::string& className);
};

// "SV already exists. SV id = " and the id, or "SV already exists. SV name = " and the name.
class DuplicateSVException : public SVException
{
public:
    explicit DuplicateSVException(unsigned short svId);
    explicit DuplicateSVException(const std::string& name);
};

// "SV Owner not set"
class OwnerNotSetException : public SVException
{
public:
    OwnerNotSetException();
};

// Family of the device-abstraction failures; nothing throws it directly.
class DeviceAbstractionException : public SarnException
{
protected:
    using SarnException::SarnException;
};

// "Missing device abstraction. Id = " and the id when the actual type is 0, otherwise
// "Incorrect device abstraction. Id = " id ". Required " required ". Actual " actual ".".
class BadDeviceAbstractionException : public DeviceAbstractionException
{
public:
    BadDeviceAbstractionException(unsigned int id, unsigned int requiredType, unsigned int actualType);
};

// "Unknown device abstraction type = " and the type name.
class BadDeviceAbstractionTypeException : public DeviceAbstractionException
{
public:
    explicit BadDeviceAbstractionTypeException(const std::string& typeName);
};

// "Duplicate device abstraction. Id = " and the id.
class DuplicateDeviceAbstractionException : public DeviceAbstractionException
{
public:
    explicit DuplicateDeviceAbstractionException(unsigned int id);
};

} // namespace Sarn
