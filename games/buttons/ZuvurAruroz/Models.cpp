#include "games/buttons/ZuvurAruroz/Models.h"

#include "art/Palette.h"
#include "art/effects/Bursts.h"
#include "art/effects/Streams.h"
#include "art/mesh/MeshBuilder.h"
#include "art/mesh/Outline.h"
#include "art/props/MovingParts.h"
#include "art/scenery/Colors.h"
#include "art/scenery/Sky.h"
#include "engine/base/Random.h"
#include "games/buttons/ZuvurAruroz/Arena.h"

namespace kb::ZuvurAruroz {

using namespace art;

namespace {

constexpr Color kHullWhite = Hex(0xF4F1EA);
constexpr Color kGlass = Hex(0xAEE6FF);
constexpr Color kMetal = Hex(0x5A6385);
constexpr Color kDoubleOrange = Hex(0xFF9F2E);
constexpr Color kOctoViolet = Hex(0xB764F0);

// The model is drawn a little larger than the ship's collider, so that ship and pilot read from across the table.
constexpr float kShipLook = kShipScale * 1.2f;

// A cylinder stands on its y axis; this lays it along +z.
constexpr Vec3 kAlongZ{90, 0, 0};

MeshPtr ShipMesh(int seat, Detail detail) {
    const SeatStyle& style = kSeats[seat];
    const MeshBuilder ship(detail == Detail::CloseUp ? 150 : 65);
    // A soft glow of the seat's colour beneath, so that each ship stands out from the dark.
    ship.WithoutShadow().Halo(1.15f, Glowing(style.color.WithAlpha(0.4f)), Glowing(style.color.WithAlpha(0)),
                              {{0, -0.1f, 0}});
    // The hull, in the seat's colour, with a white nose.
    ship.Ellipsoid({0.42f, 0.3f, 0.86f}, Paint(style.color, 0.8f), {{0, 0.3f, 0}});
    ship.Cap({0.42f, 0.3f, 0.86f}, kForward, 38, Paint(kHullWhite, 0.8f), {{0, 0.3f, 0}});
    // Swept wings, darker, each with a gun pod at its tip.
    const Outline wing = {{0.2f, 0.35f}, {0.78f, -0.35f}, {0.78f, -0.7f}, {0.2f, -0.55f}};
    for (const float side : kSides) {
        Outline mirrored = wing;
        for (Vec2& point : mirrored) point.x *= side;
        ship.Slab(mirrored, 0.1f, 0.04f, Paint(style.shade, 0.6f), {{0, 0.3f, 0}});
        ship.Cylinder(0.09f, 0.75f, Paint(kMetal, 0.7f), {{side * 0.72f, 0.28f, -0.25f}, kAlongZ});
        ship.Sphere(0.08f, Glowing(Mix(style.color, kWhite, 0.4f), 0.7f), {{side * 0.72f, 0.28f, 0.13f}});
    }
    // The engines, with a hot glow at the back.
    for (const float side : kSides) {
        ship.Cylinder(0.15f, 0.45f, Paint(kMetal, 0.7f), {{side * 0.2f, 0.26f, -0.72f}, kAlongZ});
        ship.Disc(0.11f, Glowing(Hex(0xFFD36B)), {{side * 0.2f, 0.26f, -0.95f}, {-90, 0, 0}});
    }
    // A tail fin with the seat's emblem on it.
    ship.Box({0.07f, 0.34f, 0.42f}, 0.03f, Paint(style.shade, 0.6f), {{0, 0.6f, -0.55f}, {-12, 0, 0}});
    ship.Patch(Emblem(seat, 0.2f), Glowing(kWhite, 0.5f), {{0, 0.61f, -0.35f}});
    // The canopy over the pilot.
    ship.Ellipsoid({0.3f, 0.2f, 0.36f}, Paint(kGlass.WithAlpha(0.45f), 1), {{0, 0.5f, 0.02f}});
    return ship.Build();
}

MeshPtr BulletMesh(int seat) {
    static std::array<MeshPtr, kSeatCount> meshes;
    MeshPtr& mesh = meshes.at(seat);
    if (mesh) return mesh;
    const MeshBuilder shot(40);
    shot.Sphere(kBulletRadius, Glowing(Mix(kSeats[seat].color, kWhite, 0.45f)));
    shot.WithoutShadow().Halo(kBulletRadius * 2.6f, Glowing(kSeats[seat].color.WithAlpha(0.7f)),
                              Glowing(kSeats[seat].color.WithAlpha(0)));
    mesh = shot.Build();
    return mesh;
}

// A round badge that the pickups stand on, glowing so that it reads over the dark.
void AddBadge(const MeshBuilder& mesh, Color color) {
    mesh.WithoutShadow().Halo(kPickupRadius * 1.7f, Glowing(color.WithAlpha(0.55f)), Glowing(color.WithAlpha(0)),
                              {{0, -0.1f, 0}});
    mesh.Cylinder(kPickupRadius, 0.14f, Paint(Darker(color, 0.15f), 0.6f));
    mesh.Torus(kPickupRadius, 0.05f, Glowing(Mix(color, kWhite, 0.5f), 0.6f), {{0, 0.07f, 0}});
}

// Turns the pickup's model slowly, so that it catches the eye.
void AddTurningModel(Object& pickup, MeshPtr mesh) {
    Object& model = AddModel(pickup, "Model", std::move(mesh));
    model.Add<Spinner>({.degreesPerSecond = {0, 70, 0}});
}

}  // namespace

ShipParts AddShipModel(Object& slot, int seat, Detail detail) {
    ShipParts parts;
    Object& ship = AddModel(slot, "Ship", ShipMesh(seat, detail), {.scale = Vec3(kShipLook)});
    parts.body = ship;
    Rider& rider = AddRider(ship, seat, {.pose = {{0, 0.62f, 0.1f}, kZero, Vec3(0.58f)}, .detail = detail});
    rider.facesCamera = true;

    Object& thrusters = slot.AddChild("Thrusters");
    for (const float side : kSides) {
        AddExhaust(thrusters, {.scale = 0.5f * kShipLook,
                               .color = Mix(kSeats[seat].color, kOrange, 0.55f),
                               .position = Vec3{side * 0.2f, 0.26f, -0.95f} * kShipLook});
    }
    parts.thrusters = thrusters;

    for (const float side : kSides)
        parts.muzzles.push_back(slot.AddChild("Muzzle", {{side * 0.72f * kShipScale, 0, 1.6f}}));
    Object& ring = slot.AddChild("OctoMuzzles");
    for (int i = 0; i < 8; ++i) {
        const float angle = glm::radians(45.0f * static_cast<float>(i));
        ring.AddChild("Muzzle", {{1.9f * std::sin(angle), 0, 1.9f * std::cos(angle)}});
    }
    parts.octoMuzzles = ring;
    return parts;
}

void AddBulletModel(Object& bullet, int seat) {
    AddModel(bullet, "Model", BulletMesh(seat));
}

void AddDoubleFireModel(Object& pickup) {
    static MeshPtr mesh;
    if (!mesh) {
        const MeshBuilder badge(60);
        AddBadge(badge, kDoubleOrange);
        for (const float side : kSides) {
            badge.Capsule({side * 0.14f, 0.2f, -0.2f}, {side * 0.14f, 0.2f, 0.16f}, 0.085f, Paint(kHullWhite, 0.9f));
            badge.Sphere(0.07f, Glowing(Hex(0xFFE14D)), {{side * 0.14f, 0.2f, 0.26f}});
        }
        mesh = badge.Build();
    }
    AddTurningModel(pickup, mesh);
}

void AddOctoFireModel(Object& pickup) {
    static MeshPtr mesh;
    if (!mesh) {
        const MeshBuilder badge(60);
        AddBadge(badge, kOctoViolet);
        badge.Sphere(0.14f, Glowing(Hex(0xFFE14D)), {{0, 0.2f, 0}});
        // A cone stands on its y axis; laid flat, each points out along one of the eight ways a burst flies.
        for (int i = 0; i < 8; ++i) {
            badge.Cone(0.07f, 0.01f, 0.2f, 0.01f, Paint(kHullWhite, 0.9f),
                       {{0.25f * std::sin(glm::radians(45.0f * i)), 0.2f, 0.25f * std::cos(glm::radians(45.0f * i))},
                        {90, 45.0f * static_cast<float>(i), 0}});
        }
        mesh = badge.Build();
    }
    AddTurningModel(pickup, mesh);
}

void AddShipBlast(Object& blast, int seat) {
    ParticleSystem& fire = AddExplosion(blast, {.scale = 0.45f});
    AddDebris(fire.object(), {.scale = 0.6f, .color = kSeats[seat].color});
}

ParticleSystem& AddClashSparks(Object& parent) {
    return AddSparks(parent, {.scale = 0.45f, .color = Hex(0xFFE9A8)});
}

void AddSpace(Scene& scene) {
    Generator random(2);
    const MeshBuilder space(4);
    const float y = kSpaceDepth;
    space.Tile({140, 90}, Matte(Hex(0x161B44)), {{0, y, 0}});
    AddStarField(space, random, {130, 80}, 420, {{0, y + 0.1f, 0}, kZero, Vec3(1.2f)});
    AddNebula(space, random, Hex(0x8B4FD6), {{-14, y + 0.2f, 4}, kZero, Vec3(0.9f)});
    AddNebula(space, random, Hex(0x2E9FD9), {{15, y + 0.25f, -5}, {0, 60, 0}, Vec3(0.8f)});
    AddNebula(space, random, Hex(0xD94F9A), {{2, y + 0.3f, 12}, {0, 20, 0}, Vec3(0.6f)});
    // Half sunk in the dark, as seen from far above; the planets sit along the edges, clear of the corners.
    const MeshBuilder planets = space.Finer(8);
    AddRingedPlanet(planets, Hex(0xFF9F6B), {{-14.5f, y + 1.2f, -1.5f}, {0, 30, 0}, Vec3(0.8f)});
    AddPlanet(planets, Hex(0x56D6B0), {{15.5f, y, 3}, kZero, Vec3(0.75f)});
    AddPlanet(planets, Hex(0xFFC531), {{-4, y, 10.5f}, kZero, Vec3(0.45f)});
    AddMoon(planets, {{6, y, -10}, kZero, Vec3(0.4f)}, Glowing(Hex(0xC9C3E6), 0.3f));
    AddMoon(planets, {{23, y, -6}, kZero, Vec3(0.3f)}, Glowing(Hex(0xE6D3C3), 0.3f));
    AddMoon(planets, {{-23, y, 6.5f}, kZero, Vec3(0.35f)}, Glowing(Hex(0xE6D3C3), 0.3f));
    // Faint orbits around the big planets, sweeping through the field so that the middle is never bare.
    const MeshBuilder orbits = space.WithoutShadow().Finer(24);
    orbits.Torus(9, 0.05f, Glowing(Hex(0xFFB98A).WithAlpha(0.35f)), {{-14.5f, y + 0.35f, -1.5f}});
    orbits.Torus(13.5f, 0.05f, Glowing(Hex(0x9C8CF0).WithAlpha(0.3f)), {{-14.5f, y + 0.35f, -1.5f}});
    orbits.Torus(7.5f, 0.05f, Glowing(Hex(0x7FE6C8).WithAlpha(0.3f)), {{15.5f, y + 0.35f, 3}});
    // Small rocks drifting far below, so that the dark between the planets is never empty.
    const MeshBuilder rocks = space.Finer(4);
    for (int i = 0; i < 14; ++i) {
        const Vec3 at{random.Float(-26, 26), y, random.Float(-12, 12)};
        AddMoon(rocks, {at, {0, random.Float(0, 360), 0}, Vec3(random.Float(0.08f, 0.16f))},
                Paint(Hex(0x6E6A8F), 0.2f));
    }
    AddScenery(scene, "Space", space.Build());
}

}  // namespace kb::ZuvurAruroz
