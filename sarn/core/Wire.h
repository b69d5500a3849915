#pragma once

#include "sarn/streams/OstString.h"

namespace Sarn {

class OstStream;

// A connection between two ports inside one containing object: from a port of a child object (or
// of the containing object itself, when the object name is empty) to another. A port is named,
// or given by its index among the inputs or outputs when its name is empty.
//
// Stream form: start object (String), start output (UByte 1/0), start port (String), start port
// index (ULong), then the same four for the end; a flag byte other than 0 reads as true.
class Wire
{
public:
    Wire() = default;
    Wire(const OstString& startObject, const OstString& startPort, bool startOutput,
         const OstString& endObject, const OstString& endPort, bool endOutput);
    Wire(const OstString& startObject, unsigned startPortIndex, bool startOutput, const OstString& endObject,
         unsigned endPortIndex, bool endOutput);
    virtual ~Wire() = default;

    Wire(const Wire&) = default;
    Wire& operator=(const Wire&) = default;

    const OstString& getStartObject() const { return m_startObject; }
    const OstString& getStartPort() const { return m_startPort; }
    unsigned getStartPortIndex() const { return m_startPortIndex; }
    bool isStartOutput() const { return m_startOutput; }
    const OstString& getEndObject() const { return m_endObject; }
    const OstString& getEndPort() const { return m_endPort; }
    unsigned getEndPortIndex() const { return m_endPortIndex; }
    bool isEndOutput() const { return m_endOutput; }

    virtual void serialize(OstStream& stream) const;
    // On failure the wire is unchanged.
    virtual void deserialize(OstStream& stream);

    bool operator==(const Wire& other) const;
    bool operator!=(const Wire& other) const { return !(*this == other); }

private:
    OstString m_startObject;
    bool m_startOutput = false;
    OstString m_startPort;
    unsigned m_startPortIndex = 0;
    OstString m_endObject;
    bool m_endOutput = false;
    OstString m_endPort;
    unsigned m_endPortIndex = 0;
};

OstStream& operator<<(OstStream& stream, const Wire& wire);
OstStream& operator>>(OstStream& stream, Wire& wire);

} // namespace Sarn
