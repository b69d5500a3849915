// The session states, driven through a delegate that records what they ask of it.

#include "TestSupport.h"

#include "ostrellibrary/messages/discovery/Hello.h"
#include "ostrellibrary/messages/venue/GetVenueTable.h"
#include "ostrellibrary/nodes/NodeSessionStateClosed.h"
#include "ostrellibrary/nodes/NodeSessionStateDelegate.h"
#include "ostrellibrary/nodes/NodeSessionStateStarted.h"
#include "ostrellibrary/nodes/NodeSessionStateWaitForHello.h"

#include <functional>

namespace {

using namespace ostrellibrary;
using OstrelTest::encoded;

// The two numbers differ so that a mix-up of host and peer shows. Incoming data is checked against
// HostSession, while PeerSession comes in with a Hello and goes out as the stamp.
constexpr unsigned short HostSession = 0x1111;
constexpr unsigned short PeerSession = 0x2222;

// The state objects are shared instances that get the delegate with each call, so what belongs to
// one session lives here. Requests go into calls in the order they are made, and messages that
// pass through a state go into sent. Moves between states leave no entry in calls and are checked
// through the state pointer.
class RecordingDelegate : public NodeSessionStateDelegate
{
public:
    void setState(NodeSessionState* newState, bool) override { state = newState; }
    void sendHello(bool information) override
    {
        calls.emplace_back(information ? "Hello answer" : "Hello query");
    }
    // The message goes through the current state's onSend, so the state held at this moment
    // decides whether it is stamped. A GetVenueTable does for this, as just its flags and session
    // number are looked at afterwards.
    void sendGoodbye() override
    {
        GetVenueTable goodbye{OstrelAddressImpl(1), OstrelAddressImpl(2)};
        state->onSend(this, goodbye);
        calls.emplace_back("Goodbye");
    }
    void sendDiscoInfo(bool information) override
    {
        calls.emplace_back(information ? "DiscoInfo answer" : "DiscoInfo query");
    }
    void sendErrorMessage() override { calls.emplace_back("error"); }
    // Kept out of calls so that the expected lists in the table name only the requests themselves.
    void onSend(OstrelMessage& message) override
    {
        sent.emplace_back(message.getFlags(), message.getHeader().getSessionNumber());
    }
    bool matchesHostSessionNumber(unsigned short number) const override { return number == HostSession; }
    // Takes the bytes as received and parses them again. After hello() the peer session number is
    // 0x2222.
    void replaceSession(const ByteVector& hello) override
    {
        peerSessionNumber = Hello(hello).getSessionNumber();
        calls.emplace_back("replaceSession");
    }
    unsigned short getPeerSessionNumber() const override { return peerSessionNumber; }
    void dataMessageReceived(const ByteVector&) override { calls.emplace_back("delivered"); }
    // The delegate itself moves to Closed here, so the Goodbye rows of the table end in closed
    // even if the state makes no setState call.
    void goodbyeReceived() override
    {
        state = NodeSessionStateClosed::instance();
        calls.emplace_back("goodbyeReceived");
    }
    void onSessionStart() override { calls.emplace_back("sessionStart"); }
    void onSessionStop() override { calls.emplace_back("sessionStop"); }

    NodeSessionState* state = NodeSessionState::instance();
    std::vector<std::string> calls;
    std::vector<std::pair<Flags, unsigned short>> sent;
    unsigned short peerSessionNumber = 0;
};

// Goes from address 2, the device, to address 1, the host, the reverse of what sendGoodbye builds.
// The information flag makes it an answer; without the flag it is a query.
ByteVector hello(bool answer)
{
    Hello message(OstrelAddressImpl(2), OstrelAddressImpl(1), PeerSession, Hello::OwnFlagMask);
    message.setInformationFlag(answer);
    return encoded(message);
}

// An absent number leaves the message unstamped, which is not the same as a stamp of zero.
ByteVector data(std::optional<unsigned short> sessionNumber)
{
    GetVenueTable message(OstrelAddressImpl(2), OstrelAddressImpl(1));
    if (sessionNumber) {
        message.stampSession(*sessionNumber);
    }
    return encoded(message);
}

// Each row puts one event to one state and gives the exact order of requests and the state that
// must follow.
TEST(NodeSessionState, EventsInEachStateActAndMoveAsTheSessionRequires)
{
    using Event = std::function<void(NodeSessionState*, RecordingDelegate*)>;
    const Event start = [](NodeSessionState* s, RecordingDelegate* d) { s->onStart(d); };
    const Event stop = [](NodeSessionState* s, RecordingDelegate* d) { s->onStop(d); };
    const Event timeout = [](NodeSessionState* s, RecordingDelegate* d) { s->onTimeout(d); };
    const Event helloQuery = [](NodeSessionState* s, RecordingDelegate* d) { s->onHello(d, hello(false)); };
    const Event helloAnswer = [](NodeSessionState* s, RecordingDelegate* d) { s->onHello(d, hello(true)); };
    const Event goodbye = [](NodeSessionState* s, RecordingDelegate* d) { s->onGoodbye(d); };
    const Event plain = [](NodeSessionState* s, RecordingDelegate* d) {
        s->onDataMessage(d, data(std::nullopt));
    };
    const Event ours = [](NodeSessionState* s, RecordingDelegate* d) {
        s->onDataMessage(d, data(HostSession));
    };
    // 0x0BAD is not HostSession, so matchesHostSessionNumber answers false for it.
    const Event other = [](NodeSessionState* s, RecordingDelegate* d) { s->onDataMessage(d, data(0x0BAD)); };

    // Each instance() hands out the one shared object of its state, so comparing pointers is
    // enough to tell which state a session is in.
    NodeSessionState* closed = NodeSessionStateClosed::instance();
    NodeSessionState* waiting = NodeSessionStateWaitForHello::instance();
    NodeSessionState* started = NodeSessionStateStarted::instance();
    struct Case
    {
        NodeSessionState* state;
        const char* event;
        Event act;
        std::vector<std::string> calls;
        NodeSessionState* next;
    };
    // Some rows differ in small ways that matter. Data stamped with the host's own number is still
    // an error while closed or waiting. In waiting, a Hello answer reports sessionStart but a
    // Hello query does not. A stop reports sessionStop only from started, and before the Goodbye.
    // A wrong number in started sends a Goodbye yet keeps the state.
    const Case cases[] = {
        {closed, "start", start, {"DiscoInfo answer", "Hello query"}, waiting},
        {closed, "stop", stop, {"Goodbye"}, closed},
        {closed, "timeout", timeout, {}, closed},
        {closed, "Hello query", helloQuery, {"replaceSession", "Hello answer", "DiscoInfo answer"}, started},
        {closed, "Goodbye", goodbye, {"goodbyeReceived"}, closed},
        {closed, "data", plain, {"delivered"}, closed},
        {closed, "data with a session number", ours, {"error"}, closed},
        {waiting, "start", start, {"DiscoInfo answer", "Hello query"}, waiting},
        {waiting, "stop", stop, {"Goodbye"}, closed},
        {waiting, "timeout", timeout, {}, closed},
        {waiting,
         "Hello answer",
         helloAnswer,
         {"replaceSession", "sessionStart", "DiscoInfo answer"},
         started},
        {waiting, "Hello query", helloQuery, {"replaceSession", "Hello answer", "DiscoInfo answer"}, started},
        {waiting, "Goodbye", goodbye, {"goodbyeReceived"}, closed},
        {waiting, "data with the host session number", ours, {"error"}, waiting},
        {started, "start", start, {"DiscoInfo answer", "Hello query"}, waiting},
        {started, "stop", stop, {"sessionStop", "Goodbye"}, closed},
        {started, "timeout", timeout, {}, closed},
        {started, "Hello", helloQuery, {"replaceSession", "sessionStart"}, started},
        {started, "Goodbye", goodbye, {"goodbyeReceived"}, closed},
        {started, "data", plain, {"delivered"}, started},
        {started, "data with the host session number", ours, {"delivered"}, started},
        {started, "data with another session number", other, {"error", "Goodbye"}, started},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state->getName().str() + ", " + c.event);
        RecordingDelegate delegate;
        // Must match the state the event is put to: rows without a move would otherwise find the
        // delegate's default state, and sendGoodbye would go through the wrong one.
        delegate.state = c.state;
        c.act(c.state, &delegate);
        EXPECT_EQ(delegate.calls, c.calls);
        EXPECT_EQ(delegate.state, c.next);
    }
}

TEST(NodeSessionState, StartedStampsWhatItSendsAndTheOthersDoNot)
{
    RecordingDelegate delegate;
    // Set by hand because no Hello is received in this test.
    delegate.peerSessionNumber = PeerSession;
    // The Goodbye of a stop leaves after the state has become Closed: unstamped.
    NodeSessionStateStarted::instance()->onStop(&delegate);
    // The Goodbye for a wrong session number leaves while Started: stamped.
    delegate.state = NodeSessionStateStarted::instance();
    delegate.state->onDataMessage(&delegate, data(0x0BAD));
    // Fatal on failure, because the lines below index both entries.
    ASSERT_EQ(delegate.sent.size(), 2u);
    EXPECT_EQ(delegate.sent[0].first, 0);
    EXPECT_EQ(delegate.sent[1].first, 0x0120);
    // The stamp is the receiver's number, 0x2222, not the host's 0x1111.
    EXPECT_EQ(delegate.sent[1].second, PeerSession);
}

} // namespace
