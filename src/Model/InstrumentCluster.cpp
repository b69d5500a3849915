#include "Model/InstrumentCluster.h"

#include "Model/InstrumentBase.h"

namespace Nestra {

InstrumentCluster::InstrumentCluster(QObject* parent)
    : QObject(parent)
{}

int InstrumentCluster::getFirstInstrument(int instrumentType)
{
    using I = InstrumentBase;
    // Indexed by InstrumentType; each type's list starts with its last catalogued entry.
    static constexpr int First[] = {I::UnKnown, I::Overhead,   I::UprightBass, I::ElectricGuitar,
                                    I::Speech,  I::Electric,   I::Tuba,        I::Clarinet,
                                    I::Cello,   I::Tambourine, I::DJStereo,    I::LineIN};
    return instrumentType >= 0 && instrumentType <= I::Others ? First[instrumentType] : I::UnKnown;
}

} // namespace Nestra
