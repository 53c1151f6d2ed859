#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zoltary {

template <class T>
class SimpleMap {
public:
    T* getItem(std::string_view key) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }

    const T* getItem(std::string_view key) const {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }

    void addItem(std::string key, T item) {
        map.insert_or_assign(std::move(key), std::move(item));
        ++length_;
    }

    void removeItem(const std::string& key) { length_ -= static_cast<int>(map.erase(key)); }

    /// Additions less removals: a key added twice counts twice, as it stands twice in an Iterable.
    int length() const { return length_; }

    std::map<std::string, T, std::less<>> map;

private:
    int length_ = 0;
};

} // namespace zoltary
