/*
 * Builds the look of the farm and the chick itself. AddFarmyard draws yard, fences and
 * surroundings into one mesh, all measured from the same FarmLayout, so a changed layout moves
 * them together. ChickTemplate puts together the object that LevelManager spawns, with the
 * colliders and the animator that Chicken relies on. The pen floor and the hen house are separate
 * meshes, made for one seat each.
 */
#include "games/arena/RozavEdova/Models.h"

#include <cmath>

#include "art/Palette.h"
#include "art/cast/Acts.h"
#include "art/effects/Streams.h"
#include "art/mesh/Outline.h"
#include "art/props/Creatures.h"
#include "art/props/Fittings.h"
#include "art/scenery/Buildings.h"
#include "art/scenery/Furnishings.h"
#include "art/scenery/Layout.h"
#include "art/scenery/Plants.h"
#include "art/scenery/Scatter.h"
#include "art/scenery/Terrain.h"
#include "art/scenery/Walls.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "games/arena/RozavEdova/Chicken.h"
#include "games/arena/RozavEdova/LevelManager.h"

namespace kb::RozavEdova {

using namespace art;

namespace {

constexpr Color kMeadow = Hex(0x8FD45F);
constexpr Color kTrodden = Hex(0xE9C58A);
constexpr Color kStraw = Hex(0xFFF1C2);
constexpr Color kFenceWood = Hex(0xE0A062);
constexpr Color kHouseWood = Hex(0xC97B4A);

// The yard's size is given as half extents and the pen's as full ones. With yard.x 12, penInset 1
// and penSize.x 6, the centre lies 16 from the middle, on the side of the seat.
Vec2 PenCentre(const FarmLayout& farm, int seat) {
    return {kSeats[seat].side * (farm.yard.x + farm.penInset + farm.penSize.x / 2), kSeats[seat].end * farm.penZ};
}

void AddYard(const MeshBuilder& mesh, const FarmLayout& farm) {
    const Outline yard = RoundedRectangle(farm.yard * 2.0f + 2.4f, 1.6f);
    // Collects the outlines of the yard and the pens, which AddGround gets at the end so that the
    // meadow leaves them to the patches drawn here.
    std::vector<Outline> holes{yard};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        holes.push_back(Moved(RoundedRectangle(farm.penSize + 0.4f, 0.3f), PenCentre(farm, seat)));
        // Bare earth, which shows while the pen's coop is not in play.
        mesh.Patch(holes.back(), Matte(Darker(kTrodden, 0.08f)), {{0, kLayer, 0}});
    }
    // Flat pieces that overlap lie at one, two or three times kLayer. At the same height they
    // would flicker through each other.
    mesh.Patch(yard, Matte(kTrodden), {{0, kLayer, 0}});
    // Paths from the yard to each gate, so that the way into a pen reads at a glance.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Vec2 pen = PenCentre(farm, seat);
        const float gate = kSeats[seat].side * (farm.yard.x + 1.2f);
        const float inner = kSeats[seat].side * (farm.yard.x + farm.penInset + 0.1f);
        // Runs from the edge of the yard's patch to just inside the pen, 0.2 longer at both ends
        // to close the seams. With yard.x 12 and penInset 3, it spans 13.2 to 15.1 and is 2.3
        // long. The abs keeps the length positive on the negative side.
        mesh.Tile({std::abs(inner - gate) + 0.4f, farm.penSize.y - 0.8f}, Matte(Lighter(kTrodden, 0.08f)),
                  {{(gate + inner) / 2, 2 * kLayer, pen.y}});
    }
    AddGround(mesh, kMeadow, {}, holes);

    // Scattered grain round a feeding ring in the middle, and a few worn patches, so that the open yard reads as one.
    Generator random(5);
    mesh.Ring(3.2f, 3.7f, Matte(Darker(kTrodden, 0.06f)), {{0, 2 * kLayer, 0}});
    for (int i = 0; i < 6; ++i) {
        const Vec2 at{random.Float(-0.8f, 0.8f) * farm.yard.x, random.Float(-0.7f, 0.7f) * farm.yard.y};
        // Keeps the centres of the worn patches away from the ring, whose outer radius is 3.7. A
        // skipped patch is not drawn again elsewhere, so there may be fewer than six.
        if (Length(at) < 5) continue;
        mesh.Patch(Blob({random.Float(1.2f, 2.2f), random.Float(0.8f, 1.4f)}, random), Matte(Darker(kTrodden, 0.04f)),
                   {{at.x, 2 * kLayer, at.y}, {0, random.Float(0, 180), 0}});
    }
    for (int i = 0; i < 90; ++i) {
        const float angle = random.Float(0, 360);
        // The square root spreads the grain evenly over the disc, as area grows with the square of
        // the radius: a draw of 0.25 gives 1.5, half the reach, which encloses a quarter of the
        // area. Without it the grain would crowd the middle.
        const float reach = std::sqrt(random.Float(0, 1)) * 3;
        const Vec3 at = AngleAxis(angle, kUp) * Vec3{reach, 0, 0};
        mesh.Disc(0.09f, Matte(i % 3 ? Hex(0xFFE08A) : Hex(0xF5C45E)), {{at.x, 3 * kLayer, at.z}});
    }
}

// Round the yard, with a gap before each pen; each pen closed on its three other sides and low on the yard's.
void AddFences(const MeshBuilder& mesh, const FarmLayout& farm) {
    const MeshBuilder wood = mesh.WithDetail(10);
    const Vec2 rim = farm.yard + 1.3f;
    // Bounds of the gap before a pen, mirrored for the negative end. With penZ 5 and penSize.y 6
    // the gap runs from 2 to 8, so a side has one fence from -2 to 2 and one beyond 8 at each end.
    // The layout must keep gapLow above 0 and gapHigh below rim.y.
    const float gapLow = farm.penZ - farm.penSize.y / 2;
    const float gapHigh = farm.penZ + farm.penSize.y / 2;
    for (const float end : kSides) AddFence(wood, {{-rim.x, end * rim.y}, {rim.x, end * rim.y}}, kFenceWood, 1.5f);
    for (const float side : kSides) {
        AddFence(wood, {{side * rim.x, -gapLow}, {side * rim.x, gapLow}}, kFenceWood, 1.5f);
        for (const float end : kSides) {
            AddFence(wood, {{side * rim.x, end * gapHigh}, {side * rim.x, end * rim.y}}, kFenceWood, 1.5f);
        }
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Vec2 pen = PenCentre(farm, seat);
        const Vec2 half = farm.penSize / 2.0f + 0.3f;
        const float side = kSeats[seat].side;
        // Subtracting along the seat's side always leads towards the yard, for pens on the left
        // and on the right. The fence below starts and ends on this edge, which leaves it open.
        const float yardSide = pen.x - side * half.x;
        const float outerSide = pen.x + side * half.x;
        AddFence(wood,
                 {{yardSide, pen.y - half.y},
                  {outerSide, pen.y - half.y},
                  {outerSide, pen.y + half.y},
                  {yardSide, pen.y + half.y}},
                 kFenceWood, 1.5f);
        // A low board that a chick flies over.
        wood.Box({0.3f, 0.35f, farm.penSize.y}, 0.06f, Matte(Lighter(kFenceWood, 0.15f)), {{yardSide, 0.18f, pen.y}});
    }
}

void AddSurroundings(const MeshBuilder& mesh, const FarmLayout& farm) {
    // Half extents of the area kept free of scenery. The full pen width counts, since a pen lies
    // wholly outside the yard.
    const Vec2 clear{farm.yard.x + farm.penInset + farm.penSize.x + 1.6f, farm.yard.y + 2};
    const MeshBuilder far = mesh.WithDetail(7);
    const Vec2 barn{-7, clear.y + 6};
    const Vec2 house{9, clear.y + 5.5f};
    AddBarn(far, Spot(OnGround(barn), 1.2f, 180));
    AddHouse(far, Spot(OnGround(house), 1.05f, 192), Hex(0xF4E3C1));
    for (const float x : {-1.5f, 2.5f}) AddHayBale(far, Spot({x, 0, clear.y + 3.2f}, 1.1f, x * 20));

    Scatter around(mesh.WithDetail(5), {.clear = clear, .seed = 8});
    // These circles are set before the first Place, so that the scatter knows of the barn, the
    // house and the two bales by then.
    around.Avoid(barn, 6);
    around.Avoid(house, 4.5f);
    around.Avoid({0, clear.y + 3.2f}, 4);
    around.Place({.count = 8, .radius = 1.1f, .distance = {0.5f, 4}},
                 [](const MeshBuilder& at, Generator&) { AddHayBale(at); });
    around.Place({.count = 22, .radius = 1.2f, .distance = {0, 5}},
                 [](const MeshBuilder& at, Generator&) { AddBush(at, {}, Hex(0x5CC46A)); });
    around.Place({.count = 40, .radius = 0.5f, .scale = {0.9f, 1.3f}, .distance = {0, 7}},
                 [](const MeshBuilder& at, Generator& random) {
                     static constexpr Color kPetals[] = {kWhite, Hex(0xFFD84A), Hex(0xFF8FB1), Hex(0xB58CFF)};
                     AddFlower(at, {}, random.Pick(kPetals));
                 });
    around.Place({.count = 24, .radius = 0.6f, .distance = {0, 6}},
                 [](const MeshBuilder& at, Generator&) { AddGrassTuft(at, {}, Hex(0x6CC04E)); });
    const auto tree = [](const MeshBuilder& at, Generator& random) {
        static constexpr Color kLeaves[] = {kLeaf, Hex(0x5FC35A), Hex(0x3FAE62)};
        AddRoundTree(at, {}, random.Pick(kLeaves));
    };
    // Small trees near and larger ones behind; the two distance ranges overlap from 12 to 14, so
    // no bare band shows between them.
    around.Place({.count = 26, .radius = 2.2f, .scale = {1, 1.4f}, .distance = {4, 14}}, tree);
    around.Place({.count = 30, .radius = 2.6f, .scale = {1.3f, 1.9f}, .distance = {12, 30}}, tree);
}

}  // namespace

ControllerPtr ChickController() {
    // Made on the first call and shared by every chick after that. Peck has no flag, so it is what
    // remains once StandStill has cleared them all; Eat plays the same clip under a flag of its
    // own.
    static const ControllerPtr controller = MakeController({
        {"Peck", clips::ChickPeck()},
        {"Walk", clips::ChickWalk(), ChickAnims::walk},
        {"Run", clips::ChickRun(), ChickAnims::run},
        {"Eat", clips::ChickPeck(), ChickAnims::eat},
    });
    return controller;
}

// Of the model: a chick is about 1.9 tall, and 2.8 once it has been carried; a character is 3.8.
constexpr float kChickScale = 1.1f;

// Body, animator and Chicken sit on the same object because Chicken::OnStart looks for the other
// two there. Gravity is off and y is frozen, so a chick keeps the height it was spawned at.
Template ChickTemplate() {
    return {"Chick", [](Object& chick) {
                chick.Add<RigidBody>(
                    {.mass = 0.3f, .useGravity = false, .frozenPosition = {.y = true}, .frozenRotation = kAllAxes});
                // Wide enough to meet the yard's fence before the chick reaches its borders.
                chick.Add<SphereCollider>({.radius = 1.1f, .centre = {0, 0.2f, 0}}).AsTrigger();
                Object& box = chick.AddChild("Box");
                box.layer = kChickBoxLayer;
                box.Add<BoxCollider>({.size = {0.9f, 1.2f, 0.9f}, .centre = {0, 0.2f, 0}}).AsTrigger();
                // Lowered by the spawn height, which brings the model's origin to the ground while
                // the object itself stays at 0.61.
                Object& model = chick.AddChild("Model", {{0, -LevelManager::kSpawnHeight, 0}});
                AddChick(model, {.pose = {.scale = Vec3(kChickScale)}, .detail = Detail::Crowd});
                chick.Add<Animator>(ChickController());
                Chicken& chicken = chick.Add<Chicken>();
                chicken.borderOffset = 1.8f;  // Which keeps a grown chick inside its pen's fence.
                chicken.pfx = AddFootDust(model, {.scale = 0.35f, .color = Hex(0xF2DDB0), .playOnWake = true});
            }};
}

MeshPtr PenFloorMesh(Vec2 size, Color seat) {
    const MeshBuilder mesh(20);
    mesh.Slab(RoundedRectangle(size, 0.4f), 0.12f, 0.05f, Matte(kStraw), {});
    // The seat's colour serves only as the seed, and the slab is straw for everyone. A red of 0.5
    // gives 53; seats with the same red get the same straw.
    Generator random(static_cast<std::uint64_t>(seat.r * 100) + 3);
    // Loose straw.
    for (int i = 0; i < 26; ++i) {
        const Vec2 at{random.Float(-0.45f, 0.45f) * size.x, random.Float(-0.45f, 0.45f) * size.y};
        mesh.Box({0.08f, 0.05f, random.Float(0.5f, 0.9f)}, 0, Matte(Hex(0xF2D27A)).Untinted(),
                 {{at.x, 0.03f, at.y}, {0, random.Float(0, 180), 0}});
    }
    return mesh.Build();
}

MeshPtr HenHouseMesh(int seat, Detail detail) {
    const MeshBuilder mesh(detail == Detail::CloseUp ? 60 : 24);
    const SeatStyle& style = kSeats[seat];
    for (const float x : kSides) {
        for (const float z : kSides) mesh.Box({0.22f, 1, 0.22f}, 0.04f, Matte(kBark), {{x * 1.3f, 0.5f, z * 1.0f}});
    }
    // Its underside is at 1.95 - 0.95 = 1, the top of the four legs, so a change to either height
    // has to move the other.
    mesh.Box({3.2f, 1.9f, 2.6f}, 0.25f, Paint(kHouseWood, 0.3f), {{0, 1.95f, 0}});
    mesh.Box({3.3f, 0.25f, 2.7f}, 0.08f, Paint(style.color, 0.4f), {{0, 1.05f, 0}});
    // A pitched roof in the seat's colour.
    for (const float side : kSides) {
        mesh.Box({1.95f, 0.22f, 3.1f}, 0.08f, Paint(style.shade, 0.5f), {{side * 0.85f, 3.3f, 0}, {0, 0, -side * 32}});
    }
    // The front wall is at z = -1.3, so the door stands out by 0.07 and is not hidden in it. The
    // ramp leads off on the same side.
    mesh.Box({0.9f, 1.1f, 0.12f}, 0.1f, Matte(kInk), {{0, 1.75f, -1.31f}});
    mesh.Box({0.8f, 0.08f, 1.8f}, 0.02f, Matte(kWood), {{0, 0.55f, -2.0f}, {-32, 0, 0}});
    // The seat's emblem on a flag above it.
    mesh.Cylinder(0.07f, 2.4f, Matte(kCream), {{1.2f, 4.0f, 0.4f}});
    mesh.Box({1.3f, 0.9f, 0.08f}, 0.05f, Paint(style.color, 0.4f), {{1.85f, 4.7f, 0.4f}});
    // One emblem on each face of the flag, which is 0.08 thick about z = 0.4. The one towards -z
    // is turned round to face outwards.
    ShapeBadge(mesh, seat, 0.32f, {{1.85f, 4.7f, 0.36f}, {0, 180, 0}});
    ShapeBadge(mesh, seat, 0.32f, {{1.85f, 4.7f, 0.45f}});
    return mesh.Build();
}

void AddFarmyard(Scene& scene, const FarmLayout& layout) {
    const MeshBuilder mesh(12);
    AddYard(mesh, layout);
    AddFences(mesh, layout);
    AddSurroundings(mesh, layout);
    AddScenery(scene, "Farmyard", mesh.Build());
}

}  // namespace kb::RozavEdova
