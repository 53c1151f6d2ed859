/*
 * Reads a shipped file or downloads an address, and hands the bytes or a reason to one of two
 * callbacks. Both ways end in callLater() with a handler tied to the owner, so the callbacks run
 * from the clock.
 */
#include "platform/io/Fetch.h"

#include "platform/device/Application.h"
#include "platform/io/Files.h"
#include "platform/net/Network.h"
#include "platform/time/Clock.h"

namespace zoltary {

void fetchFile(std::string_view relativePath, const Object* owner, OnFetched onBytes, OnFetchFailed onError) {
    const auto read = [path = Application::instance().applicationFile(relativePath), onBytes, onError] {
        if (const auto bytes = readWholeFile(path))
            onBytes(*bytes);
        else
            onError("Cannot read " + path);
    };
    callLater(0, {owner, read});
}

void fetchUrl(std::string_view url, const Object* owner, OnFetched onBytes, OnFetchFailed onError) {
    const auto result = std::make_shared<Network::Download>();
    const Handler deliver(owner, [result, onBytes, onError] {
        if (result->failure.empty())
            onBytes(result->body);
        else
            onError(result->failure);
    });
    // The download may end before this call returns, so its answer is parked in the shared result
    // and delivered through the clock even then.
    Network::instance().download(std::string(url), [result, deliver](Network::Download download) {
        *result = std::move(download);
        callLater(0, deliver);
    });
}

} // namespace zoltary
