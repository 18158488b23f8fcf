#include "engine/base/owner.hpp"

namespace engine {

bool Connection::active() const {
    const auto registration = registration_.lock();
    return registration && registration->active;
}

void Connection::cancel() const {
    if (const auto registration = registration_.lock()) registration->active = false;
}

Connection Owner::own(const std::shared_ptr<Registration>& registration) {
    if (closed_) {
        registration->active = false;
        return {};
    }
    // Finished work is forgotten only when the list is full, and leaves it at least half empty: a constant cost a call.
    if (owned_.size() == owned_.capacity()) {
        std::erase_if(owned_, [](const Connection& c) { return !c.active(); });
        owned_.reserve(2 * owned_.size());
    }
    return owned_.emplace_back(registration);
}

void Owner::cancelAll() {
    for (const Connection& connection : owned_) connection.cancel();
    owned_.clear();
}

void Owner::close() {
    closed_ = true;
    cancelAll();
}

} // namespace engine
