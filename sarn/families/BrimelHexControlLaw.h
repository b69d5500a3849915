#pragma once

#include "sarn/families/BrimelUnsignedControlLaw.h"

namespace Sarn {

// A register value in hexadecimal: "0x" and the unsigned number in lower-case hexadecimal, filled
// with "0" on the left to at least the width (width 8: raw 255 reads "0x000000ff"). Reading skips
// a leading "0x" or "0X" and takes an unsigned hexadecimal number as a standard input stream does
// (0 when there is none, 4294967295 beyond 32 bits): "0x1F", "0X1f" and "1f" all read 31.
class BrimelHexControlLaw : public BrimelUnsignedControlLaw
{
public:
    explicit BrimelHexControlLaw(unsigned int width);

    using BrimelUnsignedControlLaw::toString;
    OstString toString(const int& value, const int& min, const int& max, bool useMinOut, bool useMaxOut,
                       const ControlLawStringFormat& format) const override;
    int fromString(const OstString& text) const override;

    int getWidth() const { return m_width; }

private:
    int m_width;
};

} // namespace Sarn
