#include "ostrel3/wire/MessageSignalData.h"

namespace Ostrel3 {

std::atomic<std::uint64_t> MessageSignalData::_messageID{0};

MessageSignalData::MessageSignalData(ConnectionHandle source, bool reliable, const std::string& text,
                                     std::unique_ptr<Message> command, const IReportInterface* sender)
    : m_source(source)
    , m_reliable(reliable)
    , m_command(std::move(command))
    , m_ownText(text)
    , m_text(&m_ownText)
    , m_sender(sender)
{
    ++_messageID;
}

MessageSignalData::MessageSignalData(ReferToText, ConnectionHandle source, bool reliable,
                                     const std::string& text, std::unique_ptr<Message> command,
                                     const IReportInterface* sender)
    : m_source(source)
    , m_reliable(reliable)
    , m_command(std::move(command))
    , m_text(&text)
    , m_sender(sender)
{
    ++_messageID;
}

} // namespace Ostrel3
