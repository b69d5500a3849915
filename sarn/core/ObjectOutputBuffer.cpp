/*
 * Turns each flush into one call of the process-wide handler and then empties the text, so nothing
 * is handed over twice.
 */
#include "sarn/core/ObjectOutputBuffer.h"

#include "sarn/core/ObjectOutput.h"

namespace Sarn {

ObjectOutputBuffer::ObjectOutputBuffer(ObjectOutputType type, unsigned id)
    : std::stringbuf(std::ios_base::in | std::ios_base::out)
    , m_type(type)
    , m_id(id)
{}

int ObjectOutputBuffer::sync()
{
    ObjectOutput::handleText(m_type, m_id, str());
    str(std::string());
    return 0;
}

} // namespace Sarn
