#pragma once

#include "sarn/core/OstDataType.h"
#include "sarn/streams/OstString.h"

#include <memory>

namespace Sarn {

class DAParameterBase;
class OstStream;

// The description of one parameter of a device-abstraction type: id (type x 0x10000 + the
// parameter's number within its type), name, initial width and height, flags, the options that
// size it from the device abstraction's properties and the port type (0 unless the definition is
// a port). DAParameterDefinition<T> adds T's bounds and default and creates the parameters.
//
// Stream form: ULong id, String name, ULong width, ULong height, ULong flags, String width option,
// String height option, ULong port type; the typed definition follows with min, max and default.
class DAParameterDefinitionBase
{
public:
    virtual ~DAParameterDefinitionBase();

    DAParameterDefinitionBase(const DAParameterDefinitionBase&) = delete;
    DAParameterDefinitionBase& operator=(const DAParameterDefinitionBase&) = delete;

    // A new parameter built from the definition, owned by the caller.
    virtual std::unique_ptr<DAParameterBase> createParameter() const = 0;
    virtual OstDataType getOstDataType() const = 0;
    virtual void serialize(OstStream& stream) const;
    // On failure the definition is unchanged; a width x height beyond 32 bits is refused
    // (OstStreamReadException).
    virtual void deserialize(OstStream& stream);

    unsigned getId() const { return m_id; }
    const OstString& getName() const { return m_name; }
    unsigned getWidth() const { return m_width; }
    unsigned getHeight() const { return m_height; }
    unsigned getFlags() const { return m_flags; }
    const OstString& getWidthOption() const { return m_widthOption; }
    const OstString& getHeightOption() const { return m_heightOption; }
    unsigned getPortType() const { return m_portType; }

    // The type code, then the definition; and back (a code outside the sixteen gives
    // OstStreamReadException).
    static void serializeDefinition(OstStream& stream, const DAParameterDefinitionBase& definition);
    static std::unique_ptr<DAParameterDefinitionBase> deserializeDefinition(OstStream& stream);

protected:
    DAParameterDefinitionBase();
    DAParameterDefinitionBase(unsigned id, const OstString& name, unsigned flags, unsigned width,
                              unsigned height, const OstString& widthOption, const OstString& heightOption);

    // The port definitions mark themselves.
    void makePort(unsigned portFlag, unsigned portType)
    {
        m_flags |= portFlag;
        m_portType = portType;
    }

    struct BaseRecord;
    // Reads the base part for deserialize; applied by commitBase once the whole record is read.
    static BaseRecord readBase(OstStream& stream);
    void commitBase(BaseRecord&& record);

private:
    OstString m_name;
    unsigned m_id = 0;
    unsigned m_width = 1;
    unsigned m_height = 1;
    unsigned m_flags = 0;
    OstString m_widthOption;
    OstString m_heightOption;
    unsigned m_portType = 0;
};

struct DAParameterDefinitionBase::BaseRecord
{
    unsigned id = 0;
    OstString name;
    unsigned width = 1;
    unsigned height = 1;
    unsigned flags = 0;
    OstString widthOption;
    OstString heightOption;
    unsigned portType = 0;
};

} // namespace Sarn
