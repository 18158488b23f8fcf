#pragma once

#include <algorithm>
#include <map>
#include <memory>

namespace engine {

/// Shares things among their users and forgets each one when its last user lets go.
template <class Key, class Value>
class WeakCache {
public:
    std::shared_ptr<Value> find(const Key& key) const {
        const auto entry = entries_.find(key);
        return entry == entries_.end() ? nullptr : entry->second.lock();
    }

    void keep(const Key& key, const std::shared_ptr<Value>& value) {
        if (entries_.size() >= sweepAt_) {
            std::erase_if(entries_, [](const auto& entry) { return entry.second.expired(); });
            sweepAt_ = std::max(sweepAt_, 2 * entries_.size());
        }
        entries_[key] = value;
    }

    /// The shared value, made by `make` when there is none. A failure (null) is not remembered.
    template <class Make>
    std::shared_ptr<Value> get(const Key& key, const Make& make) {
        std::shared_ptr<Value> value = find(key);
        if (value) return value;
        value = make();
        if (value) keep(key, value);
        return value;
    }

private:
    std::map<Key, std::weak_ptr<Value>> entries_;
    std::size_t sweepAt_ = 64;
};

} // namespace engine
