/*
 * Holds a connection between two ports and moves it to and from a stream. Each end has an object
 * name, an output flag, a port name and a port index; a constructor receives either both port
 * names or both indexes. Reading and writing must keep the same field order, since serialize
 * writes no field names to tell them apart.
 */
#include "sarn/core/Wire.h"

#include "sarn/streams/OstStream.h"

namespace Sarn {

Wire::Wire(const OstString& startObject, const OstString& startPort, bool startOutput,
           const OstString& endObject, const OstString& endPort, bool endOutput)
    : m_startObject(startObject)
    , m_startOutput(startOutput)
    , m_startPort(startPort)
    , m_endObject(endObject)
    , m_endOutput(endOutput)
    , m_endPort(endPort)
{}

Wire::Wire(const OstString& startObject, unsigned startPortIndex, bool startOutput,
           const OstString& endObject, unsigned endPortIndex, bool endOutput)
    : m_startObject(startObject)
    , m_startOutput(startOutput)
    , m_startPortIndex(startPortIndex)
    , m_endObject(endObject)
    , m_endOutput(endOutput)
    , m_endPortIndex(endPortIndex)
{}

void Wire::serialize(OstStream& stream) const
{
    stream.writeOstString(m_startObject);
    stream.writeOstUByte(m_startOutput ? 1 : 0);
    // Name and index are both written, whichever of them the constructor received.
    stream.writeOstString(m_startPort);
    stream.writeOstULong(m_startPortIndex);
    stream.writeOstString(m_endObject);
    stream.writeOstUByte(m_endOutput ? 1 : 0);
    stream.writeOstString(m_endPort);
    stream.writeOstULong(m_endPortIndex);
}

void Wire::deserialize(OstStream& stream)
{
    // Reading into a local wire leaves this one unchanged if a read throws partway.
    Wire read;
    stream.readOstString(read.m_startObject);
    // Any nonzero byte counts as true; writing it back gives 1.
    read.m_startOutput = stream.readOstUByte() != 0;
    stream.readOstString(read.m_startPort);
    read.m_startPortIndex = stream.readOstULong();
    stream.readOstString(read.m_endObject);
    read.m_endOutput = stream.readOstUByte() != 0;
    stream.readOstString(read.m_endPort);
    read.m_endPortIndex = stream.readOstULong();
    *this = read;
}

bool Wire::operator==(const Wire& other) const
{
    // Names are not matched to indexes, so two wires that give the same port in different ways can
    // compare unequal.
    return m_startObject == other.m_startObject && m_startOutput == other.m_startOutput &&
           m_startPort == other.m_startPort && m_startPortIndex == other.m_startPortIndex &&
           m_endObject == other.m_endObject && m_endOutput == other.m_endOutput &&
           m_endPort == other.m_endPort && m_endPortIndex == other.m_endPortIndex;
}

OstStream& operator<<(OstStream& stream, const Wire& wire)
{
    wire.serialize(stream);
    return stream;
}

OstStream& operator>>(OstStream& stream, Wire& wire)
{
    wire.deserialize(stream);
    return stream;
}

} // namespace Sarn
