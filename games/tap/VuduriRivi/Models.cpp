/*
 * Builds the looks and templates of the rocket race: meteors and mines, rockets with their
 * effects, the planet, the backdrop and the launch pads. Meteor and mine meshes are built on first
 * use and shared from then on. The templates join such a mesh to a kinematic body, a trigger and a
 * BeltObject, which does the moving.
 */
#include "games/tap/VuduriRivi/Models.h"

#include "art/effects/Bursts.h"
#include "art/effects/Festive.h"
#include "art/effects/Streams.h"
#include "art/mesh/MeshBuilder.h"
#include "art/props/Vehicles.h"
#include "art/scenery/Colors.h"
#include "art/scenery/Layout.h"
#include "art/scenery/Sky.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "games/tap/VuduriRivi/BeltObject.h"
#include "games/tap/VuduriRivi/Types.h"

namespace kb::VuduriRivi {

using namespace art;

namespace {

constexpr float kRocketScale = 1.3f;
constexpr Color kGold = Hex(0xFFC531);
constexpr Color kMineRed = Hex(0xE8323C);

// The kind indexes both the cache and kRock, so a kind beyond 2 needs a further colour too.
MeshPtr MeteorMesh(int kind) {
    static std::array<MeshPtr, kMeteorKinds> meshes;
    MeshPtr& mesh = meshes.at(kind);
    if (mesh) return mesh;
    constexpr Color kRock[] = {Hex(0x8A7A6C), Hex(0x9C8C7A), Hex(0x77706E)};
    // Seeded by kind, so a kind has the same lumps and dents in every run.
    Generator random(17 + kind);
    const MeshBuilder rock(18);
    const Color color = kRock[kind];
    rock.Ellipsoid(Vec3{1, 0.8f, 0.9f} * (1 + 0.1f * kind), Matte(color));
    for (int i = 0; i < 4 + kind; ++i) {
        const Vec3 at = random.OnUnitSphere() * 0.55f;
        rock.Ellipsoid(Vec3(random.Float(0.35f, 0.6f)), Matte(Darker(color, random.Float(0, 0.15f))), {at});
    }
    for (int i = 0; i < 3; ++i) {
        // A dent is a flat, darker ellipsoid set 0.85 out from the middle, not a hole in the rock.
        const Vec3 at = random.OnUnitSphere();
        rock.Ellipsoid(Vec3{0.25f, 0.08f, 0.25f}, Matte(Darker(color, 0.3f)),
                       {at * 0.85f, {random.Float(0, 90), random.Float(0, 360), 0}});
    }
    mesh = rock.Build();
    return mesh;
}

MeshPtr MineMesh() {
    static MeshPtr mesh;
    if (mesh) return mesh;
    const MeshBuilder mine(20);
    mine.Sphere(0.7f, Paint(kMineRed, 1));
    mine.Sphere(0.36f, Glowing(Hex(0xFFE14D)), {{0, 0.45f, 0}});
    // The six axis directions, and four diagonals that spread evenly like the corners of a
    // tetrahedron.
    const Vec3 spikes[] = {kUp,
                           -kUp,
                           kRight,
                           -kRight,
                           kForward,
                           -kForward,
                           Normalized(Vec3{1, 1, 1}),
                           Normalized(Vec3{-1, 1, -1}),
                           Normalized(Vec3{1, -1, -1}),
                           Normalized(Vec3{-1, -1, 1})};
    // A cone stands on its y axis; this lays that axis along +z, for LookRotation to aim.
    const Quat kStandUp = FromEuler({90, 0, 0});
    for (const Vec3& spike : spikes) {
        // LookRotation needs an up vector that is not parallel to its direction, so the two
        // vertical spikes use kForward. The diagonals, with y about 0.58 either way, keep kUp.
        mine.Cone(0.2f, 0.02f, 0.55f, 0.02f, Paint(Hex(0x2A2F45), 0.8f),
                  {spike * 0.8f, ToEuler(LookRotation(spike, std::abs(spike.y) > 0.9f ? kForward : kUp) * kStandUp)});
    }
    mesh = mine.Build();
    return mesh;
}

}  // namespace

Rider& AddRocketModel(Object& parent, int seat, Detail detail) {
    // The model's own scale does not act on its position, so the offset is multiplied too: 0.6 *
    // 1.3 = 0.78 up and 1.1 * 1.3 = 1.43 back.
    Object& model =
        parent.AddChild("Model", {{0, 0.6f * kRocketScale, -1.1f * kRocketScale}, {-90, 180, 0}, Vec3(kRocketScale)});
    Rider& rider = *AddRocket(model, seat, {.detail = detail}).GetInChildren<Rider>();
    rider.facesCamera = true;
    return rider;
}

ParticleSystem& AddRocketJet(Object& rocket, int seat) {
    return AddExhaust(rocket, {.scale = 1.1f,
                               .color = Mix(kSeats[seat].color, kOrange, 0.5f),
                               .position = {0, 0, -1.5f * kRocketScale},
                               .playOnWake = true});
}

ParticleSystem& AddRocketBlast(Object& parent, int seat) {
    ParticleSystem& blast = AddExplosion(parent, {.scale = 0.9f});
    // Hung on the blast's object, so that the debris goes wherever the blast is put.
    AddDebris(blast.object(), {.scale = 1, .color = kSeats[seat].color});
    return blast;
}

ParticleSystem& AddShieldSpark(Object& parent) {
    ParticleSystem& spark = AddHitStar(parent, {.scale = 0.7f, .color = Hex(0x9FE8FF)});
    AddSparks(spark.object(), {.scale = 0.7f, .color = Hex(0xD7B48E)});
    return spark;
}

Template Meteor(int kind) {
    // Captured by value, since the template builds its meteors after this function has returned.
    return {"Meteor", [kind](Object& meteor) {
                meteor.Add<RigidBody>({.useGravity = false, .isKinematic = true});
                // Grows in step with the rock: radius 0.85, 0.95 and 1.05 for kinds 0, 1 and 2.
                meteor.Add<SphereCollider>({.radius = 0.85f + 0.1f * kind}).AsTrigger();
                meteor.Add<BeltObject>({.interval = 1.5f + kind, .endValue = {0, 120, 40}, .duration = 1.2f});
                AddModel(meteor, "Model", MeteorMesh(kind));
            }};
}

Template Mine() {
    return {"Mine", [](Object& mine) {
                mine.Add<RigidBody>({.useGravity = false, .isKinematic = true});
                mine.Add<BeltObject>({.interval = 0.6f, .endValue = {0, 180, 0}, .duration = 0.4f});
                // The model must be the first child, since BeltObject turns child 0; Danger put
                // first would be turned in its place.
                AddModel(mine, "Model", MineMesh());
                Object& danger = mine.AddChild("Danger");
                danger.Add<SphereCollider>({.radius = 0.95f}).AsTrigger();
                danger.Add<BasicBeltObject>();
            }};
}

ParticleSystem& AddFinishConfetti(Object& planet, int seat) {
    ParticleSystem& confetti = AddConfetti(planet, {.scale = 0.9f, .color = kSeats[seat].color, .position = {0, 1, 0}});
    AddSparkle(confetti.object(), {.scale = 1.6f, .color = kGold});
    return confetti;
}

void AddGoldenPlanet(Object& parent, Detail detail) {
    const MeshBuilder planet(detail == Detail::CloseUp ? 120 : 50);
    AddRingedPlanet(planet, kGold, {.scale = Vec3(0.62f)});
    planet.WithoutShadow().Halo(4.2f, Glowing(kGold.WithAlpha(0.45f)), Glowing(kGold.WithAlpha(0)), {{0, -0.8f, 0}});
    AddModel(parent, "Planet", planet.Build());
}

void AddSpace(Scene& scene) {
    Generator random(21);
    const MeshBuilder space(6);
    // Tile, stars and nebulae lie at -6, -5.9 and -5.8, a little apart so that they do not flicker
    // through one another.
    space.Tile({160, 110}, Matte(Hex(0x1A1F4A)), {{0, -6, 0}});
    AddStarField(space, random, {150, 100}, 260, {{0, -5.9f, 0}, kZero, Vec3(1.4f)});
    AddNebula(space, random, Hex(0x7A4FD6), {{-22, -5.8f, 10}, kZero, Vec3(1.2f)});
    AddNebula(space, random, Hex(0x2E8FD9), {{24, -5.8f, -9}, {0, 40, 0}, Vec3(1.1f)});
    // Round shapes need finer steps than the flat tile. They go into the same mesh, for only
    // `space` is built.
    const MeshBuilder far = space.Finer(6);
    AddPlanet(far, Hex(0x4EC2ED), {{-19, -4, 9}, kZero, Vec3(0.7f)});
    AddMoon(far, {{20, -4.5f, 8.5f}, kZero, Vec3(0.45f)}, Glowing(Hex(0xC9C3E6), 0.3f));
    AddScenery(scene, "Space", space.Build());
}

void AddOrbitTracks(Scene& scene, const std::vector<float>& radii) {
    const MeshBuilder tracks(20);
    for (const float radius : radii) {
        // A band 0.1 wide: radius 5 gives 4.95 to 5.05.
        tracks.Ring(radius - 0.05f, radius + 0.05f, Glowing(Hex(0x8FA2FF).WithAlpha(0.35f), 0.5f), {{0, -0.6f, 0}});
    }
    AddScenery(scene, "OrbitTracks", tracks.Build());
}

void AddLaunchPad(Object& parent, int seat) {
    const MeshBuilder pad(40);
    pad.Cylinder(1.5f, 0.25f, Paint(kSeats[seat].shade, 0.6f), {{0, -0.7f, 0}});
    // The ring leaves the middle free out to 1.1, so the emblem can share its height.
    pad.Ring(1.1f, 1.45f, Glowing(kSeats[seat].color, 0.4f), {{0, -0.56f, 0}});
    pad.Patch(Emblem(seat, 0.6f), Glowing(kWhite, 0.5f), {{0, -0.56f, 0}});
    AddModel(parent, "Pad", pad.Build());
}

}  // namespace kb::VuduriRivi
