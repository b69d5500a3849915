#pragma once

#include "ostrel3/wire/Message.h"
#include "ostrel3/wire/MessageSignalData.h"

namespace Ostrel3 {

// A received message and the message that answers it, handed to the owner's Respond.
class ResponseSignalData
{
public:
    ResponseSignalData(MessageSignalData& source, Message& response)
        : m_source(source)
        , m_response(response)
    {}

    MessageSignalData& Source() const { return m_source; }
    Message& Response() const { return m_response; }

private:
    MessageSignalData& m_source;
    Message& m_response;
};

} // namespace Ostrel3
