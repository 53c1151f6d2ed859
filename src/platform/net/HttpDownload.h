#pragma once

#include "platform/net/Network.h"

namespace zoltary {

void startHttpDownload(const std::string& url, std::function<void(Network::Download)> done);

} // namespace zoltary
