#pragma once

#include "platform/net/Network.h"

namespace zoltary {

void startHttpDownload(const std::string& url, std::function<void(Network::Download)> done);
/// Ends the downloads still running, while the application can still deliver what they post as they go.
void endHttpDownloads();

} // namespace zoltary
