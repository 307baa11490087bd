/*
 * Derives every draw from Next, which steps a 64-bit state and scrambles it into 32 bits. The two
 * shared generators keep separate states, so draws from one leave the other's sequence alone.
 */
#include "engine/base/Random.h"

namespace kb {

// SplitMix64: neighbouring seeds give unrelated numbers from the first draw on.
std::uint32_t Generator::Next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

int Generator::Int(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Scales 32 random bits to the span without division: for a span of 6, a draw of 0x80000000
    // gives 3. The result stays below the span.
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * span >> 32));
}

float Generator::Float(float low, float high) {
    // Keeps 24 bits, which a float holds exactly; the divisor is the largest such value, so `high`
    // can come up.
    return low + (high - low) * (static_cast<float>(Next() >> 8) / 16777215.0f);
}

Vec3 Generator::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (Dot(point, point) <= 1) return point;
    }
}

Vec3 Generator::OnUnitSphere() {
    for (;;) {
        const Vec3 direction = Normalized(InsideUnitSphere());
        if (direction != kZero) return direction;
    }
}

namespace random {

Generator& Game() {
    static Generator generator;
    return generator;
}

Generator& Decoration() {
    static Generator generator;
    return generator;
}

void Seed(std::uint64_t seed) {
    Game() = Generator(seed);
    Decoration() = Generator(~seed);
}

}  // namespace random
}  // namespace kb
