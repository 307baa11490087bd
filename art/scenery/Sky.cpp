/*
 * Adds clouds, stars, nebulae, planets and moons to a mesh as plain shapes, after moving the
 * caller's builder to the pose. The cloud, star field and nebula draw from the caller's generator,
 * so the order of calls changes how they look; the planets and the moon use no random numbers. The
 * ringed planet is a plain planet plus flat rings, and both take the same tilt so that the rings
 * lie in the plane of the equator.
 */
#include "art/scenery/Sky.h"

#include <cmath>

#include "art/scenery/Layout.h"

namespace kb::art {
namespace {

constexpr float kPlanetRadius = 2;
constexpr Vec3 kPlanetTilt{22, 0, 20};

}  // namespace

void AddCloud(const MeshBuilder& mesh, Generator& random, const Pose& pose, Color color) {
    const MeshBuilder at = mesh.At(pose).WithoutShadow().WithDetail(mesh.Detail() * 0.6f);
    for (float x : {0.0f, -1.6f, 1.7f, -3.0f, 3.0f}) {
        const float radius = (1.9f - 0.3f * std::abs(x)) * random.Float(0.85f, 1.1f);
        // The centre follows the radius, so the undersides nearly line up: a radius of 1.9 ends at
        // -1.48, and a radius of 1 at -1.25.
        const Vec3 centre{x, radius * 0.6f - 1, random.Float(-0.6f, 0.6f)};
        at.Ellipsoid(Vec3{1, 0.85f, 1} * radius, Glowing(color, 0.35f), {centre});
    }
}

void AddStarField(const MeshBuilder& mesh, Generator& random, Vec2 size, int count, const Pose& pose) {
    constexpr Color kTints[] = {kWhite, Hex(0xFFF0B0), Hex(0xB8DCFF)};
    const MeshBuilder at = mesh.At(pose);
    const Outline twinkle = Star(0.5f, 0.14f, 4), speck = Circle(0.12f, 5);
    for (int i = 0; i < count; ++i) {
        const Vec2 point = size * Vec2{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)};
        const float scale = random.Float(0.5f, 1);
        // Every sixth star from the first is a twinkle: a count of 20 gives four, at 0, 6, 12 and
        // 18.
        at.Patch(i % 6 ? speck : twinkle, Glowing(random.Pick(kTints)), Spot(OnGround(point), scale));
    }
}

void AddNebula(const MeshBuilder& mesh, Generator& random, Color color, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose).WithDetail(2);
    for (float x : {0.0f, -7.0f, 7.0f}) {
        const Color tint = x == 0 ? color : Lighter(color, 0.2f);
        const Vec3 centre{x, 0, random.Float(-0.5f, 0.5f) * x};
        // The side halos have a radius of 8 and sit 7 out, so along x they end at 15, just like
        // the middle one.
        at.Halo(15 - std::abs(x), Glowing(tint.WithAlpha(0.5f)), Glowing(tint.WithAlpha(0)),
                {centre, kZero, {1, 1, 0.7f}});
    }
}

void AddPlanet(const MeshBuilder& mesh, Color color, const Pose& pose) {
    constexpr float kLatitudes[] = {-90, -50, -28, -12, 12, 32, 48, 90};
    const MeshBuilder at = mesh.At(pose).At({.euler = kPlanetTilt}).WithoutShadow();
    for (size_t band = 0; band + 1 < std::size(kLatitudes); ++band) {
        const float from = kLatitudes[band], to = kLatitudes[band + 1];
        // Rounding up keeps each step to 12 degrees or less: the 40 degrees from -90 to -50 become
        // 4 steps of 10.
        const int steps = static_cast<int>(std::ceil((to - from) / 12));
        std::vector<Vec2> profile;
        for (int i = 0; i <= steps; ++i) {
            const float angle = Radians(from + (to - from) * i / steps);
            profile.push_back(Vec2{std::cos(angle), std::sin(angle)} * kPlanetRadius);
        }
        // A narrow band needs as many segments as the equator, or cracks open between them.
        const float widest = std::cos(Radians(Clamp(0, from, to)));
        // `widest` is taken at the band's latitude nearest the equator. From 48 to 90 that is cos
        // 48, or 0.67, so the detail rises by half; no band lies wholly at a pole, so this never
        // divides by zero.
        at.WithDetail(mesh.Detail() / widest)
            .Lathe(profile, Paint(band % 2 ? Mix(color, kCream, 0.35f) : color, 0.7f, 0.15f));
    }
}

void AddRingedPlanet(const MeshBuilder& mesh, Color color, const Pose& pose) {
    AddPlanet(mesh, color, pose);
    // The second pass mirrors y, so that the rings also have faces that look down.
    for (float flip : {1.0f, -1.0f}) {
        const MeshBuilder side = mesh.At(pose).At({kZero, kPlanetTilt, {1, flip, 1}});
        side.Ring(2.6f, 3.3f, Glowing(Mix(color, kCream, 0.7f), 0.6f));
        side.Ring(3.45f, 4, Glowing(Mix(color, kCream, 0.35f), 0.6f));
    }
}

void AddMoon(const MeshBuilder& mesh, const Pose& pose, Paint paint) {
    constexpr int kCraters = 9;
    const MeshBuilder at = mesh.At(pose).WithoutShadow();
    at.Sphere(kPlanetRadius, paint);
    paint.color = Darker(paint.color, 0.18f);
    for (int i = 0; i < kCraters; ++i) {
        // At the height `rim` the ball is exactly `radius` wide from its axis, so the crater's
        // edge lies on the surface: 0.3 gives 1.977.
        const float radius = 0.3f + 0.11f * (i % 3), rim = std::sqrt(kPlanetRadius * kPlanetRadius - radius * radius);
        // Equal steps in height spread the craters evenly over the ball's area: the first is 27
        // degrees from the pole, the fifth 90 and the last 153.
        const float fromPole = Degrees(std::acos(1 - (2 * i + 1.0f) / kCraters));
        at.At({.euler = {fromPole, i * 137.5f, 0}}).Lathe({{radius, rim}, {0, kPlanetRadius + 0.04f}}, paint);
    }
}

}  // namespace kb::art
