#include "sarn/readers/CSVParser.h"

namespace Sarn {

void CSVParser::vParseStateVariableElement(const XmlElement&, StructureMember&) {}

void CSVParser::vParseStateVariableValues(const XmlElement&, OstObjectSettings&) {}

void CSVParser::vParseSVBinding(const XmlElement&, StructureMember&, const OstString&) {}

} // namespace Sarn
