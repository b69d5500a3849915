#pragma once

#include "ostrel3/wire/ConnectionHandle.h"
#include "ostrel3/wire/IOstrelSignals.h"
#include "ostrel3/wire/Message.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace Ostrel3 {

class IReportInterface;

// A received message as handed to the observers of its command word's signal. It lives on
// the dispatcher's stack for one raise; observers keep no reference to it or its message.
class MessageSignalData
{
public:
    // Keeps a copy of text.
    MessageSignalData(ConnectionHandle source, bool reliable, const std::string& text,
                      std::unique_ptr<Message> command, const IReportInterface* sender);
    // Refers to text, which outlives the data (the dispatcher's line).
    struct ReferToText
    {};
    MessageSignalData(ReferToText, ConnectionHandle source, bool reliable, const std::string& text,
                      std::unique_ptr<Message> command, const IReportInterface* sender);

    MessageSignalData(const MessageSignalData&) = delete;
    MessageSignalData& operator=(const MessageSignalData&) = delete;

    ConnectionHandle Source() const { return m_source; }
    bool IsReliableTransport() const { return m_reliable; }
    const std::string& Text() const { return *m_text; }

    const Message* Command() const { return m_command.get(); }
    Message* GetCommand() { return m_command.get(); }
    // Deletes the current message and takes the new one; the dispatch deletes whatever the
    // data holds when the observers are done.
    void ReplaceCommand(std::unique_ptr<Message> command) { m_command = std::move(command); }

    std::uint64_t GetRawTextSize() const { return m_rawTextSize; }
    void SetRawTextSize(std::uint64_t size) { m_rawTextSize = size; }
    std::uint64_t GetRawBinarySize() const { return m_rawBinarySize; }
    void SetRawBinarySize(std::uint64_t size) { m_rawBinarySize = size; }
    const ByteVector* GetRawBinary() const { return m_rawBinary; }
    void SetRawBinary(const ByteVector* bytes) { m_rawBinary = bytes; }

    // One level: the pushed sender, when set, replaces the sender.
    void PushSender(const IReportInterface* sender) { m_pushedSender = sender; }
    void PopSender() { m_pushedSender = nullptr; }
    const IReportInterface* GetSender() const { return m_pushedSender ? m_pushedSender : m_sender; }

    // The number of data objects built so far in the process.
    static std::uint64_t GetMessageID() { return _messageID.load(); }

private:
    static std::atomic<std::uint64_t> _messageID;

    ConnectionHandle m_source;
    bool m_reliable;
    std::unique_ptr<Message> m_command;
    std::string m_ownText;
    const std::string* m_text;
    const ByteVector* m_rawBinary = nullptr;
    const IReportInterface* m_sender;
    const IReportInterface* m_pushedSender = nullptr;
    std::uint64_t m_rawTextSize = 0;
    std::uint64_t m_rawBinarySize = 0;
};

} // namespace Ostrel3
