#include "sarn/families/BrimelIPAddressControlLaw.h"

#include "sarn/core/ValueText.h"

namespace Sarn {

namespace {

constexpr int BYTES = 4;
constexpr int BITS_PER_BYTE = 8;

} // namespace

OstString BrimelIPAddressControlLaw::toString(const int& value, const int&, const int&, bool, bool,
                                              const ControlLawStringFormat&) const
{
    const std::uint32_t address = asUnsigned(value);
    OstString text;
    for (int byte = BYTES - 1; byte >= 0; --byte) {
        text += Sarn::toString(static_cast<unsigned char>(address >> (byte * BITS_PER_BYTE)));
        if (byte > 0) {
            text += '.';
        }
    }
    return text;
}

int BrimelIPAddressControlLaw::fromString(const OstString& text) const
{
    std::uint32_t address = 0;
    std::size_t start = 0;
    for (int field = 0; field < BYTES; ++field) {
        unsigned char byte = 0;
        if (start <= text.size()) {
            const std::size_t end = text.find('.', start);
            Sarn::fromString(byte,
                             text.substr(start, end == OstString::npos ? OstString::npos : end - start));
            // A start beyond the text's size marks that no fields are left: "10.1" ends with start
            // at 5.
            start = end == OstString::npos ? text.size() + 1 : end + 1;
        }
        // The shift also happens for missing fields, which keeps the first field in the top byte:
        // "10.1" becomes 10.1.0.0.
        address = address << BITS_PER_BYTE | byte;
    }
    return asRaw(address);
}

} // namespace Sarn
