#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <string>
#include <vector>

namespace Ostrel3 {

// A connection and a list of raw texts.
class RawSignalData
{
public:
    RawSignalData(ConnectionHandle source, std::vector<std::string> rawParts)
        : m_source(source)
        , m_rawParts(std::move(rawParts))
    {}

    ConnectionHandle Source() const { return m_source; }
    const std::vector<std::string>& RawParts() const { return m_rawParts; }

private:
    ConnectionHandle m_source;
    std::vector<std::string> m_rawParts;
};

} // namespace Ostrel3
