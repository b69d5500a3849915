#pragma once

#include "sarn/core/ObjectOutputHandler.h"
#include "sarn/core/ObjectOutputType.h"

#include <memory>
#include <ostream>

namespace Sarn {

class ObjectOutputBuffer;

// A diagnostic text stream labelled with a channel type and an id. Every flush hands the text
// gathered since the last flush to the process-wide handler, which prints it as one labelled line;
// text never flushed is never printed. Numbers are written in the C locale.
class ObjectOutput : public std::ostream
{
public:
    ObjectOutput(ObjectOutputType type, unsigned id);
    ~ObjectOutput() override;

    // Passes the text to the handler that _handler points to.
    static void handleText(ObjectOutputType type, unsigned id, const std::string& text);

    static ObjectOutputHandler _defaultHandler;
    static ObjectOutputHandler* _handler;

private:
    std::unique_ptr<ObjectOutputBuffer> m_buffer;
};

} // namespace Sarn
