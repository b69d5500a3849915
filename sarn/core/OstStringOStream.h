#pragma once

#include "sarn/streams/OstString.h"

#include <locale>
#include <sstream>

namespace Sarn {

// The framework's output string stream; its result is an OstString. Numbers are written in the C
// locale, whatever the process locale is.
class OstStringOStream : public std::ostringstream
{
public:
    OstStringOStream() { imbue(std::locale::classic()); }

    OstString text() const { return OstString(str()); }
};

} // namespace Sarn
