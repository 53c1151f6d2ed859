#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include <map>

namespace zoltary {

/// Answers HTTP requests on a loopback port from a table. A path that is not in it never gets an answer.
class LocalWebServer {
public:
    LocalWebServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* client = server_.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] { answer(*client); });
            QObject::connect(client, &QTcpSocket::disconnected, [this] { ++endedConnections; });
        });
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }

    /// `head` is the status, and after it any header lines.
    void serve(const std::string& path, const std::string& head, const std::string& body = "") {
        answers_[path] =
            "HTTP/1.1 " + head + "\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n" + body;
    }

    /// The last request for each path.
    std::map<std::string, std::string> requests;
    int endedConnections = 0;

private:
    void answer(QTcpSocket& client) {
        const QByteArray request = client.readAll();
        const std::string path = request.split(' ').value(1).split('?').value(0).toStdString();
        requests[path] = request.toStdString();
        if (!answers_.contains(path))
            return;
        client.write(QByteArray::fromStdString(answers_[path]));
        client.disconnectFromHost();
    }

    std::map<std::string, std::string> answers_;
    QTcpServer server_;
};

} // namespace zoltary
