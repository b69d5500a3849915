#pragma once

#include "ostrel3/services/IJSONMessageInfo.h"
#include "ostrel3/wire/ConnectionHandle.h"

#include <cstdint>
#include <string>
#include <thread>

namespace Ostrel3 {

// The raw text block a connection is collecting, and, while the completed block is
// converted as JSON-RPC, the id of the object being answered.
class TextBlockReceiver : public IJSONMessageInfo
{
public:
    TextBlockReceiver(ConnectionHandle connection, std::uint64_t size)
        : m_connection(connection)
        , m_rawTextSize(size)
    {}

    ConnectionHandle Connection() const { return m_connection; }
    std::string& GetTextBlock() { return m_textBlock; }
    std::uint64_t GetRawTextSize() const { return m_rawTextSize; }

    bool IsJSON() const override { return m_isJSON; }
    // While set, the block answers JSON-RPC on the calling thread only.
    void SetIsJSON(bool isJSON)
    {
        m_isJSON = isJSON;
        m_jsonThread = isJSON ? std::this_thread::get_id() : std::thread::id();
    }
    bool IsJSONOnThisThread() const { return m_isJSON && m_jsonThread == std::this_thread::get_id(); }

    std::string GetJSONID() const override { return m_jsonID; }
    void SetJSONID(const Json::Value& id) override;

private:
    ConnectionHandle m_connection;
    std::string m_textBlock;
    std::uint64_t m_rawTextSize;
    bool m_isJSON = false;
    std::thread::id m_jsonThread;
    std::string m_jsonID;
};

} // namespace Ostrel3
