/*
 * Remembers ignored collider pairs as a set of keys, and ignored layers as one mask for each of 32
 * layers. Both are symmetric, so the order of the arguments does not matter.
 */
#pragma once

#include <array>
#include <set>

#include "engine/physics/Physics.h"

namespace kb::physics {

// The pairs of colliders and of layers that the game has told to ignore each other.
class Filter {
public:
    void IgnorePair(const Collider& a, const Collider& b, bool ignore) {
        if (ignore) {
            pairs_.insert(KeyOf(a, b));
        } else {
            pairs_.erase(KeyOf(a, b));
        }
    }

    void IgnoreLayers(int a, int b, bool ignore) {
        // Ignores reads only the first collider's mask, so both are written: for layers 3 and 5,
        // bit 5 in mask 3 and bit 3 in mask 5.
        layers_.at(a) = ignore ? layers_[a] | MaskOf(b) : layers_[a] & ~MaskOf(b);
        layers_.at(b) = ignore ? layers_[b] | MaskOf(a) : layers_[b] & ~MaskOf(a);
    }

    bool Ignores(const Collider& a, const Collider& b) const {
        return (layers_.at(a.object().layer) & MaskOf(b.object().layer)) || pairs_.count(KeyOf(a, b));
    }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    static Key KeyOf(const Collider& a, const Collider& b) {
        const auto number = [](LifeId life) { return std::uint64_t{life.slot} << 32 | life.generation; };
        const std::uint64_t first = number(a.Life()), second = number(b.Life());
        // Smaller number first, so either order gives the same key.
        return first < second ? Key{first, second} : Key{second, first};
    }

    std::set<Key> pairs_;
    std::array<LayerMask, 32> layers_{};
};

}  // namespace kb::physics
