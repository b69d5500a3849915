#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace OmbrelTest {

// A small HTTP/1.1 server on 127.0.0.1 (any free port) for the tests' web peers: the update
// feed, the image store and the analytics collector. It runs on the test's event loop, records
// every request and answers each one as the responder says: completely, stalled after part of
// the body, cut short (the connection closes before the announced length), or never.
class LoopbackHttpServer
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    struct Response
    {
        enum class Mode
        {
            Complete,
            Stall,    // headers and partBytes of the body, then silence
            CutShort, // headers and partBytes of the body, then the connection closes
            NeverAnswer
        };

        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
        Mode mode = Mode::Complete;
        int partBytes = 0;
        QByteArray extraHeaders; // whole header lines, each ending in "\r\n"
    };

    using Responder = std::function<Response(const Request&)>;

    LoopbackHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] { accept(); });
    }

    // Answers every request from now on; the default answers 404 to everything.
    void setResponder(Responder responder) { m_responder = std::move(responder); }
    // Answers requests for one path with a fixed response (others as the responder says).
    void serve(const QByteArray& path, const Response& response) { m_fixed[path] = response; }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    const QList<Request>& requests() const { return m_requests; }
    int requestsFor(const QByteArray& path) const
    {
        int count = 0;
        for (const Request& request : m_requests) {
            count += request.path == path ? 1 : 0;
        }
        return count;
    }

    static Response ok(const QByteArray& body, const QByteArray& contentType = "application/octet-stream")
    {
        Response response;
        response.body = body;
        response.contentType = contentType;
        return response;
    }
    static Response status(int code)
    {
        Response response;
        response.status = code;
        return response;
    }
    static Response redirect(const QString& location, int code = 302)
    {
        Response response;
        response.status = code;
        response.extraHeaders = "Location: " + location.toUtf8() + "\r\n";
        return response;
    }

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            auto* buffer = new QByteArray;
            QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                Request request;
                if (parse(*buffer, request)) {
                    buffer->clear();
                    m_requests.append(request);
                    answer(socket, request);
                }
            });
        }
    }

    static bool parse(const QByteArray& data, Request& request)
    {
        const int headerEnd = data.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            return false;
        }
        const QList<QByteArray> lines = data.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.path = requestLine.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines.at(i).indexOf(':');
            if (colon > 0) {
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                       lines.at(i).mid(colon + 1).trimmed());
            }
        }
        const int length = request.headers.value("content-length", "0").toInt();
        if (data.size() < headerEnd + 4 + length) {
            return false;
        }
        request.body = data.mid(headerEnd + 4, length);
        return true;
    }

    void answer(QTcpSocket* socket, const Request& request)
    {
        const Response response = m_fixed.contains(request.path) ? m_fixed.value(request.path)
                                  : m_responder                  ? m_responder(request)
                                                                 : status(404);
        if (response.mode == Response::Mode::NeverAnswer) {
            return;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
        head += "Content-Type: " + response.contentType + "\r\n";
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        head += response.extraHeaders;
        head += "Connection: close\r\n\r\n";
        if (response.mode == Response::Mode::Complete) {
            socket->write(head + response.body);
            socket->disconnectFromHost();
            return;
        }
        socket->write(head + response.body.left(response.partBytes));
        socket->flush();
        if (response.mode == Response::Mode::CutShort) {
            socket->disconnectFromHost();
        }
    }

    QTcpServer m_server;
    Responder m_responder;
    QMap<QByteArray, Response> m_fixed;
    QList<Request> m_requests;
};

} // namespace OmbrelTest
