#pragma once

#include "sarn/core/ObjectOutputType.h"

#include <string>

namespace Sarn {

// Receives the text of every ObjectOutput flush. This implementation prints one labelled line on
// standard output (prefix by channel, the id for channels 0 to 3, the text, a line end) and
// flushes it; a channel outside 0 to 6 prints nothing.
class ObjectOutputHandler
{
public:
    virtual ~ObjectOutputHandler() = default;
    virtual void handleText(ObjectOutputType type, unsigned id, const std::string& text);
};

} // namespace Sarn
