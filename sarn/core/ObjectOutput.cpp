/*
 * Connects a labelled output stream to a buffer of its own and forwards each flushed text to the
 * current handler.
 */
#include "sarn/core/ObjectOutput.h"

#include "sarn/core/ObjectOutputBuffer.h"

#include <locale>

namespace Sarn {

ObjectOutputHandler ObjectOutput::_defaultHandler;
ObjectOutputHandler* ObjectOutput::_handler = &ObjectOutput::_defaultHandler;

ObjectOutput::ObjectOutput(ObjectOutputType type, unsigned id)
    : std::ostream(nullptr)
    , m_buffer(std::make_unique<ObjectOutputBuffer>(type, id))
{
    // The base is built before m_buffer exists, so it starts with no buffer and gets the real one
    // here.
    rdbuf(m_buffer.get());
    imbue(std::locale::classic());
}

ObjectOutput::~ObjectOutput()
{
    rdbuf(nullptr); // the buffer goes without a last sync: unflushed text is dropped
}

void ObjectOutput::handleText(ObjectOutputType type, unsigned id, const std::string& text)
{
    _handler->handleText(type, id, text);
}

} // namespace Sarn
