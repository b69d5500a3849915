#include "sarn/runtime/ConfigObjectInstance.h"

#include "sarn/streams/OstStream.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

namespace {

// The least a child and a wire take on a stream (ids, counts; texts may take nothing).
constexpr unsigned SMALLEST_INSTANCE = 30;
constexpr unsigned SMALLEST_WIRE = 10;
// Deeper nesting than any design has is taken for a damaged stream.
constexpr unsigned MAXIMUM_DEPTH = 64;

void readInstance(OstStream& stream, ConfigObjectInstance& instance, unsigned depth)
{
    if (depth > MAXIMUM_DEPTH) {
        throw OstStreamReadException();
    }
    ConfigObjectInstance read;
    read.objectId = stream.readOstULong();
    read.classId = stream.readOstUWord();
    stream.readOstString(read.name);
    stream >> read.settings;
    stream.readOstString(read.debugInfo);
    unsigned count = stream.readOstULong();
    stream.checkAvailable(count, SMALLEST_INSTANCE);
    for (unsigned i = 0; i < count; ++i) {
        read.children.emplace_back();
        readInstance(stream, read.children.back(), depth + 1);
    }
    count = stream.readOstULong();
    stream.checkAvailable(count, SMALLEST_WIRE);
    read.wires.resize(count);
    for (Wire& wire : read.wires) {
        stream >> wire;
    }
    instance = read;
}

void writeCount(OstStream& stream, std::size_t count)
{
    if (count > 0xFFFFFFFFu) {
        throw OstStreamWriteException();
    }
    stream.writeOstULong(static_cast<unsigned>(count));
}

// The instance's start line, its SV values one tab deeper, its children, and the end line.
void writeElement(OstStringOStream& out, const OstString& indent, const char* element,
                  const ConfigObjectInstance& instance, unsigned id)
{
    out << indent << "<" << element << " Name='" << escapeXmlText(instance.name) << "' ID='" << id
        << "' ClassID='" << instance.classId << "'>" << std::endl;
    for (const auto& [key, value] : instance.settings.getSVValues()) {
        out << indent << "\t<SvValue ";
        if (key.byName) {
            out << "Name='" << escapeXmlText(key.name) << "'>";
        } else {
            out << "ID='" << key.id << "'>";
        }
        out << escapeXmlText(value.toString()) << "</SvValue>" << std::endl;
    }
    for (const ConfigObjectInstance& child : instance.children) {
        child.toXML(out, indent + "\t");
    }
    out << indent << "</" << element << ">" << std::endl;
}

} // namespace

OstString escapeXmlText(const OstString& text)
{
    OstString escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
            break;
        }
    }
    return escaped;
}

void ConfigObjectInstance::toXML(OstStringOStream& out, const OstString& indent) const
{
    writeElement(out, indent, "ProcessingObjectInstance", *this, objectId);
}

void ConfigVDInstance::toXML(OstStringOStream& out, const OstString& indent) const
{
    writeElement(out, indent, "VirtualDeviceInstance", *this, vdId);
}

ConfigObjectInstance::ConfigObjectInstance(unsigned objectId, unsigned short classId, const OstString& name,
                                           const OstObjectSettings& settings)
    : objectId(objectId)
    , classId(classId)
    , name(name)
    , settings(settings)
{}

ConfigVDInstance::ConfigVDInstance(unsigned char vdId, unsigned short classId, const OstString& name,
                                   const OstObjectSettings& settings)
    : ConfigObjectInstance(0, classId, name, settings)
    , vdId(vdId)
{}

OstStream& operator<<(OstStream& stream, const ConfigObjectInstance& instance)
{
    stream.writeOstULong(instance.objectId);
    stream.writeOstUWord(instance.classId);
    stream.writeOstString(instance.name);
    stream << instance.settings;
    stream.writeOstString(instance.debugInfo);
    writeCount(stream, instance.children.size());
    for (const ConfigObjectInstance& child : instance.children) {
        stream << child;
    }
    writeCount(stream, instance.wires.size());
    for (const Wire& wire : instance.wires) {
        stream << wire;
    }
    return stream;
}

OstStream& operator>>(OstStream& stream, ConfigObjectInstance& instance)
{
    readInstance(stream, instance, 0);
    return stream;
}

OstStream& operator<<(OstStream& stream, const ConfigVDInstance& instance)
{
    stream << static_cast<const ConfigObjectInstance&>(instance);
    stream.writeOstUByte(instance.vdId);
    return stream;
}

OstStream& operator>>(OstStream& stream, ConfigVDInstance& instance)
{
    ConfigVDInstance read;
    stream >> static_cast<ConfigObjectInstance&>(read);
    read.vdId = stream.readOstUByte();
    instance = read;
    return stream;
}

} // namespace Sarn
