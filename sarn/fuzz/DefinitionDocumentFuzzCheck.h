#pragma once

#include "SarnFuzzChecks.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace SarnFuzz {

// Reads the bytes as the document its root names: a device-abstraction document, a design, a
// scene document (against a device without virtual devices) or a single state-variable element.
// Returns what went wrong, or the empty text:
// - a failure must be a framework exception (SarnException), never anything else;
// - an accepted device abstraction reads back from its stream form to the same bytes;
// - a refused design adds no configuration.
// Classes a design defines inline are removed again. Needs the framework started.
std::string checkDefinitionDocument(const std::uint8_t* data, std::size_t size);

} // namespace SarnFuzz
