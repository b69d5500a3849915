#pragma once

#include "sarn/core/StringFormat.h"
#include "sarn/laws/UnitsFormatter.h"

namespace Sarn {

// How a control law writes a value as text: the number format of StringFormat (precision, "Z",
// exponent or fixed) plus two flags and a scale.
//
//   bit 16, "D"  the law's own display format replaces the one the caller passed;
//   bit 17, "U"  the name of the scale in use is appended to the number;
//   scale        "[M]" mega, "[K]" kilo, "[N]" base unit, "[m]" milli, "[u]" micro, "[A]" automatic.
//
// Text form: "." precision, "e" or "f", then the flags in the order Z, U, D, then the scale code;
// the default (every law's own format at first) is ".6fZU[A]". Reading a text clears the flags
// but keeps the scale unless the text has a scale code; inside the brackets each of the letters
// A, K, M, N, m, u sets the scale (the last one wins) and other characters are ignored.
class ControlLawStringFormat : public StringFormat
{
public:
    using UnitsType = UnitsFormatter::UnitsType;

    static constexpr unsigned USE_LAW_FORMAT = 0x10000; // "D"
    static constexpr unsigned SHOW_UNITS = 0x20000;     // "U"

    // Precision 6, "Z" and "U", automatic scale.
    ControlLawStringFormat()
        : StringFormat(6, STRIP_TRAILING_ZEROS | SHOW_UNITS)
    {}
    ControlLawStringFormat(int formatPrecision, unsigned formatFlags, UnitsType formatScale = UnitsType::Auto)
        : StringFormat(formatPrecision, formatFlags)
        , scale(formatScale)
    {}
    // The format a text such as ".2f[K]" describes, read over the default format.
    explicit ControlLawStringFormat(const OstString& text) { fromString(text); }

    bool usesLawFormat() const { return (flags & USE_LAW_FORMAT) != 0; }
    bool showsUnits() const { return (flags & SHOW_UNITS) != 0; }

    void parseFlag(char c, OstStringIStream& stream) override;
    void writeFlags(OstStringOStream& stream) const override;

    UnitsType scale = UnitsType::Auto;
};

} // namespace Sarn
