#include "LineService.h"

#include "TestMessages.h"

#include "ostrel3/wire/MessageHandlerService.h"

#include <algorithm>

using namespace Ostrel3;

namespace Ostrel3Test {

LineService::LineService(IOstrelLibrary& library, CommandQueue* queue)
    : m_library(library)
    , m_queue(queue)
{
    m_map.SetMessageSignalFactory(MessageSignalFactory("Get", &m_get, &GetValue::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("Set", &m_set, &SetValue::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("Unrecognized", &m_unrecognized, &Unrecognized::Create));
    m_get.Attach(this);
    m_set.Attach(this);
    m_unrecognized.Attach(this);
    AttachTransport(&library);
    m_packetAttachment = library.GetMessageReceivedSignal().Attach(this);
}

LineService::~LineService()
{
    m_library.GetMessageReceivedSignal().Detach(m_packetAttachment);
    AttachTransport(nullptr);
}

void LineService::SignalRaised(IOstrelSignals::Packet& packet)
{
    ReceiveMessage(packet);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_peakBufferedBytes = std::max(m_peakBufferedBytes, BufferedBytes(packet.connection));
}

void LineService::MessageReceived(ConnectionHandle connection, bool reliable, const std::string& text)
{
    MessageHandlerArgs args(connection, reliable, text, m_parser);
    MessageHandlerService(m_map, this).RaiseSignal(args);
}

void LineService::SignalRaised(MessageSignalData& data)
{
    const Message& message = *data.Command();
    if (message.GetIsReply()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_replies.push_back(data.Text());
        }
        if (m_queue && data.IsReliableTransport()) {
            m_queue->ReplyArrived(data.Source());
        }
        return;
    }
    if (std::string(message.CommandWord()) == "Get") {
        const char* path = message.GetParameter("Path");
        m_library.SendData(data.Source(), ToBytes("@Get^" + std::string(path ? path : "") + "^1\n"));
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(data.Text());
}

std::vector<std::string> LineService::Lines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

std::vector<std::string> LineService::Replies() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_replies;
}

std::size_t LineService::PeakBufferedBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_peakBufferedBytes;
}

} // namespace Ostrel3Test
