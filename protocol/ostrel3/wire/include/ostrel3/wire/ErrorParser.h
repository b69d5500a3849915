#pragma once

#include "ostrel3/wire/IParser.h"

namespace Ostrel3 {

// Separator "^" with quoting off: error and "Unrecognized" replies echo the request verbatim.
class ErrorParser : public IParser
{
public:
    char QuoteMode() const override { return 0; }
    char Separator() const override { return '^'; }
};

} // namespace Ostrel3
