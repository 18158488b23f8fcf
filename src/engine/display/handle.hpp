#pragma once

#include <memory>

namespace engine {

/// A reference to a display object that may be kept across frames: it turns null when the object is removed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : Handle(&object) {} // NOLINT(google-explicit-constructor)
    Handle(T* object) : object_(object) {  // NOLINT(google-explicit-constructor)
        if (object != nullptr) alive_ = object->lifeToken();
    }

    T* get() const { return alive_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Removes the object, if it is still there.
    void remove() const {
        if (T* object = get()) object->remove();
    }

    bool operator==(const Handle& other) const { return get() == other.get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> alive_;
};

} // namespace engine
