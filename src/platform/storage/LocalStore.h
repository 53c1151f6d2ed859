#pragma once

#include "platform/data/Json.h"
#include "platform/events/Object.h"

namespace zoltary {

/// Values that outlast the process, in one JSON file of the data folder. A file that cannot be understood is
/// set aside under another name, and the store starts empty.
class LocalStore : public Object {
public:
    explicit LocalStore(const std::string& name);

    /// Null when there is no such value.
    const Json& get(std::string_view key) const { return values_[key]; }
    /// Written with the next flush(), or else when the application exits.
    void set(std::string_view key, Json value);

    /// Writes all or nothing, and tells which.
    bool flush();

    const std::string& path() const { return path_; }

private:
    bool load();
    bool setAside() const;
    void flushPending();

    std::string path_;
    Json values_ = Json::Members();
    bool pending_ = false;
    /// False while a damaged file is still in the way.
    bool writable_ = true;
};

} // namespace zoltary
