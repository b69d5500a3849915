#pragma once

#include "ostrel3/wire/IParser.h"

namespace Ostrel3 {

// The parser of ordinary lines: separator "^", quoting on.
class MachineParser : public IParser
{
public:
    char QuoteMode() const override { return '/'; }
    char Separator() const override { return '^'; }
};

} // namespace Ostrel3
