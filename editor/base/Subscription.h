#pragma once

#include <memory>
#include <utility>

namespace varlo {

// The side of a listener list that a subscription needs: taking its listener out.
class ListenerRegistry {
public:
    virtual ~ListenerRegistry() = default;
    virtual void remove(int id) = 0;
};

// A listener's place in a Notifier. The listener is told while the handle lives and is taken
// out when the handle is destroyed or reset; either the handle or the notifier may go first
// (the handle only holds a weak reference to the list).
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<ListenerRegistry> registry, int id)
        : registry_(std::move(registry)), id_(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : registry_(std::move(other.registry_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            registry_ = std::move(other.registry_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ~Subscription() { reset(); }

    void reset() {
        if (const auto registry = registry_.lock())
            registry->remove(id_);
        registry_.reset();
        id_ = 0;
    }
    // The listener is still in a living list.
    bool active() const { return !registry_.expired(); }

private:
    std::weak_ptr<ListenerRegistry> registry_;
    int id_ = 0;
};

} // namespace varlo
