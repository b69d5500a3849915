#pragma once

#include "sarn/core/ObjectOutputType.h"

#include <sstream>

namespace Sarn {

// The buffer of an ObjectOutput: gathers text, and on every sync hands it (possibly empty) with
// the channel type and id to the process-wide handler, then empties itself.
class ObjectOutputBuffer : public std::stringbuf
{
public:
    ObjectOutputBuffer(ObjectOutputType type, unsigned id);

protected:
    int sync() override;

private:
    ObjectOutputType m_type;
    unsigned m_id;
};

} // namespace Sarn
