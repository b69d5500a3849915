#include "ostrel3/wire/SocketError.h"

#include <boost/exception/diagnostic_information.hpp>
#include <boost/system/system_error.hpp>

namespace Ostrel3 {

SocketError::SocketError(const boost::system::error_code* errorCode, const std::exception* exception,
                         const boost::exception* boostException)
    : m_errorCode(errorCode)
    , m_exception(exception)
    , m_boostException(boostException)
{}

bool SocketError::IsError() const
{
    return m_errorCode || m_exception || m_boostException;
}

std::string SocketError::ToString() const
{
    std::string text;
    if (m_errorCode) {
        text += m_errorCode->message() + "\n";
    }
    if (m_exception) {
        text += std::string(m_exception->what()) + "\n";
    }
    if (m_boostException) {
        text += boost::diagnostic_information(*m_boostException) + "\n";
    }
    return text;
}

void ThrowOnError(const boost::system::error_code& error, const char* step)
{
    if (error) {
        throw boost::system::system_error(error, step);
    }
}

} // namespace Ostrel3
