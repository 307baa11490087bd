#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace kb {

// Names one life of one piece of storage. The default names nothing.
struct LifeId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    bool operator==(const LifeId&) const = default;
};

// Anything that a Ref can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    LifeId Life() const { return life_; }
    // How many are alive now: objects, components, subscriptions and the rest.
    static std::size_t LiveCount();

protected:
    ~Tracked();

private:
    LifeId life_;
};

[[noreturn]] void ThrowDeadRef(const char* where, bool wasSet);

// A weak handle. It tests false once its target is gone and never reaches a newer one in the same storage.
// Following an empty or dead handle throws, which ends the current callback or routine with a reported error.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->Life() : LifeId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // Null when the target is gone.
    T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
    explicit operator bool() const { return life_.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life_.IsAlive()) ThrowDeadRef(__PRETTY_FUNCTION__, target_ != nullptr);
        return *target_;
    }

    // Handles that reach nothing are all equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target_ = nullptr;
    LifeId life_;
};

}  // namespace kb
