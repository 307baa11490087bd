/*
 * Builds the game's models and effects in code. A MeshBuilder collects shapes, and its At gives a
 * posed view that adds to the same mesh, so one Build returns everything. Some functions return
 * meshes that several objects can share, while others hang children on the object passed in. Sizes
 * that must agree with play, such as the paddle, ball and goal width, come from Field.h.
 */
#include "games/buttons/Pong/Models.h"

#include "art/Palette.h"
#include "art/cast/Acts.h"
#include "art/cast/CastClips.h"
#include "art/cast/Character.h"
#include "art/effects/Bursts.h"
#include "art/effects/Festive.h"
#include "art/effects/ParticleMeshes.h"
#include "art/mesh/Outline.h"
#include "art/props/Fittings.h"
#include "art/scenery/Colors.h"
#include "core/decorators/RotateLoop.h"
#include "engine/render/Trail.h"
#include "games/buttons/Pong/Field.h"

namespace kb::Pong {

using namespace art;

namespace {

// Shared by the ball, the arrows and the glow of the size-down pickup.
constexpr Color kShrinkPurple = Hex(0xB07CFF);

Outline Bolt() {
    return {{0.25f, 1}, {-0.55f, -0.1f}, {-0.05f, -0.1f}, {-0.3f, -1}, {0.55f, 0.15f}, {0.05f, 0.15f}};
}

// Points along +y and is symmetric about x = 0; its users turn it to the heading they need.
Outline Arrow() {
    return {{0, 0.45f}, {0.42f, 0}, {0.16f, 0}, {0.16f, -0.4f}, {-0.16f, -0.4f}, {-0.16f, 0}, {-0.42f, 0}};
}

// A glow on the table under a pickup, and the pickup's own turn.
Object& AddPickupBase(Object& pickup, const MeshPtr& glow) {
    // The pickup's origin floats 1 above the table, so this puts the glow 0.02 above the surface,
    // clear of it. It hangs on the pickup itself and neither turns nor takes the 1.3 scale.
    AddModel(pickup, "Glow", glow, {{0, 0.02f - 1, 0}});
    Object& turning = pickup.AddChild("Turning", {.scale = Vec3(1.3f)});
    turning.Add<RotateLoop>({.endValue = {0, 360, 0}, .duration = 2.5f});
    return turning;
}

}  // namespace

Animator& AddPaddle(Object& slot, int seat, Detail detail) {
    const SeatStyle& style = kSeats[seat];
    const MeshBuilder mesh(detail == Detail::CloseUp ? 90 : 30);
    const Vec3 size = kPaddleSize;
    // Shapes added to bar sit at the ball's height of 0.8, while those added to mesh, like the
    // dark disc under the guard, stay at the table.
    const MeshBuilder bar = mesh.At({{0, kBallHeight, 0}});
    bar.Box(size, 0.3f, style.color);
    // Deeper than the bar by 0.06, so the stripe stands out 0.03 at the front and back instead of
    // sharing a surface with it.
    bar.Box({size.x - 0.5f, 0.24f, size.z + 0.06f}, 0.1f, kCream, {{0, size.y * 0.18f, 0}});
    bar.Box({size.x + 0.1f, 0.22f, size.z + 0.12f}, 0.1f, style.shade, {{0, -size.y / 2 + 0.1f, 0}});
    ShapeBadge(bar, seat, 0.36f, {{0, 0, size.z / 2 + 0.03f}});
    for (const float side : kSides) bar.Sphere(0.28f, kCream, {{side * (size.x / 2 - 0.1f), size.y * 0.18f, 0}});
    mesh.Disc(1.35f, Matte(Darker(style.shade, 0.1f).WithAlpha(0.35f)), {{0, 0.01f, -1.05f}});
    AddModel(slot, "Paddle", mesh.Build());

    Object& character =
        AddCharacter(slot, seat,
                     {.pose = {{0, 0, -1.3f}, kZero, Vec3(1.45f)},
                      .controller = MakeController({{"Idle", clips::Idle()}, {"Win", clips::Win(), "Win"}}),
                      .ring = false,
                      .lookUp = 30,
                      .detail = detail});
    return *character.Get<Animator>();
}

MeshPtr BuildBallMesh(Detail detail) {
    const MeshBuilder mesh(detail == Detail::CloseUp ? 120 : 40);
    mesh.Sphere(kBallRadius, kWhite);
    // Untinted keeps the rings orange when the material turns the white ball red during a
    // size-down.
    mesh.Torus(kBallRadius * 0.93f, 0.1f, Paint(kOrange).Untinted(), {.euler = {0, 0, 90}});
    mesh.Torus(kBallRadius * 0.93f, 0.1f, Paint(kOrange).Untinted(), {.euler = {90, 0, 0}});
    return mesh.Build();
}

// The trail is 0.75 * 1.9 = 1.425 wide at the ball, a little under its diameter of 1.5, and fades
// out to a clear red. Ball::OnStart switches the whole object off until a speed-up.
Object& AddFireTrail(Object& ball) {
    Object& fire = ball.AddChild("FireTrail");
    fire.Add<Trail>({.lifetime = 0.28f,
                     .startWidth = kBallRadius * 1.9f,
                     .startColor = kOrange,
                     .endColor = Hex(0xFF4B2E).WithAlpha(0),
                     .flat = true});
    AddEffect(fire, "Flames", {.playOnWake = true},
              {.mesh = particles::Dot(),
               .loop = true,
               .rate = 40,
               .radius = 0.4f,
               .lifetime = {0.2f, 0.35f},
               .speed = {0.5f, 1.5f},
               .size = {0.4f, 0.8f},
               .palette = {kOrange, Hex(0xFFD84A), Hex(0xFF5D3A)},
               .sizeOverLife = kPopAndShrink});
    return fire;
}

// The foot, at 0.9 + 0.15 = 1.05, reaches beyond kBumperRadius; the drum has that radius exactly,
// and the cap narrows to 0.63.
void AddBumperModel(Object& bumper) {
    const MeshBuilder mesh;
    mesh.Cylinder(kBumperRadius + 0.15f, 0.35f, kInk, {{0, 0.17f, 0}});
    mesh.Cylinder(kBumperRadius, 1.0f, kOrange, {{0, 0.35f, 0}});
    mesh.Cylinder(kBumperRadius * 0.7f, 0.2f, kCream, {{0, 1.3f, 0}});
    mesh.Sphere(kBumperRadius * 0.35f, Glowing(Hex(0xFFD84A), 0.5f), {{0, 1.4f, 0}});
    AddModel(bumper, "Bumper", mesh.Build());
}

Object& AddCornerFlash(Object& corner) {
    Object& flash = corner.AddChild("Efekt", {{0, 1.6f, 0}});
    AddSparkle(flash, {.scale = 0.9f, .color = Hex(0xFFD84A), .playOnWake = true});
    // Lowered from the flash's height of 1.6, which leaves the ring 0.2 above the corner's origin.
    AddShockRing(flash, {.scale = 0.45f, .color = kWhite, .position = {0, -1.4f, 0}, .playOnWake = true});
    // The parts play on waking, so the flash must be switched off again before it can replay.
    flash.SetActive(false);
    return flash;
}

MeshRenderer& AddBulb(Object& parent, Vec3 position, const MaterialPtr& material) {
    const MeshBuilder mesh(60);
    // White, so that the look comes from the material, which PlayerController swaps to light the
    // bulb.
    mesh.Sphere(0.32f, Paint(kWhite, 1, 0.2f));
    Object& bulb = parent.AddChild("Bulb", {position});
    return bulb.Add<MeshRenderer>({.mesh = mesh.Build(), .material = material});
}

void AddGateModel(Object& gate, int seat) {
    const SeatStyle& style = kSeats[seat];
    const MeshBuilder mesh;
    const float length = 2 * kMouth;
    mesh.Box({length, kRimHeight, 0.9f}, 0.3f, Lighter(style.shade, 0.05f), {{0, kRimHeight / 2, 0}});
    // The length is 2 * 8 = 16, so x runs -6.5, -3.5, -0.5, 2.5 and 5.5: five slanted stripes,
    // each 0.05 deeper than the gate to show on both faces.
    for (float x = -length / 2 + 1.5f; x < length / 2 - 1; x += 3) {
        mesh.Box({1.5f, 0.12f, 0.95f}, 0.05f, kInk, {{x, kRimHeight * 0.55f, 0}, {0, 0, 35}});
    }
    gate.AddChild("Gate").Add<MeshRenderer>({.mesh = mesh.Build()});
}

namespace {

MeshPtr BuildPickupGlow(Color color) {
    const MeshBuilder glow;
    // Fades to the same colour at zero alpha, so the glow has no hard edge.
    glow.Halo(1.6f, Glowing(color.WithAlpha(0.55f), 0.6f), Glowing(color.WithAlpha(0), 0.6f));
    return glow.Build();
}

// Both lie face up, low over the table, so that they read from above however they turn.
MeshPtr BuildSpeedUpMesh() {
    const MeshBuilder built(50);
    // Shapes are drawn upright in this view and laid flat by its turn about x. The drop of 0.5
    // becomes 0.65 under the 1.3 scale of the turning child, which leaves the pickup's middle 0.35
    // above the table.
    const MeshBuilder mesh = built.At({{0, -0.5f, 0}, {90, 0, 0}});
    mesh.Cylinder(0.8f, 0.2f, Hex(0xFFE2B8), {.euler = {90, 0, 0}});
    // At 0.75 the bolt's farthest point lies about 0.78 from the middle, just inside the disc's
    // 0.8.
    mesh.Extrude(Bolt(), 0.32f, 0.06f, Paint(kOrange, 1, 0.3f), {.scale = Vec3(0.75f)});
    return built.Build();
}

MeshPtr BuildSizeDownMesh() {
    const MeshBuilder built(50);
    const MeshBuilder mesh = built.At({{0, -0.5f, 0}, {90, 0, 0}});
    mesh.Cylinder(0.8f, 0.2f, Hex(0xE6D6FF), {.euler = {90, 0, 0}});
    mesh.Sphere(0.32f, Paint(kShrinkPurple, 1, 0.2f), {{0, 0, 0.1f}});
    for (const float side : kSides) {
        // Opposite quarter turns aim both tips inwards. Each tip ends 0.55 - 0.45 * 0.7 = 0.235
        // from the middle, within the ball's radius of 0.32.
        mesh.Extrude(Arrow(), 0.2f, 0.04f, kShrinkPurple, {{side * 0.55f, 0, 0.12f}, {0, 0, side * 90}, Vec3(0.7f)});
    }
    return built.Build();
}

}  // namespace

PickupMeshes BuildSpeedUpMeshes() {
    return {BuildSpeedUpMesh(), BuildPickupGlow(kOrange)};
}

PickupMeshes BuildSizeDownMeshes() {
    return {BuildSizeDownMesh(), BuildPickupGlow(kShrinkPurple)};
}

void AddPickupModel(Object& pickup, const PickupMeshes& meshes) {
    // The body goes on the turning child, so it spins while its glow lies still.
    AddModel(AddPickupBase(pickup, meshes.glow), "Pickup", meshes.body);
}

void AddLauncherModel(Object& launcher) {
    const MeshBuilder mesh;
    mesh.Cylinder(1.5f, 0.16f, kInk, {{0, 0.08f, 0}});
    mesh.Cylinder(1.2f, 0.1f, kCream, {{0, 0.2f, 0}});
    // Laid flat, the arrow points along +z, and its tip at 0.2 + 0.45 * 1.9 = 1.055 stays on the
    // cream disc of radius 1.2.
    mesh.Extrude(Arrow(), 0.12f, 0.03f, Paint(kOrange, 1, 0.3f), {{0, 0.3f, 0.2f}, {90, 0, 0}, Vec3(1.9f)});
    AddModel(launcher, "Launcher", mesh.Build());
}

ParticleSystem& AddBounceDust(Object& parent) {
    ParticleSystem& dust = AddDust(parent, {.scale = 0.45f, .color = kWhite});
    // Hung on the dust's own object, so the sparks move with it to the point of impact.
    AddSparks(dust.object(), {.scale = 0.35f, .color = Hex(0xFFD84A)});
    return dust;
}

ParticleSystem& AddPaddleHit(Object& parent) {
    return AddHitStar(parent, {.scale = 0.5f});
}

ParticleSystem& AddGoalBlast(Object& parent) {
    ParticleSystem& blast = AddExplosion(parent, {.scale = 0.7f});
    AddShockRing(blast.object(), {.scale = 0.7f});
    return blast;
}

void AddGoalConfetti(Object& parent, int seat) {
    for (const float side : kSides) {
        // One burst at each end of the goal mouth, 8 to either side, set to loop until
        // ToggleConfetti stops it.
        AddConfetti(parent, {.scale = 1.1f, .color = kSeats[seat].color, .position = {side * kMouth, 0, 0}}).loop =
            true;
    }
}

}  // namespace kb::Pong
