// Something that happens, with the handlers that want to hear of it. Each handler has an owner and ends with it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class Event {
public:
    void Subscribe(Owner owner, std::function<void(Args...)> handler) {
        std::erase_if(subscriptions, [](const Subscription& each) { return !each.owner; });
        subscriptions.push_back({owner, std::move(handler)});
    }
    // Removes all of this owner's handlers.
    void Unsubscribe(Owner owner) {
        std::erase_if(subscriptions, [&](const Subscription& each) { return each.owner == owner; });
    }
    void Clear() { subscriptions.clear(); }

    // Calls the handlers in the order they subscribed. What they change in the list counts from the next raising.
    void Raise(Args... args) const {
        const auto snapshot = subscriptions;
        for (const Subscription& each : snapshot) {
            if (each.owner) Guard([&] { each.handler(args...); });
        }
    }

private:
    struct Subscription {
        Owner owner;
        std::function<void(Args...)> handler;
    };
    std::vector<Subscription> subscriptions;
};

}  // namespace engine
