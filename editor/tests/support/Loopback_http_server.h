#pragma once

// A small HTTP/1.1 server on 127.0.0.1 at a port the system picks, for the machine
// translation's exchange. It records every request and answers each as the test's
// handler says; it runs on the test's own thread, so the test lets events run
// (wait_for) while the client talks to it.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace Editor_test {

// Lets events run until the condition holds or the time is up; says whether it holds.
// Without a time it waits however long it takes: ctest's timeout judges a wait that
// never ends. A time serves only to let events run for a while.
inline bool wait_for(std::function<bool()> const& condition, int timeout_ms = -1)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (timeout_ms >= 0 && clock.elapsed() > timeout_ms)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

struct Http_request {
    QByteArray request_line; // "POST /path HTTP/1.1"
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(QByteArray const& name) const
    {
        for (auto const& field : headers) {
            if (field.first.compare(name, Qt::CaseInsensitive) == 0)
                return field.second;
        }
        return QByteArray();
    }
};

struct Http_answer {
    // trickle: the head promises a long body, which then comes one byte at a time, a
    // byte every trickle_ms, without ever ending.
    enum Kind { answer, close_unanswered, stay_silent, trickle };
    Kind kind = answer;
    int status = 200;
    QByteArray reason = "OK";
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int trickle_ms = 20;

    static Http_answer with_body(QByteArray const& body)
    {
        Http_answer a;
        a.body = body;
        return a;
    }

    static Http_answer of_kind(Kind kind)
    {
        Http_answer a;
        a.kind = kind;
        return a;
    }
};

class Loopback_http_server
{
public:
    Loopback_http_server()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept_connections(); });
    }

    quint16 port() const { return server_.serverPort(); }

    std::function<Http_answer(Http_request const&)> handler = [](Http_request const&) {
        return Http_answer::with_body("[[[\"ok\",\"ok\"]]]");
    };
    std::vector<Http_request> requests;
    int connections = 0;
    int open_connections = 0;
    int most_open_connections = 0;

private:
    void accept_connections()
    {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            ++connections;
            ++open_connections;
            most_open_connections = std::max(most_open_connections, open_connections);
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                serve(socket, *buffer);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                --open_connections;
                socket->deleteLater();
            });
        }
    }

    // Answers every complete request in the buffer, in order.
    void serve(QTcpSocket* socket, QByteArray& buffer)
    {
        for (;;) {
            qsizetype const head_end = buffer.indexOf("\r\n\r\n");
            if (head_end < 0)
                return;
            Http_request request;
            QList<QByteArray> const lines = buffer.left(head_end).split('\n');
            request.request_line = lines.first().trimmed();
            qsizetype length = 0;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                qsizetype const colon = lines[i].indexOf(':');
                if (colon < 0)
                    continue;
                QByteArray const name = lines[i].left(colon).trimmed();
                QByteArray const value = lines[i].mid(colon + 1).trimmed();
                request.headers.append({name, value});
                if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                    length = value.toLongLong();
            }
            if (buffer.size() < head_end + 4 + length)
                return;
            request.body = buffer.mid(head_end + 4, length);
            buffer.remove(0, head_end + 4 + length);
            requests.push_back(request);
            answer(socket, handler(request));
        }
    }

    static void answer(QTcpSocket* socket, Http_answer const& answer)
    {
        if (answer.kind == Http_answer::stay_silent)
            return;
        if (answer.kind == Http_answer::close_unanswered) {
            socket->disconnectFromHost();
            return;
        }
        bool const trickle = answer.kind == Http_answer::trickle;
        qsizetype const length = trickle ? 1024 * 1024 : answer.body.size();
        QByteArray text = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + answer.reason + "\r\n";
        text += "Content-Length: " + QByteArray::number(length) + "\r\n";
        text += "Content-Type: text/plain; charset=utf-8\r\n";
        for (auto const& field : answer.headers)
            text += field.first + ": " + field.second + "\r\n";
        text += "\r\n";
        socket->write(text);
        if (!trickle) {
            socket->write(answer.body);
            return;
        }
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write(" "); });
        timer->start(answer.trickle_ms);
    }

    QTcpServer server_;
};

}
