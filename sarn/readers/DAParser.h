#pragma once

#include "sarn/readers/CParser.h"

#include <memory>
#include <string>

namespace Sarn {

class DeviceAbstractionInterface;
class XmlDocument;

// Reads a device-abstraction definition document: the first top-level "DeviceAbstraction"
// element with its Version, Type and Name, its default properties, its typed parameters
// ("ByteParameter" ... "BlockParameter") and its ports ("InPort", "OutPort"). Each parameter gets
// the full id Type x 65536 + ID; a Type or an ID beyond 16 bits is refused instead of spilling
// into the other half.
//
// Every failure ends the read and nothing is returned; whatever was built is discarded. The
// reader is stateless.
class DAParser : public CParser
{
public:
    DAParser() = default;

    // Parses the text of one document. Every failure is a SarnException carrying the text of the
    // first error.
    std::unique_ptr<DeviceAbstractionInterface> vParseDefinitionData(const std::string& xmlText) const;
    // Loads the document from a file, then as above.
    std::unique_ptr<DeviceAbstractionInterface> pParseDefinitionFile(const std::string& fileName) const;
    // Builds the interface from a parsed document.
    std::unique_ptr<DeviceAbstractionInterface> pParseDefinitionFile(const XmlDocument& document) const;
};

} // namespace Sarn
