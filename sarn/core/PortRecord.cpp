#include "sarn/core/PortRecord.h"

#include "sarn/streams/OstStream.h"

namespace Sarn {

void writePortRecord(OstStream& stream, const OstString& name, unsigned portType)
{
    stream.writeOstString(name);
    stream.writeOstULong(portType);
}

void readPortRecord(OstStream& stream, OstString& name, unsigned& portType)
{
    OstString readName;
    stream.readOstString(readName);
    const unsigned readType = stream.readOstULong();
    name = std::move(readName);
    portType = readType;
}

} // namespace Sarn
