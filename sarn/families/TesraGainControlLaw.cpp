/*
 * Works out the gain scale with a fixed formula and its inverse, while the base law gets only the
 * formatter and the raw limits 0 and 240.
 */
#include "sarn/families/TesraGainControlLaw.h"

#include "sarn/laws/UnitsFormatters.h"

namespace Sarn {

namespace {

constexpr unsigned char GAIN_MAX = 240;
constexpr double DB_PER_COUNT = 0.5;
constexpr double DB_AT_ZERO = -100.0;
constexpr double DB_AT_255 = 27.5;

} // namespace

TesraGainControlLaw::TesraGainControlLaw()
    : TesraGainControlLaw(unitsDecibels())
{}

TesraGainControlLaw::TesraGainControlLaw(const UnitsFormatter& formatter)
    : TesraControlLaw(formatter, 0, GAIN_MAX)
{}

double TesraGainControlLaw::toUnits(const unsigned char& value) const
{
    return value * DB_PER_COUNT + DB_AT_ZERO;
}

unsigned char TesraGainControlLaw::fromUnits(double units) const
{
    // Negated so that a NaN, which fails every comparison, ends here and never reaches the cast.
    if (!(units > DB_AT_ZERO)) {
        return 0;
    }
    if (units > DB_AT_255) {
        return 255;
    }
    // -6 dB gives 94 / 0.5 = 188.
    return static_cast<unsigned char>(Sarn::round((units - DB_AT_ZERO) / DB_PER_COUNT));
}

} // namespace Sarn
