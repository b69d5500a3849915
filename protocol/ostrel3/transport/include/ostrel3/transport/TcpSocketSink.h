#pragma once

#include "ostrel3/transport/SocketSink.h"

#include <boost/system/error_code.hpp>

namespace Ostrel3 {

class TcpSocket;

// A socket sink that also hears how an outgoing connection went.
class TcpSocketSink : public SocketSink
{
public:
    virtual void SocketConnected(TcpSocket* socket) = 0;
    virtual void SocketRejected(TcpSocket* socket, const boost::system::error_code& error) = 0;
};

} // namespace Ostrel3
