#pragma once

#include <boost/system/error_code.hpp>

#include <exception>
#include <string>

namespace boost {
class exception;
}

namespace Ostrel3 {

// What ended or broke a socket: up to three non-owning references (a system error code, a
// standard exception, a Boost exception), valid only while the notification that carries
// them runs. A receiver that keeps an error copies its text during the notification.
class SocketError
{
public:
    SocketError() = default;
    explicit SocketError(const boost::system::error_code* errorCode,
                         const std::exception* exception = nullptr,
                         const boost::exception* boostException = nullptr);

    const boost::system::error_code* ErrorCode() const { return m_errorCode; }
    const std::exception* Exception() const { return m_exception; }
    const boost::exception* BoostException() const { return m_boostException; }

    bool IsError() const;
    // Each part present, in the order above, as its text followed by "\n"; empty without parts.
    std::string ToString() const;

private:
    const boost::system::error_code* m_errorCode = nullptr;
    const std::exception* m_exception = nullptr;
    const boost::exception* m_boostException = nullptr;
};

// Raises a set-up failure of a socket as a system error whose text names the step
// ("open", "set_option", "bind", "listen", ...); does nothing without an error.
void ThrowOnError(const boost::system::error_code& error, const char* step);

} // namespace Ostrel3
