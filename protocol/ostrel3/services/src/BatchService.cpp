#include "ostrel3/services/BatchService.h"

namespace Ostrel3 {

std::int64_t BatchService::_batchID = 0;
std::mutex BatchService::_batchIDMutex;

BatchService::BatchService(IConnectionContextProvider* provider, IBuildSendMessages& sender,
                           ILookupObjects* lookup)
    : AckService<Batch>(provider, sender, lookup)
{}

Batch BatchService::CreateBatchHeader()
{
    std::int64_t id;
    {
        std::lock_guard<std::mutex> lock(_batchIDMutex);
        id = ++_batchID;
    }
    Batch header;
    header.SetParameter("BatchID", std::to_string(id).c_str());
    header.SetParameter("Marker", "Begin");
    return header;
}

Batch BatchService::BatchHeader(ConnectionHandle connection)
{
    Batch batch = CreateBatchHeader();
    m_sender.SendUnqueued(connection, batch, true, MachineParser());
    batch.SetParameter("Marker", "Data");
    return batch;
}

void BatchService::BatchSend(ConnectionHandle connection, const Message& message, Batch&)
{
    m_sender.BuildAndSendMessage(connection, message, false, MachineParser(), nullptr);
}

void BatchService::BatchTrailer(ConnectionHandle connection, Batch& batch)
{
    batch.SetParameter("Marker", "End");
    batch.DeleteParameter("Message");
    m_sender.SendUnqueued(connection, batch, true, MachineParser());
}

std::string BatchService::GetKey(const Message& message) const
{
    const char* id = message.GetParameter("BatchID");
    return id ? id : std::string();
}

bool BatchService::RepopulateMessage(ConnectionHandle, MessageItem<Batch>& item)
{
    return item.GetMessage().GetParameter("Message") != nullptr;
}

} // namespace Ostrel3
