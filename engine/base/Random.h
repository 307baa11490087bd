#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/Math.h"

namespace kb {

// A seeded generator that gives the same numbers with every compiler and standard library.
// Draw in separate statements or inside braces: the order of a call's arguments is up to the compiler.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 1) : state_(seed) {}

    // From `low` up to but excluding `high`; an empty range gives `low`.
    int Int(int low, int high);
    // From `low` to `high`, both included.
    float Float(float low, float high);
    bool Chance(float probability) { return Float(0, 1) < probability; }
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    template <class List>
    decltype(auto) Pick(List& list) {
        return *(std::begin(list) + Int(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i + 1)]);
    }

private:
    std::uint32_t Next();

    std::uint64_t state_;
};

namespace random {

void Seed(std::uint64_t seed);

// Everything that can change a match draws from this one.
Generator& Game();
// Particles and other decoration draw from this one, so that they never change a match.
Generator& Decoration();

inline int Int(int low, int high) {
    return Game().Int(low, high);
}
inline float Float(float low, float high) {
    return Game().Float(low, high);
}

template <class List>
decltype(auto) Pick(List& list) {
    return Game().Pick(list);
}

}  // namespace random
}  // namespace kb
