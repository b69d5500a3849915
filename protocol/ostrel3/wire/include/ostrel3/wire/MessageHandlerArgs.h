#pragma once

#include "ostrel3/wire/ConnectionHandle.h"
#include "ostrel3/wire/IParser.h"

#include <cstdint>
#include <string>

namespace Ostrel3 {

// The arguments and results of one dispatch.
struct MessageHandlerArgs
{
    MessageHandlerArgs(ConnectionHandle connection, bool reliable, const std::string& line,
                       const IParser& parser)
        : connection(connection)
        , reliable(reliable)
        , line(line)
        , parser(parser)
    {}

    ConnectionHandle connection;
    bool reliable;
    const std::string& line;
    const IParser& parser;
    // Results: the size of a raw block a handler announced.
    std::uint64_t rawTextSize = 0;
    std::uint64_t rawBinarySize = 0;
    // Set by the owner for lines converted from a JSON-RPC request; not read by the dispatch.
    bool isJSON = false;
    std::string jsonID;
};

} // namespace Ostrel3
