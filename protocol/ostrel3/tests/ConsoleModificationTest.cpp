#include "DriverFixture.h"

#include "ostrel3/services/IModifyStorage.h"
#include "ostrel3/wire/Message.h"
#include "ostrel3/wire/MessageSignalData.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using namespace Ostrel3Test;
using std::chrono::milliseconds;

namespace {

// Records which storage operation each request reached.
class RecordingStorage : public Ostrel3::IModifyStorage
{
public:
    void ProcessGetSetValue(Ostrel3::MessageSignalData& data) override { Record("value", data); }
    void ProcessAddAttribute(Ostrel3::MessageSignalData& data) override { Record("add", data); }
    void ProcessRemoveAttribute(Ostrel3::MessageSignalData& data) override { Record("remove", data); }

    std::vector<std::string> Calls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

private:
    void Record(const char* operation, Ostrel3::MessageSignalData& data)
    {
        const Ostrel3::Message* message = data.Command();
        const char* path = message->GetParameter("Path");
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(std::string(operation) + " " + message->CommandWord() + " " + (path ? path : "-"));
    }

    mutable std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

} // namespace

// Value and attribute requests from a peer go to the host's storage whatever their letter
// case, and nothing is answered for them; a peer's reply to a "Set" never reaches it.
TEST(ConsoleModificationTest, PeerRequestsReachTheStorage)
{
    RecordingStorage storage;
    DriverOptions options;
    options.storage = &storage;
    RunningDriver node(options);
    ASSERT_TRUE(node.started);
    LoopbackPeer peer = LoopbackPeer::Connect(node.ControlPort());
    peer.ReadLines(1); // who it is
    ASSERT_TRUE(peer.Send("Set^Gain^1\n@Set^Gain^1\nget^Gain\nADD^Parameter^Gain^0\nremove^Gain\nFoo^1\n"));
    EXPECT_EQ(peer.ReadLines(1), "@Unrecognized^Foo^1\n");
    EXPECT_EQ(storage.Calls(), (std::vector<std::string>{"value Set Gain", "value Get Gain", "add Add Gain",
                                                         "remove Remove Gain"}));
}
