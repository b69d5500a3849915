/*
 * Builds the plain law of each value type from per-type range traits that supply the two ends.
 * makeDataTypeControlLaw hands the caller a new law on each call, while defaultControlLaw keeps
 * one shared law per type; they differ in the range trait they read.
 */
#include "sarn/laws/DefaultControlLaws.h"

#include "sarn/laws/UnitsFormatters.h"

#include <limits>

namespace Sarn {

namespace {

template <typename T>
struct DataTypeRange
{
    // lowest() is the most negative value of any arithmetic type; min() of a floating type would
    // be its smallest positive one.
    static T min() { return std::numeric_limits<T>::lowest(); }
    static T max() { return std::numeric_limits<T>::max(); }
};

template <>
struct DataTypeRange<float>
{
    static float min() { return -3.4e38f; }
    static float max() { return 3.4e38f; }
};

// These ends lie so far apart that max minus min, 3.4e308, overflows a double to infinity; code
// that takes the span must allow for it, as linearPosition does by halving its terms.
template <>
struct DataTypeRange<double>
{
    static double min() { return -1.7e308; }
    static double max() { return 1.7e308; }
};

template <>
struct DataTypeRange<OstUnits>
{
    static OstUnits min() { return {-1.7e308}; }
    static OstUnits max() { return {1.7e308}; }
};

template <>
struct DataTypeRange<OstPercent>
{
    static OstPercent min() { return {-1.7e308}; }
    static OstPercent max() { return {1.7e308}; }
};

// Error, texts and blocks: the type's empty value at both ends.
template <typename T>
struct EmptyRange
{
    static T min() { return T(); }
    static T max() { return T(); }
};

template <>
struct DataTypeRange<OstError> : EmptyRange<OstError>
{};
template <>
struct DataTypeRange<OstString> : EmptyRange<OstString>
{};
template <>
struct DataTypeRange<OstBlock> : EmptyRange<OstBlock>
{};
template <>
struct DataTypeRange<OstBigBlock> : EmptyRange<OstBigBlock>
{};

// The default law differs from the generic one only for Units and Percent.
template <typename T>
struct DefaultRange : DataTypeRange<T>
{};
template <>
struct DefaultRange<OstUnits> : EmptyRange<OstUnits>
{};
template <>
struct DefaultRange<OstPercent> : EmptyRange<OstPercent>
{};

} // namespace

template <typename T>
std::unique_ptr<ControlLaw<T>> makeDataTypeControlLaw()
{
    return std::make_unique<ControlLaw<T>>(unitsNone(), DataTypeRange<T>::min(), DataTypeRange<T>::max());
}

template <typename T>
const ControlLaw<T>& defaultControlLaw()
{
    // Built by the first call for this T; the language makes concurrent first calls wait until it
    // is complete.
    static const ControlLaw<T> law(unitsNone(), DefaultRange<T>::min(), DefaultRange<T>::max());
    return law;
}

// The templates are defined in this source file, not in the header, so a value type without a line
// below fails to link where it is used.
#define SARN_DATA_TYPE_LAWS(T)                                                                               \
    template std::unique_ptr<ControlLaw<T>> makeDataTypeControlLaw<T>();                                     \
    template const ControlLaw<T>& defaultControlLaw<T>();

SARN_DATA_TYPE_LAWS(signed char)
SARN_DATA_TYPE_LAWS(unsigned char)
SARN_DATA_TYPE_LAWS(short)
SARN_DATA_TYPE_LAWS(unsigned short)
SARN_DATA_TYPE_LAWS(int)
SARN_DATA_TYPE_LAWS(unsigned int)
SARN_DATA_TYPE_LAWS(float)
SARN_DATA_TYPE_LAWS(double)
SARN_DATA_TYPE_LAWS(OstBlock)
SARN_DATA_TYPE_LAWS(OstString)
SARN_DATA_TYPE_LAWS(long long)
SARN_DATA_TYPE_LAWS(unsigned long long)
SARN_DATA_TYPE_LAWS(OstBigBlock)
SARN_DATA_TYPE_LAWS(OstUnits)
SARN_DATA_TYPE_LAWS(OstPercent)
SARN_DATA_TYPE_LAWS(OstError)

#undef SARN_DATA_TYPE_LAWS

} // namespace Sarn
