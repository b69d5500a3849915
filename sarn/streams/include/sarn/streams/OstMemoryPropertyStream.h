#pragma once

#include "sarn/streams/OstMemoryStream.h"
#include "sarn/streams/OstStreamProperties.h"

#include <map>

namespace Sarn {

// A memory stream that carries properties in a header at its start.
class OstMemoryPropertyStream : public OstMemoryStream
{
public:
    // An empty stream whose header (built from properties, version forced to 11) is written at
    // once, so the first bytes of the stream are its header.
    OstMemoryPropertyStream(const std::map<unsigned, unsigned>& properties, unsigned capacity = 100);
    // A stream holding a copy of the bytes; the header is read at once (OstStreamReadException
    // when it is cut short, OstStreamVersionException when the version is not supported).
    OstMemoryPropertyStream(const unsigned char* data, unsigned size);

    unsigned getProperty(unsigned key) const override;

private:
    OstStreamProperties m_properties;
};

} // namespace Sarn
