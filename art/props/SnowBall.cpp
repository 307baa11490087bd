/*
 * Builds a snowball mesh from a sphere and flattened lumps spread over it, repeatable for a given
 * seed.
 */
#include "art/props/SnowBall.h"

#include <cmath>

#include "art/mesh/MeshBuilder.h"
#include "engine/base/Random.h"

namespace kb::art {

MeshPtr SnowBallMesh(Detail detail, const SnowBallLook& look) {
    const MeshBuilder ball(detail == Detail::CloseUp ? 240 : look.gameDetail);
    constexpr Paint kPacked{Hex(0xFAFDFF), 0.3f};
    const Paint shade = Matte(look.shade);
    ball.Sphere(0.5f, kPacked);
    // The lumps are small, and need few faces.
    const MeshBuilder lumps = ball.Finer(0.5f);
    Generator random(look.seed);
    for (int j = 0; j < look.lumps; ++j) {
        // Even steps in height, with turns of 2.4 radians, near the golden angle, spread the lumps
        // evenly. Of 34, the first has y 0.97; the half step keeps y off the poles.
        const float y = 1 - 2 * (j + 0.5f) / look.lumps;
        const float r = std::sqrt(1 - y * y);
        const float a = j * 2.4f + random.Float(0, 0.5f);
        const float k = random.Float(look.smallestLump, 0.24f) * 0.5f;
        const Vec3 normal{r * std::cos(a), y, r * std::sin(a)};
        // Near the poles the normal is almost parallel to up, which would leave the rotation
        // undefined, so forward takes its place.
        const Pose lump{normal * 0.49f, ToEuler(LookRotation(normal, std::abs(y) > 0.9f ? kForward : kUp))};
        lumps.Ellipsoid({k, k, k * look.flatness}, j % 3 ? kPacked : shade, lump);
    }
    return ball.Build();
}

}  // namespace kb::art
