#pragma once

#include "sarn/laws/ControlLaw.h"
#include "sarn/laws/ControlLawFactory.h"
#include "sarn/readers/ValueStreams.h"
#include "sarn/streams/OstBigBlock.h"
#include "sarn/streams/OstString.h"
#include "sarn/streams/SarnException.h"

#include <sstream>
#include <string>
#include <type_traits>

namespace Sarn {

// What the state-variable reader has read of one element, checked before the definition is
// built: the state variable has a name, its control law handles values of T, and its default
// lies within its range as the law understands it.
class ISVContainer
{
public:
    virtual ~ISVContainer() = default;

    // Throws "SV ID: <id>, not all resources provided" for an empty name.
    virtual void vVerifyResources() const
    {
        if (name.empty()) {
            throw SarnException("SV ID: " + std::to_string(id) + ", not all resources provided");
        }
    }
    // vVerifyResources, then the law's type and the range of the default.
    virtual void vVerifyDefinition() const = 0;

    unsigned short id = 0;
    OstString name;
    unsigned short classId = 0;
    OstString alias;
    unsigned flags = 0;
    unsigned short instanceFlags = 0;
};

template <typename T>
class CSVContainer : public ISVContainer
{
public:
    static constexpr unsigned short UseMinOut = 0x2;
    static constexpr unsigned short UseMaxOut = 0x4;

    // Throws the factory's error for a class id without a law, "Control law type mismatch while
    // parsing SV: <id>" for a law of another type, and "State variable ID <id>, name <name> failed
    // range check, min: ..., max: ..., default: ..., flags: ..., instance flags: ..." when the
    // law's range limit would change the default. The record itself stays unchanged.
    void vVerifyDefinition() const override
    {
        vVerifyResources();
        const ControlLawBase* law = ControlLawFactory::getControlLaw(classId);
        if (law == nullptr) {
            throw BadSVTypeException(id);
        }
        const auto* typed = dynamic_cast<const ControlLaw<T>*>(law);
        if (typed == nullptr) {
            throw SarnException("Control law type mismatch while parsing SV: " + std::to_string(id));
        }
        T limited = defaultValue;
        if (typed->rangeCheckValue(min, max, (instanceFlags & UseMinOut) != 0,
                                   (instanceFlags & UseMaxOut) != 0, limited)) {
            std::ostringstream text;
            text << "State variable ID " << id << ", name " << name << " failed range check, min: ";
            print(text, min);
            text << ", max: ";
            print(text, max);
            text << ", default: ";
            print(text, defaultValue);
            text << ", flags: " << flags << ", instance flags: " << instanceFlags;
            throw SarnException(text.str());
        }
    }

    T min{};
    T max{};
    T defaultValue{};

private:
    static void print(std::ostream& out, const T& value)
    {
        if constexpr (std::is_base_of_v<OstBlock, T>) {
            ValueStreams::operator<<(out, static_cast<const OstBlock&>(value));
        } else if constexpr (std::is_same_v<T, unsigned char> || std::is_same_v<T, signed char> ||
                             std::is_same_v<T, OstPercent>) {
            ValueStreams::operator<<(out, value);
        } else if constexpr (std::is_same_v<T, OstString>) {
            out << static_cast<const std::string&>(value);
        } else {
            out << value;
        }
    }
};

} // namespace Sarn
