/*
 * Fetches configuration files one at a time and merges their elements into one document. Each
 * fetch that succeeds merges its file and starts the next; imports join the back of the queue, and
 * an empty queue ends the load with the event.
 */
#include "core/ioc/configuration/IoCConfigLoader.h"

#include "platform/events/Errors.h"
#include "platform/io/Fetch.h"

#include <algorithm>
#include <filesystem>

namespace zoltary {
namespace {

// Without a slash rfind() gives npos, and npos + 1 is 0, so nothing is kept: "a/b.xml" importing
// "c.xml" gives "a/c.xml", and "b.xml" gives "c.xml".
std::string resolve(const std::string& importer, const std::string& resource) {
    return importer.substr(0, importer.rfind('/') + 1) + resource;
}

// Compares the spelling only, without asking the disk: "a/../b.xml" equals "b.xml".
bool isSameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
    return one.lexically_normal() == other.lexically_normal();
}

Xml parseFile(const std::string& path, const std::string& text) {
    try {
        return Xml::parse(text);
    } catch (const Error& error) {
        throw Error("ioc config loading error: " + path + ": " + error.what());
    }
}

} // namespace

void IoCConfigLoader::load(const std::string& path) {
    config = {.name = "beans"};
    queue_ = {{path}};
    loadNext();
}

void IoCConfigLoader::loadNext() {
    if (queue_.empty())
        return dispatchEvent(Event::COMPLETE);
    const ImportChain chain = std::move(queue_.front());
    queue_.pop_front();
    fetchFile(
        chain.back(), this,
        [this, chain](const Bytes& bytes) {
            merge(chain, toText(bytes));
            loadNext();
        },
        [path = chain.back()](const std::string& reason) {
            throw Error("ioc config loading error: " + path + ": " + reason);
        });
}

void IoCConfigLoader::merge(const ImportChain& chain, const std::string& text) {
    for (Xml& element : parseFile(chain.back(), text).children) {
        if (element.name != IMPORT) {
            config.children.push_back(std::move(element));
            continue;
        }
        const std::string path = resolve(chain.back(), element.attribute("resource"));
        // Only the files that led here count, so a file reached by two separate branches is no
        // cycle and is merged twice.
        if (std::ranges::any_of(chain, [&](const std::string& earlier) { return isSameFile(earlier, path); }))
            throw Error("Import cycle: " + chain.back() + " imports " + path + " again");
        // Copies the chain and extends the copy, so sibling imports do not see each other.
        queue_.emplace_back(chain).push_back(path);
    }
}

} // namespace zoltary
