#pragma once

#include "sarn/streams/OstMemoryStream.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace SarnTest {

using Bytes = std::vector<unsigned char>;
using Properties = std::map<unsigned, unsigned>;

// "02 FF FE" -> {0x02, 0xFF, 0xFE}.
inline Bytes hex(const std::string& text)
{
    Bytes bytes;
    std::istringstream in(text);
    std::string item;
    while (in >> item) {
        bytes.push_back(static_cast<unsigned char>(std::stoul(item, nullptr, 16)));
    }
    return bytes;
}

// The bytes as "02 FF FE", so a failing comparison reads like the expectation.
inline std::string hexText(const Bytes& bytes)
{
    std::string text;
    char item[4];
    for (unsigned char byte : bytes) {
        std::snprintf(item, sizeof item, "%02X", byte);
        text += text.empty() ? "" : " ";
        text += item;
    }
    return text;
}

inline Bytes bytesOf(const Sarn::OstMemoryStream& stream)
{
    return Bytes(stream.getData(), stream.getData() + stream.getSize());
}

// A memory stream holding the given bytes.
inline void fill(Sarn::OstMemoryStream& stream, const Bytes& bytes)
{
    stream.write(bytes.data(), static_cast<unsigned>(bytes.size()));
}

// A memory stream that answers a given format version (property 0), for the fields that older
// versions lack.
class VersionedStream : public Sarn::OstMemoryStream
{
public:
    explicit VersionedStream(unsigned version)
        : m_version(version)
    {}
    unsigned getProperty(unsigned key) const override
    {
        return key == 0 ? m_version : Sarn::OstMemoryStream::getProperty(key);
    }

private:
    unsigned m_version;
};

// The bytes that write(stream) puts on a fresh memory stream.
template <typename Write>
std::string written(Write write)
{
    Sarn::OstMemoryStream stream;
    write(stream);
    return hexText(bytesOf(stream));
}

} // namespace SarnTest
