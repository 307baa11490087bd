#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/base/Failure.h"
#include "engine/base/Ref.h"

namespace kb {

// Keeps a handler subscribed for as long as it is kept.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Tracked> life) : life_(std::move(life)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void End() { life_.reset(); }

private:
    std::shared_ptr<Tracked> life_;
};

// Calls its subscribers at once, in the order in which they subscribed. One that leaves during a raise is not
// called any more; one that comes during a raise hears the next.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) {
        struct Token : Tracked {};
        auto life = std::make_shared<Token>();
        Add(life->Life(), std::move(handler));
        return Subscription(std::move(life));
    }

    // Subscribes for the rest of the owner's life, enabled or not: this is how a scene wires its buttons.
    // The handler is a function of the event's arguments, or a member function of the owner.
    template <class Owner, class Callable>
    void Bind(Owner& owner, Callable callable) {
        Add(owner.Life(), HandlerOf(owner, std::move(callable)));
    }

    void Raise(Args... args) {
        const auto subscribers = subscribers_;
        for (const auto& subscriber : subscribers) {
            if (subscriber->life.IsAlive()) Guarded([&] { subscriber->handler(args...); });
        }
    }

    template <class Owner, class Callable>
    static Handler HandlerOf([[maybe_unused]] Owner& owner, Callable callable) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return [&owner, callable](Args... args) { (owner.*callable)(args...); };
        } else {
            return callable;
        }
    }

private:
    struct Subscriber {
        LifeId life;
        Handler handler;
    };

    void Add(LifeId life, Handler handler) {
        std::erase_if(subscribers_, [](const auto& subscriber) { return !subscriber->life.IsAlive(); });
        subscribers_.push_back(std::make_shared<Subscriber>(Subscriber{life, std::move(handler)}));
    }

    std::vector<std::shared_ptr<Subscriber>> subscribers_;
};

}  // namespace kb
