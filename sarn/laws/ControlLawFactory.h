#pragma once

#include "sarn/laws/ControlLaw.h"
#include "sarn/streams/SarnException.h"

#include <map>
#include <memory>

namespace Sarn {

// The framework's registry of control laws. A state variable names its law by an SV class id;
// a definition names it by a control-law name, which leads to an id (several names may lead to
// one id). The factory owns one law per id, which every state variable of that class shares.
//
// startup registers the 25 generic laws: one per value type (ids 1500 to 1512 are 1500 plus the
// type code, 1513 to 1515 stand for Units, Percent and Error; names "BYTE" ... "ERROR") and
//   1600 "OnOff"                 signed 8-bit, 0 to 1, texts "Off", "On"
//   1606 "LinearGain"            float, -200 to 200 dB, precision 1
//   1601 "FloatFrequency"        float, logarithmic, 0 to 96000 Hz, precision 1
//   1611 "LinearFloatFrequency"  float, 0 to 96000 Hz, precision 1
//   1610 "LinearPercent"         float, -3.4e38 to 3.4e38 %, precision 1
//   1604 "Time"                  float, 0 to 3.4e38 s
//   1612 "LineardBu"             float, -1000 to 1000 dBu, precision 1
//   1613 "TempCelsius"           float, -1000 to 1000 C, precision 1
//   1614 "PowerGain"             float, power 2, -120 to 200 dB, "-inf" at -120, precision 1
// The device-family tables then add theirs. Registrations happen at start-up on the thread that
// starts the framework; afterwards the factory is only read. The two maps are made on first use.
class ControlLawFactory
{
public:
    ControlLawFactory() = delete;

    // Registers the generic laws. Called by Sarn::startup.
    static void startup();
    // Deletes every law and empties both maps; later registrations start afresh. Called by
    // Sarn::shutdown. Pointers handed out earlier are no longer valid.
    static void shutdown();

    // Registers the law under the id and owns it; a law the id held is deleted. The law may be
    // null, which getControlLaw then returns.
    static void addControlLaw(unsigned short svClassId, std::unique_ptr<ControlLawBase> law);
    // The same, and the name leads to the id from now on (a name registered before moves to this
    // id; the law of its former id stays registered).
    static void addControlLaw(unsigned short svClassId, std::unique_ptr<ControlLawBase> law,
                              const OstString& name);

    // The law of the id; BadSVTypeException "SV type missmatch. SV id = " and the id when the id
    // has none.
    static ControlLawBase* getControlLaw(unsigned short svClassId);
    // getControlLaw of getSVClassID of the name.
    static ControlLawBase* getControlLaw(const OstString& name);
    // The id a name leads to; BadSVTypeException "SV type missmatch. SV className = " and the
    // name when the name is not registered. Names are compared exactly, with case.
    static unsigned short getSVClassID(const OstString& name);
    static bool hasControlLaw(unsigned short svClassId);
    static bool hasControlLaw(const OstString& name);

    // The law of the id as a law over T, for a state variable of type T; BadSVTypeException
    // "SV type missmatch. SV id = " and the id when the id has no law or a law of another type.
    template <typename T>
    static ControlLaw<T>* getTypedControlLaw(unsigned short svClassId)
    {
        auto* law = dynamic_cast<ControlLaw<T>*>(getControlLaw(svClassId));
        if (law == nullptr) {
            throw BadSVTypeException(svClassId);
        }
        return law;
    }

private:
    static std::map<unsigned short, std::unique_ptr<ControlLawBase>>& getIDMap();
    static std::map<OstString, unsigned short>& getNameMap();
};

} // namespace Sarn
