#pragma once

#include "core/collections/SimpleMap.h"

#include <algorithm>
#include <vector>

namespace zoltary {

/// A map that remembers the order of its keys and has a cursor. A key added twice stands twice in the order,
/// and both places give the later item.
template <class T>
class Iterable : private SimpleMap<T> {
public:
    using SimpleMap<T>::getItem;
    using SimpleMap<T>::length;

    void addItem(const std::string& key, T item) {
        SimpleMap<T>::addItem(key, std::move(item));
        keys_.push_back(key);
    }

    void removeItem(const std::string& key) {
        if (!getItem(key))
            return;
        const int place = positionOf(key);
        SimpleMap<T>::removeItem(key);
        keys_.erase(keys_.begin() + place);
        index = std::min(index, length());
    }

    const std::string* current() const { return index >= 0 && index < length() ? &keys_[index] : nullptr; }
    void setCurrent(const std::string& key) { index = positionOf(key); }
    T* currentItem() { return current() ? getItem(*current()) : nullptr; }

    T* nextItem() {
        ++index;
        return currentItem();
    }

    /// From the first place the cursor goes to one past the last.
    T* prevItem() {
        index = index > 0 ? index - 1 : length();
        return currentItem();
    }

    const std::vector<std::string>& keyList() const { return keys_; }

    int index = 0;

private:
    int positionOf(const std::string& key) const {
        return static_cast<int>(keys_.rend() - std::find(keys_.rbegin(), keys_.rend(), key)) - 1;
    }

    std::vector<std::string> keys_;
};

} // namespace zoltary
