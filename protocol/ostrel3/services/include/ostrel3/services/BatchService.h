#pragma once

#include "ostrel3/services/AckService.h"
#include "ostrel3/services/LibraryOwnerMessages.h"

#include <cstdint>
#include <mutex>

namespace Ostrel3 {

// Frames a group of replies between a "Batch" "Begin" and a "Batch" "End" under one id.
// The markers are commands written beside the command queue, so that they stay in order
// with the replies between them (which are written at once).
class BatchService : public AckService<Batch>
{
public:
    BatchService(IConnectionContextProvider* provider, IBuildSendMessages& sender, ILookupObjects* lookup);

    // A new "Batch" with the next id of the process (the first is "1") and "Begin".
    static Batch CreateBatchHeader();
    // Opens a batch: sends the header; returns the message the next two calls take.
    Batch BatchHeader(ConnectionHandle connection);
    // One member, in reply form.
    void BatchSend(ConnectionHandle connection, const Message& message, Batch& batch);
    void BatchTrailer(ConnectionHandle connection, Batch& batch);

    // The "BatchID"; empty without one.
    std::string GetKey(const Message& message) const override;
    void DepopulateMessage(ConnectionHandle, Batch&) override {}
    bool RepopulateMessage(ConnectionHandle, MessageItem<Batch>& item) override;
    bool IsPosting(ConnectionHandle) override { return false; }

private:
    static std::int64_t _batchID;
    static std::mutex _batchIDMutex;
};

} // namespace Ostrel3
