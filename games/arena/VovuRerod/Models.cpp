/*
 * Builds what the match shows: the animator controllers, the ball, the effects on a character and
 * the crater. The ball's template builds its meshes once and shares them among its instances,
 * while each ball gets a snow material of its own. The scenery goes through one mesh builder,
 * first the floe and then the lava around it, and both rely on the same rim measurements.
 */
#include "games/arena/VovuRerod/Models.h"

#include <cmath>
#include <memory>

#include "art/cast/Character.h"
#include "art/effects/Bursts.h"
#include "art/effects/Streams.h"
#include "art/effects/Tracks.h"
#include "art/props/SnowBall.h"
#include "art/scenery/Colors.h"
#include "art/scenery/Scatter.h"
#include "art/scenery/Terrain.h"
#include "art/scenery/Walls.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "games/arena/VovuRerod/PlayerController.h"
#include "games/arena/VovuRerod/PlayerMovementController.h"
#include "games/arena/VovuRerod/PlayerPhysicsController.h"
#include "games/arena/VovuRerod/SnowBall.h"
#include "games/arena/family/Cast.h"

namespace kb::VovuRerod {

using namespace art;

namespace {

constexpr Color kPackedSnow = Hex(0xC4DBF8);  // Trodden and icy, so that white snowballs stand out on it.
constexpr Color kSnowShade = Hex(0xB4CDEF);
constexpr Color kBlockSnow = Hex(0xF4F8FF);
constexpr Color kLava = Hex(0xFF7A1F);
constexpr Color kLavaBright = Hex(0xFFC53D);
constexpr Color kBasalt = Hex(0x4A3B52);
constexpr Color kAsh = Hex(0x6E5A6E);
constexpr Color kEmber = Hex(0xFF6A2A);
constexpr float kBallScale = 0.3f;  // As it appears; it grows in the hands, to a fireball in 2.6 s.

// Draws a streak behind a ball once it has left the hands, as wide as the ball, so that everybody sees it come.
class StreaksInFlight : public Component {
protected:
    // The template adds the body and the trail ahead of this component, so both are there to be
    // found.
    void OnWake() override {
        body_ = object().Get<RigidBody>();
        trail_ = object().GetInChildren<Trail>();
    }

    // Runs late in the frame so that the width follows the growth of that same frame. Throw clears
    // isKinematic, which is what starts the streak. A ball at world scale 1.5 draws a streak 1.2
    // wide.
    void OnLateFrame() override {
        trail_->emitting = !body_->isKinematic;
        trail_->startWidth = transform().WorldScale().x * 0.8f;
    }

private:
    Ref<RigidBody> body_;
    Ref<Trail> trail_;
};

// The flag is captured by value because the lambda runs long after this call has returned. The
// effects play on waking, so making an instance is enough to set the burst off.
Template ExplosionTemplate(bool fiery) {
    return {fiery ? "FireExplosion" : "SnowExplosion", [fiery](Object& burst) {
                if (fiery) {
                    AddExplosion(burst, {.scale = 0.9f, .playOnWake = true});
                    AddSparks(burst, {.scale = 1.2f, .color = kLavaBright, .playOnWake = true});
                } else {
                    AddPoof(burst, {.scale = 1.4f, .color = kSnow, .playOnWake = true});
                    AddDebris(burst, {.scale = 1.2f, .color = kSnow, .playOnWake = true});
                    AddShockRing(burst, {.scale = 0.9f, .color = Hex(0xDCEBFF), .playOnWake = true});
                }
            }};
}

}  // namespace

// The flag names must match the strings that PlayerController sets on the animator. Stunned has no
// behaviours of its own here: StartSleepDownAnim raises its flag, and StopSleepDownAnim or
// StopThrowing lowers it.
ControllerPtr CastController() {
    return arena::CastController<Game>(
        {{.state = "GettingHit",
          .clip = clips::Hit(),
          .flag = "isGettingHit",
          .behaviours = {Behaviour<arena::OnItsFeet<Game>>(), Behaviour<arena::GettingHit>()}},
         {"Stunned", clips::Stunned(), "isStunned"}});
}

MeshPtr SnowBallMesh(Detail detail) {
    return art::SnowBallMesh(
        detail,
        {.lumps = 22, .seed = 11, .shade = Hex(0xDDEBFF), .smallestLump = 0.14f, .flatness = 0.4f, .gameDetail = 80});
}

// The brighter sphere sits about 0.22 off centre, so it reaches 0.22 + 0.3 = 0.52 on that side,
// past the orange sphere's 0.44, and shows as a hot spot.
MeshPtr EmberMesh(Detail detail) {
    const MeshBuilder core(detail == Detail::CloseUp ? 200 : 60);
    core.Sphere(0.44f, Glowing(kEmber, 0.8f).Untinted());
    core.Sphere(0.3f, Glowing(kLavaBright, 1).Untinted(), {{0.12f, 0.1f, 0.16f}});
    return core.Build();
}

Template SnowBallTemplate() {
    const MeshPtr snow = SnowBallMesh();
    const MeshPtr ember = EmberMesh();
    const Template plain = ExplosionTemplate(false);
    const Template red = ExplosionTemplate(true);
    // The lambda holds the meshes and burst templates by value, so making another ball builds no
    // new mesh.
    return {"SnowBall", [snow, ember, plain, red](Object& object) {
                object.SetLocalScale(kBallScale);
                // Continuous detection matters once the ball flies: a fast body could otherwise
                // pass a thin collider between two physics steps.
                object.Add<RigidBody>(
                    {.mass = 1, .drag = 0.05f, .angularDrag = 0.2f, .isKinematic = true, .continuous = true});
                // The radius is local and scales with the object: 0.5 at the starting scale of 0.3
                // is 0.15, and it grows with the ball.
                object.Add<SphereCollider>({.radius = 0.5f}).WithSurface(0.2f, 0.3f);

                SnowBall& ball = object.Add<SnowBall>();
                ball.ball = object.AddChild("Ball");
                AddModel(*ball.ball, "Ember", ember);
                // One material for each ball, because GrowBall recolours it when the ball catches
                // fire; a shared one would tint the other balls too.
                ball.AltBallSnow = MakeMaterial({.name = "AltBallSnow"});
                AddModel(*ball.ball, "Snow", snow).Get<MeshRenderer>()->material = ball.AltBallSnow;

                // Stays off until GrowBall finds the ball large enough to burn.
                ball.FireEffect = object.AddChild("Fire");
                // The flames grow with the ball.
                AddFlame(*ball.FireEffect, {.scale = 0.5f, .playOnWake = true}).scalesWithEmitter = true;
                AddSparks(*ball.FireEffect, {.scale = 0.6f, .color = kLavaBright, .playOnWake = true});
                ball.FireEffect->SetActive(false);
                ball.dustCloud = AddDust(object, {.scale = 0.9f, .color = kSnow});
                AddStreakTrail(object, {.color = Hex(0xE8F3FF)}).emitting = false;
                object.Add<StreaksInFlight>();
                ball.explosionPref = plain;
                ball.explosionPref2Kirmizi = red;
            }};
}

Object& AddLivesBar(Object& slot, int seat, float height) {
    return arena::AddHeadHearts(slot, seat, height, "Lives", "Life");
}

// The track finds its target by name, so "Lives" must stay the name that AddLivesBar passes on.
// The first and last keys are equal, so the loop closes without a jump; half way, at 0.8 s, the
// hearts are 0.22 up.
ControllerPtr LivesBobController() {
    auto bob = std::make_shared<AnimationClip>(
        AnimationClip{.length = 1.6f,
                      .loop = true,
                      .tracks = {{.part = "Lives",
                                  .channel = Channel::Position,
                                  .keys = {{0, kZero}, {0.8f, {0, 0.22f, 0}}, {1.6f, kZero}}}}});
    return art::MakeController({{"Bob", bob}});
}

// The smoke is placed relative to the fire object, not to the slot: with a scale of 2 the fire
// sits 0.6 up and the smoke starts at 2.6.
Object& AddBurningLook(Object& slot, float scale) {
    Object& fire = slot.AddChild("Burning", {{0, 0.3f * scale, 0}});
    AddFlame(fire, {.scale = scale * 0.8f, .playOnWake = true});
    AddSmoke(fire, {.scale = scale * 0.4f, .color = Hex(0x5B4B5E), .position = {0, scale, 0}, .playOnWake = true});
    fire.SetActive(false);
    return fire;
}

ParticleSystem& AddCrashBurst(Object& slot) {
    return AddHitStar(slot, {.scale = 1.4f, .color = Hex(0xDFF1FF)});
}

ParticleSystem& AddHitPoof(Object& slot) {
    return AddPoof(slot, {.scale = 0.9f, .color = kSnow});
}

ParticleSystem& AddDeathCloud(Object& slot) {
    return AddPoof(slot, {.scale = 1.9f, .color = Hex(0xEDE7F2)});
}

// Lays two rows of blocks, the upper one shifted by half a block and one block longer in count,
// with its ends cut to the wall's length. A length of 4.8 gives three blocks of 1.6 below, and
// above them a half block, two whole ones and another half.
void AddSnowWall(const MeshBuilder& mesh, float length, const Pose& pose) {
    const MeshBuilder wall = mesh.At(pose);
    // At least one block, or a very short wall would divide by zero on the next line.
    const int blocks = std::max(1, static_cast<int>(std::round(length / 1.6f)));
    const float block = length / blocks;
    for (int row = 0; row < 2; ++row) {
        const float shift = row == 1 ? block / 2 : 0;
        for (int i = 0; i < blocks + row; ++i) {
            const float from = std::max(-length / 2, -length / 2 + i * block - shift);
            const float to = std::min(length / 2, -length / 2 + (i + 1) * block - shift);
            // Drops slivers, since the joint of 0.08 taken off below would leave next to nothing
            // of them. With a length of 0.5 the upper row's two halves of 0.25 are left out.
            if (to - from < 0.3f) continue;
            // Every third block is darker, and adding the row moves the pattern along by one so
            // that the dark blocks don't stack up.
            const Paint paint = Matte((i + row) % 3 == 0 ? kSnowShade : kBlockSnow);
            wall.Box({1.3f, 0.95f, to - from - 0.08f}, 0.22f, paint, {{0, 0.48f + row * 0.95f, (from + to) / 2}});
        }
    }
    // The cap spans 1.85 to 2.15 in height and the upper row ends at about 1.9, so the two overlap
    // and no gap shows between them.
    wall.Box({1.5f, 0.3f, length + 0.2f}, 0.14f, Matte(kSnow), {{0, 2.0f, 0}});
}

namespace {

// The rim lies 1.9 outside the playfield on each side: a half size of 10 by 6 gives a rectangle of
// 23.8 by 15.8. AddLavaLake works out the same rectangle again, so change the two together.
void AddFloe(const MeshBuilder& mesh, Vec2 halfSize) {
    const Outline rim = RoundedRectangle((halfSize + 1.9f) * 2.0f, 4.2f, 7);
    AddIsland(mesh, rim, {.top = kPackedSnow, .lip = kSnow, .cliff = Hex(0x9EC3F0), .lipWidth = 1.4f, .height = 3});
    AddBlockWall(mesh, Closed(rim), {.color = Hex(0xE3EEFD), .block = {1.3f, 1.3f, 2.0f}, .topping = kSnow});

    // Drifts and trodden patches, so that the floor is calm but not bare.
    Generator random(9);
    // The drifts' centres lie on a curve at 0.8 of the half size and move by at most a tenth, so
    // they stay within 0.88 of it. The generator's fixed seed gives the same floor each time.
    for (const Vec2& drift : Superellipse(halfSize * 0.8f, 3, 12)) {
        const Vec2 radii{random.Float(1, 2.2f), random.Float(0.5f, 0.8f)};
        mesh.Patch(Blob(radii, random, 0.14f, 20), Matte(Hex(0xD9E6F8)),
                   {OnGround(drift * random.Float(0.9f, 1.1f), kLayer)});
    }
    mesh.Ring(5.2f, 5.6f, Matte(Hex(0xD3E5FB)), {{0, kLayer, 0}});
}

void AddLavaLake(const MeshBuilder& mesh, Vec2 halfSize) {
    // The floe's rim from AddFloe, grown by 1.2; the lava patch leaves this shape open.
    const Outline floe = Grown(RoundedRectangle((halfSize + 1.9f) * 2.0f, 4.2f, 7), 1.2f);
    Outline shore = Superellipse(halfSize + Vec2{11, 9}, 3.2f, 72);
    // Moves each point in or out by at most 1.7 to make the shore uneven. Both waves fit a whole
    // number of times, 7 and 3, into the circuit, so the last point meets the first without a
    // step. The first point moves by 1.1 * sin 2, about 1.0 outwards.
    for (size_t i = 0; i < shore.size(); ++i) {
        const float angle = 2 * kPi * i / shore.size();
        shore[i] += Normalized(shore[i]) * (1.1f * std::sin(7 * angle + 2) + 0.6f * std::sin(3 * angle));
    }
    // Moved only after the waves are in, because they push along the direction from the origin,
    // which must still be the shore's centre at that time.
    shore = Moved(shore, {0, 2.5f});
    constexpr float kLavaLevel = -3.2f;
    // Reaches 0.3 past the shore while the bank's opening is only 0.05 larger than it, so the
    // lava's edge is tucked under the bank.
    mesh.Patch(Grown(shore, 0.3f), Glowing(kLava, 0.75f), {{0, kLavaLevel, 0}}, {floe});
    // Brighter veins where the crust has cracked.
    Generator random(4);
    Scatter veins(mesh, {.clear = halfSize + 3.5f, .y = kLavaLevel + kLayer, .seed = 6});
    // A negative growth shrinks the outline, which keeps the veins clear of the shore.
    veins.KeepWithin(Grown(shore, -1));
    veins.Place({.count = 26, .radius = 1.4f, .scale = {0.6f, 1.4f}, .distance = {0.5f, 10}},
                [](const MeshBuilder& at, Generator& dice) {
                    at.Patch(Blob({1.2f, 0.35f}, dice, 0.3f, 14), Glowing(kLavaBright, 1));
                });
    Scatter crust(mesh, {.clear = halfSize + 3.5f, .y = kLavaLevel, .seed = 8});
    crust.KeepWithin(Grown(shore, -1.5f));
    crust.Place({.count = 14, .radius = 1.6f, .scale = {0.6f, 1.2f}, .distance = {1, 9}},
                [](const MeshBuilder& at, Generator& dice) {
                    at.Slab(Blob({1.4f, 0.9f}, dice, 0.25f, 14), 0.35f, 0.15f, Matte(kBasalt));
                });

    // The crater's floor of dark rock, rising in terraces to its rim.
    constexpr float kBankLevel = -1.4f;
    const MeshBuilder bank = mesh.WithoutShadow().WithDetail(8);
    const Outline behind = Grown(shore, 1.6f);
    // Starts 0.3 below the lava and is 2.1 high, from -3.5 up to -1.4, which is exactly the level
    // of the ground that continues behind it.
    bank.Slab(behind, kBankLevel - kLavaLevel + 0.3f, 0.5f, Matte(kBasalt), {{0, kLavaLevel - 0.3f, 0}},
              {Grown(shore, 0.05f)});
    AddGround(mesh, kAsh, {{0, kBankLevel, 0}}, {behind});

    // One scatter places everything on the bank, from rocks that may start at distance 0 to mesas
    // from 6 and mountains from 30, so the tall shapes stay in the background.
    Scatter rocks(mesh.WithDetail(7), {.clear = halfSize + Vec2{9, 8}, .y = kBankLevel, .seed = 3});
    rocks.Avoid(Grown(shore, 1.2f));
    rocks.Place({.count = 40, .radius = 1.4f, .scale = {0.8f, 1.8f}, .distance = {0, 16}},
                [](const MeshBuilder& at, Generator&) { AddRock(at, {}, kBasalt); });
    rocks.Place({.count = 22, .radius = 1.2f, .distance = {0, 12}},
                [](const MeshBuilder& at, Generator&) { AddSnowyRock(at); });
    rocks.Place({.count = 18, .radius = 3.6f, .scale = {1, 1.6f}, .distance = {6, 22}},
                [](const MeshBuilder& at, Generator&) { AddMesa(at, {}, Hex(0x5E4660)); });
    rocks.Place({.count = 14, .radius = 7, .scale = {1.4f, 2.4f}, .distance = {30, 80}},
                [](const MeshBuilder& at, Generator&) { AddMountain(at, {}, Hex(0x54405C), Glowing(kLava, 0.9f)); });
}

}  // namespace

// Both parts go into one builder and so become a single scenery object. The vents are its children
// and belong to it.
Object& AddSnowFortCrater(Scene& scene, Vec2 halfSize) {
    const MeshBuilder mesh(14);
    AddFloe(mesh, halfSize);
    AddLavaLake(mesh, halfSize);
    Object& crater = AddScenery(scene, "SnowFortCrater", mesh.Build());
    // Smoke off the lava where it shows between the floe and the screen's edges.
    for (const Vec2& at : {Vec2{-halfSize.x - 5, -halfSize.y - 2}, Vec2{halfSize.x + 6, 3}, Vec2{-halfSize.x - 6, 6},
                           Vec2{halfSize.x + 4, -halfSize.y - 3}}) {
        // At -3 the smoke starts 0.2 above the lava's level of -3.2; keep the two in step.
        Object& vent = crater.AddChild("Vent", {OnGround(at, -3)});
        AddSmoke(vent, {.scale = 1.4f, .color = Hex(0x8A7690), .playOnWake = true});
    }
    return crater;
}

}  // namespace kb::VovuRerod
