#pragma once

#include "engine/base/owner.hpp"

#include <functional>
#include <type_traits>

namespace engine {

/// A list of listeners, called in the order they were connected. Listeners may be added and removed while it is
/// being emitted: a new one first hears the next emission, a removed one hears nothing more.
template <class Result, class... Args>
class BasicSignal {
public:
    using Listener = std::function<Result(Args...)>;

    BasicSignal() = default;
    BasicSignal(const BasicSignal&) = delete;
    BasicSignal& operator=(const BasicSignal&) = delete;
    ~BasicSignal() { clear(); }

    Connection connect(Owner& owner, Listener listener) {
        dropInactive();
        return owner.own(slots_.emplace_back(std::make_shared<Slot>(Slot{{}, std::move(listener)})));
    }

    /// Calls every listener. Where they answer with a flag, tells whether any of them answered true.
    Result emit(Args... args) {
        dropInactive();
        [[maybe_unused]] bool any = false;
        const auto listening = slots_;
        for (const auto& slot : listening) {
            if (!slot->active) continue;
            if constexpr (std::is_void_v<Result>) {
                slot->listener(args...);
            } else {
                any = slot->listener(args...) || any;
            }
        }
        if constexpr (!std::is_void_v<Result>) return any;
    }

    void clear() {
        for (const auto& slot : slots_) slot->active = false;
        slots_.clear();
    }

    bool empty() const {
        for (const auto& slot : slots_) {
            if (slot->active) return false;
        }
        return true;
    }

private:
    struct Slot : Registration {
        Listener listener;
    };

    void dropInactive() {
        std::erase_if(slots_, [](const auto& slot) { return !slot->active; });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

template <class... Args>
using Signal = BasicSignal<void, Args...>;

/// A signal whose listeners answer whether they consumed the event.
template <class Event>
using InputSignal = BasicSignal<bool, const Event&>;

} // namespace engine
