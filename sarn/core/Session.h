#pragma once

namespace Sarn {

class OstStream;

// A caller's log-in session, carried by every GlobalAddress. User id 0 means nobody is logged in;
// user id 1 is the built-in administrator.
class Session
{
public:
    explicit Session(unsigned short userId = 0)
        : m_userId(userId)
    {}
    virtual ~Session() = default;

    unsigned short getUserId() const { return m_userId; }
    void setUserId(unsigned short userId) { m_userId = userId; }

    // Stream form: the user id as one UWord.
    virtual void serialize(OstStream& stream) const;
    virtual void deserialize(OstStream& stream);

private:
    unsigned short m_userId;
};

} // namespace Sarn
