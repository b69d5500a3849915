#pragma once

#include "sarn/core/StructureMember.h"
#include "sarn/readers/XmlDocument.h"
#include "sarn/streams/OstMemoryStream.h"

#include <memory>
#include <string>
#include <vector>

namespace SarnTest {

// A parsed XML text and its root element, for the reader tests.
struct XmlFixture
{
    explicit XmlFixture(const std::string& text) { document.parse(text); }

    Sarn::XmlElement root(const std::string& tag) const { return document.firstChildRequired(tag); }

    Sarn::XmlDocument document;
};

// The stream form of a member with its kind and children: two members with equal bytes hold the
// same fields.
inline std::vector<unsigned char> memberBytes(const Sarn::StructureMember& member)
{
    Sarn::OstMemoryStream stream;
    Sarn::StructureMember::serializeMember(stream, member);
    return std::vector<unsigned char>(stream.getData(), stream.getData() + stream.getSize());
}

} // namespace SarnTest
