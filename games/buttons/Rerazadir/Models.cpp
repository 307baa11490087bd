/*
 * Builds what the game shows out of meshes, particle systems and animation clips: helicopters,
 * shots, items, the background and the fireworks. The helicopter and shot builders hang their
 * pieces below the object they are given and return references to the ones that the rules later
 * move, play or switch. Fall smoke, shot sparks and fireworks are built switched off with
 * playOnWake set, so activating their object is what starts them. The background is gathered in
 * one builder and added to the scene as a single piece of scenery.
 */
#include "games/buttons/Rerazadir/Models.h"

#include <fmt/core.h>

#include "art/Palette.h"
#include "art/cast/Acts.h"
#include "art/effects/Bursts.h"
#include "art/effects/Festive.h"
#include "art/effects/ParticleMeshes.h"
#include "art/effects/Streams.h"
#include "art/effects/Tracks.h"
#include "art/props/MovingParts.h"
#include "art/props/Vehicles.h"
#include "art/scenery/Colors.h"
#include "art/scenery/Sky.h"
#include "art/scenery/Terrain.h"
#include "games/buttons/Rerazadir/Sky.h"

namespace kb::Rerazadir {

using namespace art;

namespace {

constexpr Color kStorm = Hex(0x5B5F8E);
constexpr Color kStormDark = Hex(0x3E4270);
// Also tints the sparks of hits and shots and the glitter of the weapon brick, so a change here
// reaches further than the lightning.
constexpr Color kBolt = Hex(0xFFE45C);
constexpr Color kSea = Hex(0x2F8FD6);
constexpr Color kSeaDeep = Hex(0x1F5EA8);
constexpr Color kSpike = Hex(0x3B3F5E);
constexpr Color kSpikeTip = Hex(0xE8ECF7);

// A loop and a bob, about the model's own middle.
ControllerPtr WinController() {
    // Both tracks fill the same 1.6 seconds: one full turn about z, while the model rises half a
    // unit twice, at 0.4 and at 1.2. The first and last keys show the same pose (0 and 360
    // degrees), so the loop closes without a jump.
    auto dance = std::make_shared<AnimationClip>(AnimationClip{
        .length = 1.6f,
        .loop = true,
        .tracks = {{.part = "Model",
                    .channel = Channel::Rotation,
                    .keys = {{0, kZero}, {0.8f, {0, 0, 180}}, {1.6f, {0, 0, 360}}}},
                   {.part = "Model",
                    .channel = Channel::Position,
                    .keys = {{0, kZero}, {0.4f, {0, 0.5f, 0}}, {0.8f, kZero}, {1.2f, {0, 0.5f, 0}}, {1.6f, kZero}}}}});
    auto rest = std::make_shared<AnimationClip>(
        AnimationClip{.length = 1, .loop = true, .tracks = {{.part = "Model", .keys = {{0, kZero}, {1, kZero}}}}});
    // The third entry of "Win" is the name of the bool that PlayerController::PlayWinAnim sets;
    // the two spellings must match.
    return MakeController({{"Rest", rest}, {"Win", dance, "win"}});
}

}  // namespace

HeliParts AddHeliModel(Object& slot, int seat, Detail detail) {
    HeliParts parts;
    // Added before the slot's other parts: PlayerPhysicsController takes child 0 as the visible
    // body when the scene sets none.
    Object& body = slot.AddChild("HeliBody");
    parts.meshBody = body;
    // The art faces +z and stands on its origin; here it faces -x around its cabin.
    Object& model = body.AddChild("Model", {{0, 0, 0}, {0, -90, 0}});
    // The drop of 0.95 is multiplied by kHeliScale because it has to grow with the art; otherwise
    // a new scale would move the cabin's middle off the slot's origin.
    Object& heli =
        AddHelicopter(model, seat, {.pose = {{0, -0.95f * kHeliScale, 0}, kZero, Vec3(kHeliScale)}, .detail = detail});
    parts.win = body.Add<Animator>(WinController());
    parts.win->SetEnabled(false);

    // A child of the art and not of the slot, so the offset is in the art's own axes and scale:
    // the art faces +z, which makes -1.7 the rear.
    Object& tail = heli.AddChild("Tail", {{0, 1.05f, -1.7f}});
    parts.tailSmoke = AddExhaust(tail, {.scale = 0.45f, .color = Hex(0xE3E6F2)});

    // Hung on the slot and not on HeliBody, so hiding the body for a blink or an explosion leaves
    // the halo alone. The positive z puts it behind the helicopter, on the side of the far clouds.
    Object& halo = slot.AddChild("Halo", {{0, 0, 0.9f}});
    const MeshBuilder glow(30);
    glow.WithoutShadow().Halo(2.7f, Glowing(kSeats[seat].color.WithAlpha(0.55f), 0.7f),
                              Glowing(kSeats[seat].color.WithAlpha(0), 0.7f), {{0, 0, 0}, {-90, 0, 0}});
    AddModel(halo, "Glow", glow.Build());
    parts.halo = halo;

    // Both blast objects stay active, unlike the fall smoke below: their systems are meant to be
    // started and stopped by Play and Stop calls, not by switching the object.
    Object& blast = slot.AddChild("ExplosionGo");
    AddExplosion(blast, {.scale = 0.55f});
    AddShockRing(blast, {.scale = 0.4f, .color = kWhite});
    parts.explosion = blast;
    Object& small = slot.AddChild("ExplosionGoSmall");
    AddSparks(small, {.scale = 0.45f, .color = kBolt});
    AddHitStar(small, {.scale = 0.35f});
    parts.smallExplosion = small;

    Object& smoke = slot.AddChild("FallSmoke");
    AddSmoke(smoke, {.scale = 0.5f, .color = Hex(0x4A4860), .playOnWake = true});
    smoke.SetActive(false);
    parts.fallSmoke = smoke;

    parts.muzzle = slot.AddChild("Muzzle", {{-2.1f, -0.3f, 0}});
    Object& ring = slot.AddChild("OctoPoints");
    for (int i = 0; i < 8; ++i) {
        const float angle = 45.0f * i;
        // Point i sits at 45 * i degrees on a circle of radius 2.3. The extra 90 degrees of turn
        // swing its -y outwards: at angle 0 the point is at (2.3, 0) and its -y, turned by 90,
        // points along +x.
        const Vec3 at{2.3f * std::cos(glm::radians(angle)), 2.3f * std::sin(glm::radians(angle)), 0};
        ring.AddChild(fmt::format("Point{}", i + 1), {at, {0, 0, angle + 90}});
    }
    parts.octoPoints = ring;
    return parts;
}

// Puffs and glow are emitted by distance and embers by time. At 2.5 puffs a unit, a shot that
// travels 4 units leaves about 10, however fast it flies, while a resting shot gives off embers
// only. Any new effect belongs after these three, because ShotParts promises their places.
ShotParts AddShotModel(Object& shot) {
    // Smoke, glow and embers, left behind as it flies; their colours come with each shot.
    AddEffect(shot, "Puffs", {},
              {.mesh = particles::Puff(),
               .loop = true,
               .ratePerUnit = 2.5f,
               .radius = 0.1f,
               .lifetime = {0.35f, 0.5f},
               .size = {0.35f, 0.5f},
               .spin = {40, 120},
               .sizeOverLife = kSwellAndShrink});
    AddEffect(shot, "Glow", {},
              {.mesh = particles::Ember(),
               .loop = true,
               .ratePerUnit = 4,
               .lifetime = {0.2f, 0.3f},
               .size = {0.35f, 0.45f},
               .sizeOverLife = kHoldAndShrink});
    AddEffect(shot, "Embers", {},
              {.mesh = particles::Dot(),
               .loop = true,
               .rate = 30,
               .radius = 0.15f,
               .lifetime = {0.2f, 0.4f},
               .speed = {0.5f, 1.5f},
               .size = {0.1f, 0.16f},
               .sizeOverLife = kPopAndShrink});

    ShotParts parts;
    Object& ball = shot.AddChild("Obje");
    const MeshBuilder mesh(80);
    mesh.Sphere(kShotRadius, Glowing(kCream, 0.9f));
    // A half-transparent shell around the core makes the glow; it is sized from kShotRadius, so
    // both grow together.
    mesh.Sphere(kShotRadius * 1.35f, Glowing(kOrange.WithAlpha(0.5f), 0.8f));
    AddModel(ball, "Ball", mesh.Build());
    parts.body = ball;
    Object& trail = shot.AddChild("Efekti");
    AddStreakTrail(trail, {.scale = 0.6f, .color = Hex(0xFFE9B0)});
    parts.trail = trail;
    Object& spark = shot.AddChild("ParlamaEfekt");
    AddSparks(spark, {.scale = 0.35f, .color = kBolt, .playOnWake = true});
    spark.SetActive(false);
    parts.spark = spark;
    return parts;
}

void AddWeaponBrickModel(Object& item) {
    // The spinner sits on a child, so only the brick turns; the glitter hangs on the item itself.
    Object& turning = item.AddChild("Turning");
    turning.Add<Spinner>({{0, 90, 0}});
    const MeshBuilder mesh(50);
    mesh.Box({1.1f, 1.1f, 1.1f}, 0.22f, Matte(kOrange));
    for (const float side : kSides) {
        // A shell on each face, pointing ahead.
        const MeshBuilder face = mesh.At({{0, 0, side * 0.56f}, {90, 0, 0}});
        face.Capsule({0, -0.28f, 0}, {0, 0.22f, 0}, 0.16f, Matte(Hex(0xE8453C)));
        face.Cone(0.16f, 0.02f, 0.2f, 0.02f, Matte(kCream), {{0, 0.3f, 0}});
    }
    AddModel(turning, "Brick", mesh.Build());
    AddGlitter(item, {.scale = 0.5f, .color = kBolt}).playOnWake = true;
}

void AddOctoItemModel(Object& item) {
    Object& turning = item.AddChild("Turning");
    turning.Add<Spinner>({{0, 0, 120}});
    const MeshBuilder mesh(50);
    mesh.Sphere(0.45f, Glowing(Hex(0xB06BFF), 0.3f));
    for (int i = 0; i < 8; ++i) {
        const float angle = 45.0f * i;
        // Eight spikes, 45 degrees apart. Each starts 0.42 from the middle, just inside the ball's
        // radius of 0.45, so no gap shows at its foot.
        mesh.At({{0, 0, 0}, {0, 0, angle}}).Cone(0.16f, 0.03f, 0.4f, 0.02f, Matte(kCream), {{0, 0.42f, 0}});
    }
    AddModel(turning, "Octo", mesh.Build());
    AddGlitter(item, {.scale = 0.5f, .color = Hex(0xE2C8FF)}).playOnWake = true;
}

void AddSky(Scene& scene) {
    // The fixed seed gives the same sky on every run. All the shapes below draw from this one
    // sequence, so adding or removing a draw changes everything placed after it.
    Generator random(7);
    const MeshBuilder built(18);

    // Far clouds, pale and small, behind the play; and hills on the horizon beyond the sea.
    const MeshBuilder far = built.WithoutShadow();
    for (float x = -kSceneryHalfWidth; x <= kSceneryHalfWidth; x += 12) {
        const Vec3 at{x + random.Float(-3, 3), random.Float(-3.5f, 3), 40};
        AddCloud(far, random, {at, kZero, Vec3(random.Float(0.55f, 0.8f))}, Hex(0xC4D4F2));
    }
    for (float x = -kSceneryHalfWidth; x <= kSceneryHalfWidth; x += 7) {
        // The hills' feet lie 0.3 below the water's surface (kSeaTop - 1.4 against kSeaTop - 1.1),
        // just past the sea's far edge at z = 58, so they do not float above the horizon.
        AddMountain(far, {{x + random.Float(-2, 2), kSeaTop - 1.4f, 60}, kZero, Vec3(random.Float(0.22f, 0.36f))},
                    Hex(0xA9B8E2), Matte(Hex(0xEEF3FC)));
    }

    // The storm: a roof of dark clouds, with bolts hanging from it.
    built.Box({2 * kSceneryHalfWidth + 10, 4, 8}, 0.5f, Matte(kStormDark), {{0, kViewHalfHeight + 1.4f, 6}});
    for (float x = -kSceneryHalfWidth; x <= kSceneryHalfWidth; x += 4.5f) {
        const Vec3 at{x + random.Float(-0.8f, 0.8f), kCloudBottom + 1.6f + random.Float(0, 0.5f),
                      random.Float(0.5f, 3)};
        AddCloud(built, random, {at, kZero, Vec3(random.Float(0.85f, 1.1f))},
                 random.Chance(0.5f) ? kStorm : kStormDark);
    }
    // The step is itself random, 5 to 8 units, which spaces the bolts unevenly.
    for (float x = -kSceneryHalfWidth + 2; x <= kSceneryHalfWidth; x += random.Float(5, 8)) {
        // Half a unit above the clouds' lower edge, so a bolt seems to come out of the cloud.
        const Vec3 top{x, kCloudBottom + 0.5f, -0.8f};
        // Mirrors the zigzag: with +1 the x offsets run 0, 0.55, -0.05, 0.5, and with -1 they are
        // the same with the signs swapped.
        const float lean = random.Chance(0.5f) ? 1.0f : -1.0f;
        const std::vector<Vec3> bolt{top, top + Vec3{lean * 0.55f, -0.7f, 0}, top + Vec3{-lean * 0.05f, -1.0f, 0},
                                     top + Vec3{lean * 0.5f, -1.7f, 0}};
        built.Chain(bolt, 0.11f, Glowing(kBolt, 1));
    }

    // The sea, and its spikes, whose tips reach the "Limit".
    const float water = kSeaTop - 1.1f;
    built.Box({2 * kSceneryHalfWidth + 10, 6, 60}, 0.3f, Matte(kSeaDeep), {{0, water - 3, 28}});
    built.Box({2 * kSceneryHalfWidth + 10, 0.5f, 60}, 0.2f, Matte(kSea), {{0, water - 0.25f, 28}});
    for (float x = -kSceneryHalfWidth; x <= kSceneryHalfWidth; x += 1.7f) {
        built.Sphere(0.6f, Matte(Hex(0x7CCBF5)), {{x + 0.8f, water, -1.6f}, kZero, {1.5f, 0.4f, 1}});
    }
    // Spikes stand 1.05 apart and are about 1.1 wide at the foot, which makes a nearly closed row.
    for (float x = -kSceneryHalfWidth; x <= kSceneryHalfWidth; x += 1.05f) {
        // The height sets where the tips end. The foot is at kSeaTop - 1.55, so heights of 1.3 to
        // 1.8 bring the tips to between kSeaTop - 0.25 and kSeaTop + 0.25. Change the range, the
        // water level or the foot together, or the spikes no longer match the line where
        // helicopters blow up.
        const float height = random.Float(1.3f, 1.8f);
        const Vec3 base{x + random.Float(-0.15f, 0.15f), water - 0.45f, random.Float(-0.8f, 0.8f)};
        built.Cone(0.55f, 0.06f, height, 0.05f, Matte(kSpike), {base});
        // The pale cap starts 0.34 below the top and is 0.36 high, so it covers the dark point by
        // 0.02.
        built.Cone(0.17f, 0.03f, 0.36f, 0.02f, Matte(kSpikeTip), {base + Vec3{0, height - 0.34f, 0}});
    }
    AddScenery(scene, "Sky", built.Build());
}

Object& AddFireworksModel(Scene& scene, std::string name, Color color) {
    Object& fireworks = scene.Add(std::move(name), {{0, -3, 4}});
    AddFireworks(fireworks, {.scale = 1.1f, .color = color, .playOnWake = true});
    // Off from the start, so nothing bursts until the caller activates the returned object.
    fireworks.SetActive(false);
    return fireworks;
}

}  // namespace kb::Rerazadir
