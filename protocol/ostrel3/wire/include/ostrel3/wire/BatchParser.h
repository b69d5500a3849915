#pragma once

#include "ostrel3/wire/ErrorParser.h"

namespace Ostrel3 {

// Cuts and re-parses the data of "Batch" messages (quoting off).
class BatchParser : public ErrorParser
{};

} // namespace Ostrel3
