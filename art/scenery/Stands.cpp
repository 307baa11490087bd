/*
 * Builds stepped stands and the fans who sit on them. The steps go into the caller's mesh, while
 * the fans become three meshes of their own, which the crowd object carries as children that bob
 * at different paces. Steps and fans are both laid out from the same seat size, so they fit only
 * if they get the same style and poses.
 */
#include "art/scenery/Stands.h"

#include <cmath>

#include "art/scenery/Layout.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"

namespace kb::art {
namespace {

constexpr Vec3 kSeat{1.5f, 0.9f, 1.7f};

struct BobSettings {
    float height = 0;
    float pace = 0;  // Radians a second.
};

// Overwrites the local position on each frame, so an offset set elsewhere is lost. The absolute
// sine makes hops that start and end at 0: a pace of 4.5 gives one about every 0.7 seconds.
class Bob : public ComponentWith<BobSettings> {
    void OnFrame() override {
        transform().SetLocalPosition(kUp * (height * std::abs(std::sin(time::SinceSceneLoad() * pace))));
    }
};

void AddFan(const MeshBuilder& at, Generator& random, std::optional<Color> shirt) {
    constexpr Color kFurs[] = {kCream, Hex(0xFFC98A), Hex(0xD9925A), kWhite, Hex(0xFFB3B8)};
    const Paint fur(random.Pick(kFurs), 0.5f);
    // The random colour is drawn even when a shirt is given, so choosing shirts changes no other
    // random choice in the crowd.
    at.Lathe({{0.5f, 0}, {0.52f, 0.45f}, {0.25f, 0.9f}}, Paint(shirt.value_or(random.Pick(kFairColors)), 0.5f));
    const MeshBuilder head = at.At({{0, 1.2f, 0}, {20, random.Float(-20, 20), 0}});
    head.Sphere(0.5f, fur);
    for (float side : {-1.0f, 1.0f}) {
        head.Lathe({{0.2f, 0}, {0, 0.4f}}, fur, {{side * 0.25f, 0.34f, 0}, {0, 0, side * -25}});
        // The eyes lie 0.514 from the centre of a head with a radius of 0.5, just clear of its
        // surface.
        head.Disc(0.085f, Matte(kInk), {{side * 0.18f, 0.04f, -0.48f}, {-90, side * -20, 0}});
    }
}

}  // namespace

void AddStands(const MeshBuilder& mesh, const StandsStyle& style, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose);
    const float width = style.seats * kSeat.x + 0.6f;
    for (int row = 0; row < style.rows; ++row) {
        const float height = (row + 1) * kSeat.y;
        // Each step is a solid block from the ground up, not a slab on the one before: with three
        // rows the last is 2.7 high.
        at.Box({width, height, kSeat.z}, 0.15f, Matte(Lighter(style.color, row % 2 * 0.15f)),
               {{0, height / 2, (row + 0.5f) * kSeat.z}});
    }
    const float back = style.rows * kSeat.y + 1.2f;
    at.Box({width + 0.3f, back, 0.4f}, 0.15f, Matte(Darker(style.color, 0.2f)), {{0, back / 2, style.rows * kSeat.z}});
    at.Box({width + 0.3f, 1.3f, 0.3f}, 0.12f, Matte(kCream), {{0, 0.65f, 0}});
}

std::array<MeshPtr, 3> BuildFans(const StandsStyle& style, const std::vector<Pose>& stands, float pixelsPerUnit) {
    const std::array groups{MeshBuilder(pixelsPerUnit), MeshBuilder(pixelsPerUnit), MeshBuilder(pixelsPerUnit)};
    // The seed is the number of stands, so the same style and stands give the same fans each time.
    Generator random(stands.size());
    for (const Pose& stand : stands) {
        for (int i = 0; i < style.rows * style.seats; ++i) {
            if (random.Chance(0.12f)) continue;
            const int row = i / style.seats;
            // Puts the feet on top of the step, in the middle of its depth. With 10 seats, fan 12
            // has column 2 and row 1, which gives {-3.75, 1.8, 2.55}.
            const Vec3 seat = kSeat * Vec3{i % style.seats - (style.seats - 1) / 2.0f, row + 1, row + 0.5f};
            AddFan(random.Pick(groups).At(stand).At({seat}).WithoutShadow(), random, style.shirts);
        }
    }
    return {groups[0].Build(), groups[1].Build(), groups[2].Build()};
}

Object& AddCrowd(Scene& scene, const StandsStyle& style, const std::vector<Pose>& stands, float pixelsPerUnit) {
    const auto groups = BuildFans(style, stands, pixelsPerUnit);
    Object& crowd = scene.Add("Crowd");
    crowd.Add<MeshGroup>();
    // The stands' scale is baked into the meshes but not into the bobbing, so the hop is scaled
    // here, for the whole crowd by the first stand. Without stands there is no first one to read.
    const float height = stands.empty() ? 0 : 0.35f * stands.front().scale.y;
    for (size_t i = 0; i < groups.size(); ++i) {
        AddModel(crowd, "Fans", groups[i]).Add<Bob>({.height = height, .pace = 4.5f + 1.1f * i});
    }
    return crowd;
}

}  // namespace kb::art
