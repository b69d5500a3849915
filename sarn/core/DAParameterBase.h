#pragma once

#include "sarn/core/OstDataType.h"
#include "sarn/streams/DAParameterIndex.h"
#include "sarn/streams/OstString.h"

#include <vector>

namespace Sarn {

class DAParameterListener;
class OstStream;
class OstValue;

// One parameter of a device abstraction: a width x height array of elements of one value type
// (DAParameter<T> holds them), addressed by a DAParameterIndex. The base keeps the identity, the
// dimensions, one dirty bit per element, the flags, the options that size the parameter from the
// device abstraction's properties, the port type and the listeners (not owned, each held once).
//
// Element (x, y) sits at the flat position width * y + x; an index is valid when that position is
// below the element count, so x may run past the width into a later row.
//
// Width and height are never 0 (a requested 0 becomes 1) and their product must fit 32 bits: a
// size beyond that is refused with DAParameterSizeException before anything changes.
//
// Base stream form: String name, ULong id, ULong count, ULong width, ULong height, ULong number of
// dirty bits and a UByte per bit, ULong flags, String width option, String height option, ULong
// port type. The typed parameter follows it with its bounds, default and elements.
class DAParameterBase
{
public:
    static constexpr unsigned SENSOR = 0x01;
    static constexpr unsigned OPTION = 0x02;
    static constexpr unsigned EVENT = 0x04;
    static constexpr unsigned SILENT = 0x08;
    static constexpr unsigned IN_PORT = 0x10;
    static constexpr unsigned OUT_PORT = 0x20;

    // 1 x 1, id 0, no name, flags 0, port type 0, one clean dirty bit.
    DAParameterBase();
    DAParameterBase(unsigned id, const OstString& name, unsigned flags, unsigned portType, unsigned width,
                    unsigned height, const OstString& widthOption, const OstString& heightOption);
    virtual ~DAParameterBase();

    DAParameterBase(const DAParameterBase&) = delete;
    DAParameterBase& operator=(const DAParameterBase&) = delete;

    // Resizes to width x height (0 counts as 1). Returns true, keeping every element, when the
    // element count stays the same; otherwise elements are cut or added (holding the default) at
    // the end, new dirty bits are clean, and the result is false.
    virtual bool setDimensions(unsigned width, unsigned height) = 0;
    virtual bool setValueFromDouble(double value, const DAParameterIndex& index) = 0;
    virtual double getValueAsDouble(const DAParameterIndex& index) const = 0;
    virtual bool setValueFromString(const OstString& text, const DAParameterIndex& index) = 0;
    virtual OstString getValueAsString(const DAParameterIndex& index) const = 0;
    virtual OstValue getValueAsOstValue(const DAParameterIndex& index) const = 0;
    // BadDAParameterTypeException when the value holds another type than the parameter.
    virtual bool setValueFromOstValue(const OstValue& value, const DAParameterIndex& index) = 0;
    virtual OstDataType getOstDataType() const = 0;
    virtual void serializeParameter(OstStream& stream) const = 0;
    // Reads what serializeParameter writes; on failure the parameter is unchanged.
    virtual void deserializeParameter(OstStream& stream) = 0;
    // The element as an OstValue record.
    virtual void serializeValue(OstStream& stream, const DAParameterIndex& index) const = 0;
    // Reads an OstValue record and sets the element from it (OstValueTypeException for another
    // type).
    virtual void deserializeValue(OstStream& stream, const DAParameterIndex& index) = 0;

    unsigned getId() const { return m_id; }
    const OstString& getName() const { return m_name; }
    unsigned getCount() const { return m_count; }
    unsigned getWidth() const { return m_width; }
    unsigned getHeight() const { return m_height; }
    unsigned getFlags() const { return m_flags; }
    unsigned getPortType() const { return m_portType; }
    const OstString& getWidthOption() const { return m_widthOption; }
    const OstString& getHeightOption() const { return m_heightOption; }
    bool isSensor() const { return (m_flags & SENSOR) != 0; }
    bool isOption() const { return (m_flags & OPTION) != 0; }
    bool isEvent() const { return (m_flags & EVENT) != 0; }
    bool isSilent() const { return (m_flags & SILENT) != 0; }
    bool isInPort() const { return (m_flags & IN_PORT) != 0; }
    bool isOutPort() const { return (m_flags & OUT_PORT) != 0; }

    // The flat position width * y + x (32-bit arithmetic, no range check).
    unsigned getIndex(const DAParameterIndex& index) const { return m_width * index.y + index.x; }
    bool isValidIndex(const DAParameterIndex& index) const { return getIndex(index) < m_count; }
    // The element's dirty bit, cleared when clear is true; false for an index outside the array.
    bool isDirty(const DAParameterIndex& index, bool clear);
    // Set / clear the dirty bit; an index outside the array is ignored.
    void dirty(const DAParameterIndex& index);
    void clean(const DAParameterIndex& index);

    // A listener is held once, at the end of the list.
    void addListener(DAParameterListener* listener);
    void removeListener(DAParameterListener* listener);
    void callListeners(const DAParameterIndex& index, bool changed);

    // The element count of width x height (each 0 counting as 1); DAParameterSizeException when
    // it does not fit 32 bits.
    static unsigned elementCount(unsigned id, unsigned& width, unsigned& height);

protected:
    void serialize(OstStream& stream) const;
    // The base part as read, applied by commitBase once the whole record has been read.
    struct BaseRecord
    {
        OstString name;
        unsigned id = 0;
        unsigned count = 1;
        unsigned width = 1;
        unsigned height = 1;
        std::vector<bool> dirtyBits;
        unsigned flags = 0;
        OstString widthOption;
        OstString heightOption;
        unsigned portType = 0;
    };
    // Reads the base part; refuses (OstStreamReadException) a count other than width x height
    // and a number of dirty bits other than the count, before anything is allocated.
    static BaseRecord readBase(OstStream& stream);
    void commitBase(BaseRecord&& record);
    // Resizes the dirty bits to count and stores the new dimensions.
    void resizeBase(unsigned width, unsigned height, unsigned count);
    void setDirtyBit(unsigned position) { m_dirty[position] = true; }

private:
    OstString m_name;
    unsigned m_id = 0;
    unsigned m_count = 1;
    unsigned m_width = 1;
    unsigned m_height = 1;
    std::vector<bool> m_dirty;
    unsigned m_flags = 0;
    OstString m_widthOption;
    OstString m_heightOption;
    unsigned m_portType = 0;
    std::vector<DAParameterListener*> m_listeners;
};

} // namespace Sarn
