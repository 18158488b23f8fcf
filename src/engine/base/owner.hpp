#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Something that will call back later: a listener, a timer, a tween. Its source holds it and skips it once inactive.
struct Registration {
    bool active = true;
};

/// Lets one registration be cancelled early. Dropping a connection cancels nothing; that is its owner's job.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<Registration> registration) : registration_(std::move(registration)) {}

    bool active() const;
    void cancel() const;

private:
    std::weak_ptr<Registration> registration_;
};

/// Every callback in the engine has an owner and is cancelled when the owner goes, so none can outlive what it uses.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { cancelAll(); }

    /// Takes charge of a registration. A closed owner cancels it on the spot.
    Connection own(const std::shared_ptr<Registration>& registration);

    /// Cancels everything owned so far; the owner stays usable.
    void cancelAll();

protected:
    /// Cancels everything, now and from now on.
    void close();
    bool closed() const { return closed_; }

private:
    std::vector<Connection> owned_;
    bool closed_ = false;
};

} // namespace engine
