#pragma once

#include "QtTestHelpers.h"

#include <QByteArray>
#include <QHostAddress>
#include <QTcpSocket>

// An application's side of a connection to the fake, as bare lines.
class FakeMixerClient
{
public:
    explicit FakeMixerClient(quint16 port)
    {
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        m_socket.write("GET /raw HTTP1.1\n\n");
    }
    void send(const QByteArray& lines) { m_socket.write(lines); }
    // Waits until what arrived ends with `last` (a line of its own); false when it does not come.
    bool receivedUpTo(const QByteArray& last)
    {
        return OmbrelTest::waitFor([&] {
            m_received += m_socket.readAll();
            return m_received.endsWith('\n' + last + '\n');
        });
    }
    QByteArray received() const { return m_received; }
    // What arrived since the last call.
    QByteArray takeReceived()
    {
        m_received += m_socket.readAll();
        QByteArray received;
        received.swap(m_received);
        return received;
    }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};
