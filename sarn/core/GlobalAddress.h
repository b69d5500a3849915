#pragma once

#include "sarn/core/Session.h"

#include <memory>

namespace Sarn {

class OstStream;

// The identity of the caller of an operation on a device. Processing objects derive the caller's
// rights from its session's user id and from equals() against their own network address, and
// pass the identity on to callbacks so a change can be attributed to its origin.
class GlobalAddress
{
public:
    // The kinds of caller that getProtocol answers.
    static constexpr unsigned NET_OBJECT_PROTOCOL = 0;
    static constexpr unsigned CONSOLE_PROTOCOL = 1;
    static constexpr unsigned INTERNAL_PROTOCOL = 2;

    virtual ~GlobalAddress() = default;

    virtual unsigned getProtocol() const = 0;
    // A copy of the same kind, session included (for a change announced later than it was made).
    virtual std::unique_ptr<GlobalAddress> clone() const = 0;
    // True when both identities denote the same caller.
    virtual bool equals(const GlobalAddress& other) const = 0;

    const Session& getSession() const { return m_session; }
    Session& getSession() { return m_session; }
    unsigned short getUserId() const { return m_session.getUserId(); }

    // Writes the session (its user id, a UWord).
    void serialize(OstStream& stream) const;
    // Reads the session only from streams of version 8 or more; otherwise reads nothing and
    // leaves the user id as it was.
    void deserialize(OstStream& stream);

protected:
    explicit GlobalAddress(unsigned short userId = 0)
        : m_session(userId)
    {}
    GlobalAddress(const GlobalAddress&) = default;
    GlobalAddress& operator=(const GlobalAddress&) = default;

private:
    Session m_session;
};

} // namespace Sarn
