/*
 * Opens a TCP connection that reports to the observer, which must outlive it.
 */
#pragma once

#include "platform/net/Network.h"

namespace zoltary {

std::unique_ptr<Connection> openTcpConnection(const std::string& host, int port,
                                              Connection::Observer& observer);

} // namespace zoltary
