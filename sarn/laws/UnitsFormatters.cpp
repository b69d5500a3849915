/*
 * Each function keeps one formatter in a function-local static and returns a reference to it. C++
 * builds such an object on the first call and makes concurrent first callers wait, so no lock is
 * needed here. Formatters with a single list come from a macro that is undefined again at the end.
 */
#include "sarn/laws/UnitsFormatters.h"

namespace Sarn {

const UnitsFormatter& unitsNone()
{
    static const UnitsFormatter formatter;
    return formatter;
}

const UnitsFormatter& unitsHertz()
{
    static const UnitsFormatter formatter("Hz,hz,hertz,Hertz", "kHz,KHz,khz,K,k", "MHz,mhz,M,m", "", "");
    return formatter;
}

const UnitsFormatter& unitsSeconds()
{
    // The lists go in the order base, kilo, mega, milli, micro, so "ms" belongs to the milli scale
    // and fromScale turns a 5 read with it into 5 / 1000 = 0.005 s.
    static const UnitsFormatter formatter("s,S,secs", "", "", "ms,MS,m", "us,US,u");
    return formatter;
}

// The formatters that name only their base unit.
#define SARN_BASE_UNIT_FORMATTER(function, names)                                                            \
    const UnitsFormatter& function()                                                                         \
    {                                                                                                        \
        static const UnitsFormatter formatter(names);                                                        \
        return formatter;                                                                                    \
    }

// The commas stand inside string literals, where the preprocessor does not split arguments, so a
// whole list of names passes as one.
SARN_BASE_UNIT_FORMATTER(unitsDecibels, "dB,db,dBs,dbs")
SARN_BASE_UNIT_FORMATTER(unitsDBu, "dBu,dbu")
SARN_BASE_UNIT_FORMATTER(unitsRatio, ":1")
SARN_BASE_UNIT_FORMATTER(unitsPercent, "%")
SARN_BASE_UNIT_FORMATTER(unitsMetres, "m,M,meter,metre")
SARN_BASE_UNIT_FORMATTER(unitsFeet, "ft,FT")
SARN_BASE_UNIT_FORMATTER(unitsOctaves, "Oct,oct, Ocatave, octave")
SARN_BASE_UNIT_FORMATTER(unitsDBPerOctave, "dB/Oct")
SARN_BASE_UNIT_FORMATTER(unitsDegrees, "Degrees, degrees")
SARN_BASE_UNIT_FORMATTER(unitsDBPerSecond, "dB/s")
SARN_BASE_UNIT_FORMATTER(unitsDBFS, "dBFS,dbfs,dBfs,dbFS")
SARN_BASE_UNIT_FORMATTER(unitsCelsius, "C,c")

#undef SARN_BASE_UNIT_FORMATTER

} // namespace Sarn
