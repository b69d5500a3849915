#pragma once

#include "sarn/streams/OstString.h"

#include <locale>
#include <sstream>

namespace Sarn {

// The framework's input string stream: reads the bytes of an OstString. Numbers are read in the
// C locale, whatever the process locale is.
class OstStringIStream : public std::istringstream
{
public:
    explicit OstStringIStream(const OstString& text)
        : std::istringstream(text)
    {
        imbue(std::locale::classic());
    }
};

} // namespace Sarn
