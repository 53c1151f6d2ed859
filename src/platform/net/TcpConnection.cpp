/*
 * Carries one TCP connection over a Qt socket and passes its signals on to an observer as opened,
 * received and ended. The socket is a child of the application, while the connection holds only a
 * guarded pointer to it, so either may go first. The observer is kept by reference and must
 * outlive the connection.
 */
#include "platform/net/TcpConnection.h"

#include "platform/io/QtBytes.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpSocket>

namespace zoltary {
namespace {

// A close by the peer is an ordinary end and a denied access is Forbidden; other errors, such as a
// refused connection, are Failed.
Connection::End endOf(QAbstractSocket::SocketError error) {
    if (error == QAbstractSocket::RemoteHostClosedError)
        return Connection::End::Closed;
    return error == QAbstractSocket::SocketAccessError ? Connection::End::Forbidden : Connection::End::Failed;
}

class TcpConnection : public Connection {
public:
    TcpConnection(const std::string& host, int port, Observer& observer)
        : socket_(new QTcpSocket(QCoreApplication::instance())) {
        QTcpSocket* socket = socket_;
        QObject::connect(socket, &QTcpSocket::connected, &receiver_, [socket, &observer] {
            // Small messages go out at once instead of being held back by TCP to be joined with
            // later ones.
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            observer.opened();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, &receiver_,
                         [socket, &observer] { observer.received(toBytes(socket->readAll())); });
        QObject::connect(socket, &QTcpSocket::errorOccurred, &receiver_, [socket, &observer] {
            observer.ended(endOf(socket->error()), socket->errorString().toStdString());
        });
        // A proxy that is set for the web would refuse the game's port.
        socket->setProxy(QNetworkProxy::NoProxy);
        socket->connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
    }

    ~TcpConnection() override {
        if (!socket_)
            return;
        // Signals are cut off first, since abort() can emit some and the observer must hear
        // nothing more.
        socket_->disconnect(&receiver_);
        socket_->abort();
        // The connection may be destroyed from inside one of the socket's own signals, so the
        // socket is deleted only once control is back in the event loop.
        socket_->deleteLater();
    }

    void send(const Bytes& bytes) override {
        // Bytes are dropped silently when the socket is gone or not connected.
        if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState)
            return;
        socket_->write(toQByteArray(bytes));
        socket_->flush();
    }

private:
    /// Goes with the application, which a connection may outlive.
    QPointer<QTcpSocket> socket_;
    QObject receiver_;
};

} // namespace

std::unique_ptr<Connection> openTcpConnection(const std::string& host, int port,
                                              Connection::Observer& observer) {
    return std::make_unique<TcpConnection>(host, port, observer);
}

} // namespace zoltary
