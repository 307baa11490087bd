/*
 * Builds the looks of the pucks, the levels and the garden out of simple shapes. The small helpers
 * add their parts to a `MeshBuilder` they are given, and the public functions own that builder and
 * turn it into one mesh; the puck's looks and the garden are also put into the scene here. Flat
 * pieces that lie on one another are raised by multiples of `kLayer`, as faces at the same height
 * would flicker. Parts meant for tinting are white or nearly so, and those that must keep their
 * own colour are marked `Untinted`.
 */
#include "games/table/Buca/Models.h"

#include <cmath>

#include "art/Palette.h"
#include "art/props/MovingParts.h"
#include "art/scenery/Layout.h"
#include "art/scenery/Plants.h"
#include "art/scenery/Terrain.h"
#include "art/scenery/Walls.h"

namespace kb::Buca {

using namespace art;

namespace {

constexpr Color kHoleDark = Hex(0x2B3358);
constexpr Color kRailWood = Hex(0xE8A35C);
constexpr Color kRailCap = Hex(0xFFD69A);
constexpr Color kHedge = Hex(0x3FAE57);
constexpr Color kTeeMat = Hex(0x5DBB63);
constexpr Color kSpark = Hex(0xFFE94D);
constexpr Color kYellowBall = Hex(0xFFD23F);

// Lays a plan point on the ground: the plan's y becomes the world's z, and the height is given
// apart. For example, {3, -2} with a height of 1 becomes {3, 1, -2}.
Vec3 OnLawn(Vec2 point, float y = 0) {
    return {point.x, y, point.y};
}

// White, so that the colour comes from the material the shell is drawn with; the band around it is
// mixed a quarter of the way to ink and stays a shade darker under the same tint.
void ShapeShell(const MeshBuilder& mesh) {
    mesh.Cone(kPuckRadius, kPuckRadius * 0.9f, kPuckHeight, 0.16f, kWhite);
    mesh.Torus(kPuckRadius * 0.97f, 0.05f, Paint(Mix(kWhite, kInk, 0.25f)), {{0, -0.06f, 0}});
}

void ShapeTop(const MeshBuilder& mesh, int seat) {
    // The puck's origin is in its middle, so its upper face lies at half its height; the extra
    // 0.005 keeps the first disc clear of it.
    const float top = kPuckHeight / 2 + 0.005f;
    mesh.Disc(kPuckRadius * 0.66f, Matte(kCreamLip), {{0, top, 0}});
    mesh.Disc(kPuckRadius * 0.6f, Matte(kCream), {{0, top + kLayer, 0}});
    const float emblem = kPuckRadius * 0.4f;
    // The same emblem, 0.06 larger and one layer lower, shows around the coloured one as an
    // outline.
    mesh.Patch(Emblem(seat, emblem + 0.06f), Matte(kInk), {{0, top + 2 * kLayer, 0}});
    mesh.Patch(Emblem(seat, emblem), Matte(kSeats.at(seat).color), {{0, top + 3 * kLayer, 0}});
}

void AddRail(const MeshBuilder& mesh, Vec2 centre, Vec2 size) {
    mesh.Box({size.x, kWallHeight, size.y}, 0.22f, kRailWood, {OnLawn(centre, kWallHeight / 2)});
    // The cap is 0.12 thick and centred 0.04 above the rail, so it sinks 0.02 into the wood and
    // stands 0.1 proud of it.
    mesh.Box({size.x - 0.1f, 0.12f, size.y - 0.1f}, 0.05f, kRailCap, {OnLawn(centre, kWallHeight + 0.04f)});
}

void AddOuterWalls(const MeshBuilder& mesh) {
    // The long rails reach one wall thickness past the lawn at both ends and so fill the corners;
    // the short ones span just the lawn's width and do not overlap them. With centres half a
    // thickness outside, the inner faces lie on the lawn's edge.
    const float alongX = 2 * (kHalfLength + kWallThickness);
    const float sideZ = kHalfWidth + kWallThickness / 2, endX = kHalfLength + kWallThickness / 2;
    for (const float side : kSides) {
        AddRail(mesh, {0, side * sideZ}, {alongX, kWallThickness});
        AddRail(mesh, {side * endX, 0}, {kWallThickness, 2 * kHalfWidth});
        for (const float end : kSides) {
            AddPost(mesh, {OnLawn({end * endX, side * sideZ}, kWallHeight), {}, Vec3(0.55f)}, kBark, kCream);
        }
    }
}

void AddHedge(const MeshBuilder& mesh, const Block& block) {
    mesh.Box({block.size.x, kWallHeight + 0.2f, block.size.y}, 0.35f, kHedge,
             {OnLawn(block.centre, (kWallHeight + 0.2f) / 2)});
    // One tuft for each full 1.2 of the longer side, so a block shorter than that gets none.
    const int tufts = static_cast<int>(std::max(block.size.x, block.size.y) / 1.2f);
    const Vec2 along = block.size.x > block.size.y ? Vec2{1, 0} : Vec2{0, 1};
    const float length = std::max(block.size.x, block.size.y);
    for (int i = 0; i < tufts; ++i) {
        // Spreads the tufts evenly from 0.6 inside one end to 0.6 inside the other: a length of 5
        // gives 4 tufts, at about -1.9, -0.63, 0.63 and 1.9. The `max` keeps a single tuft from
        // dividing by zero.
        const Vec2 at = block.centre + along * (-length / 2 + 0.6f + i * (length - 1.2f) / std::max(1, tufts - 1));
        mesh.Sphere(0.55f, Paint(Mix(kHedge, kLeaf, 0.5f)), {OnLawn(at, kWallHeight + 0.2f)});
    }
}

void AddTee(const MeshBuilder& mesh) {
    mesh.Tile({3, 2 * kHalfWidth - 1}, Matte(kTeeMat), {OnLawn({kTeeX, 0}, 2 * kLayer)});
    // These rings mark the places that `SpawnBeside` hands out, so the gap of 4 and the slots have
    // to agree with it: slot 0 is the first seat, 1 and 2 are the second and third, and -1 is the
    // fourth.
    for (int slot = -1; slot < 3; ++slot) {
        const Vec2 spot = kSpawnRed + Vec2{0, 4.0f * static_cast<float>(slot)};
        mesh.Ring(kPuckRadius + 0.1f, kPuckRadius + 0.3f, Matte(kCream), {OnLawn(spot, 3 * kLayer)});
    }
    mesh.Tile({0.3f, 2 * kHalfWidth}, Matte(kCream), {OnLawn({kGateX, 0}, 2 * kLayer)});
    for (const float side : kSides) {
        AddPost(mesh, {OnLawn({kGateX, side * (kHalfWidth + kWallThickness / 2)}, kWallHeight), {}, Vec3(0.7f)}, kCream,
                kOrange);
    }
}

void AddFlag(const MeshBuilder& mesh, Vec2 at, bool isFinish) {
    mesh.Cylinder(0.1f, 3.8f, kWhite, {OnLawn(at, 1.9f)});
    mesh.Sphere(0.16f, kYellowBall, {OnLawn(at, 3.85f)});
    // The cloth has a frame of its own near the top of the pole, so its pieces are placed from
    // there, with y running down from 0, and are enlarged 1.35 times together.
    const MeshBuilder cloth = mesh.At({OnLawn(at, 3.75f), kZero, Vec3(1.35f)});
    if (!isFinish) {
        cloth.Extrude({{0, 0}, {1.5f, -0.45f}, {0, -0.9f}}, 0.06f, 0.02f, kRoofRed, {{0.05f, 0, 0}});
        return;
    }
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Color square = (row + column) % 2 == 0 ? kInk : kWhite;
            // The first square's centre is at 0.26 and its half width is 0.21, so the cloth begins
            // at 0.05, where the plain pennant does too.
            cloth.Box({0.42f, 0.42f, 0.06f}, 0.01f, square, {{0.26f + column * 0.42f, -0.21f - row * 0.42f, 0}});
        }
    }
}

// The hole is only drawn, as ever darker discs above the lawn with a white rim 0.18 wide; nothing
// is cut out of the floor. The flag stands off to one corner, clear of the opening.
void AddHole(const MeshBuilder& mesh, Vec2 hole, bool isFinish) {
    mesh.Disc(kHoleRadius + 0.18f, Matte(kWhite), {OnLawn(hole, 2 * kLayer)});
    mesh.Disc(kHoleRadius, Matte(kHoleDark), {OnLawn(hole, 3 * kLayer)});
    mesh.Disc(kHoleRadius * 0.7f, Matte(Mix(kHoleDark, kInk, 0.6f)), {OnLawn(hole, 4 * kLayer)});
    AddFlag(mesh, hole + Vec2{kHoleRadius + 0.5f, kHoleRadius + 0.2f}, isFinish);
}

}  // namespace

Ref<MeshRenderer> AddPuckLooks(Object& puck, int seat, MaterialPtr shell, Detail detail) {
    const float detailScale = detail == Detail::CloseUp ? 160 : 50;
    Object& looks = puck.AddChild("Looks");
    const MeshBuilder shellMesh(detailScale);
    ShapeShell(shellMesh);
    // The shell is a model apart from the top because its renderer takes the caller's material,
    // and is what the caller gets back.
    const Ref<MeshRenderer> stone = AddModel(looks, "Shell", shellMesh.Build()).Get<MeshRenderer>();
    stone->material = std::move(shell);
    const MeshBuilder top(detailScale);
    ShapeTop(top, seat);
    AddModel(looks, "Top", top.Build());
    // The seat's character rides on its puck, face to the camera however the puck spins.
    AddRider(looks, seat, {.pose = {{0, kPuckHeight / 2 + 0.6f, 0}, kZero, Vec3(1.05f)}, .detail = detail})
        .facesCamera = true;
    return stone;
}

MeshPtr TurnMarkerMesh(int seat) {
    const MeshBuilder mesh(60);
    const Paint color(kSeats.at(seat).color, 1, 0.35f);
    // Measured from the puck's middle, so the ring lies 0.15 above the puck's underside and 0.75
    // outside its edge.
    const float radius = kPuckRadius + 0.75f, y = -kPuckHeight / 2 + 0.15f;
    mesh.Torus(radius, 0.14f, color, {{0, y, 0}});
    for (int i = 0; i < 4; ++i) {
        const float heading = 45 + 90.0f * i;
        // Points in at the puck.
        const Outline tip{{-0.34f, -0.2f}, {0, 0.3f}, {0.34f, -0.2f}};
        // The frame is turned before the tip is placed, so one offset along z serves all four, at
        // headings of 45, 135, 225 and 315 degrees.
        mesh.At({{0, y, 0}, {0, heading, 0}})
            .Slab(tip, 0.16f, 0.04f, Paint(kWhite, 1, 0.35f).Untinted(), {{0, 0.16f, radius + 0.6f}});
    }
    return mesh.Build();
}

MeshPtr ShootHaloMesh(int seat) {
    const MeshBuilder mesh(40);
    const Color color = kSeats.at(seat).color;
    // Both colours of the glow are the seat's and differ in alpha alone, so it fades without
    // changing hue.
    mesh.Halo(2.1f, Glowing(color.WithAlpha(0.8f)).Untinted(), Glowing(color.WithAlpha(0)).Untinted());
    mesh.Ring(kPuckRadius + 0.25f, kPuckRadius + 0.45f, Glowing(kWhite).Untinted(), {{0, kLayer, 0}});
    return mesh.Build();
}

MeshPtr LawnMesh() {
    const MeshBuilder mesh(12);
    constexpr int kStripes = 12;
    const float stripe = 2 * kHalfLength / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        const Color shade = i % 2 == 0 ? kWhite : Hex(0xD8E6CC);
        // The half step puts each tile's centre in the middle of its stripe, so the first begins
        // at one edge of the lawn and the last ends at the other.
        mesh.Tile({stripe, 2 * kHalfWidth}, Matte(shade), {{-kHalfLength + (i + 0.5f) * stripe, 0, 0}});
    }
    return mesh.Build();
}

MeshPtr LevelMesh(const LevelPlan& plan, bool isFinish) {
    const MeshBuilder mesh(30);
    AddOuterWalls(mesh);
    for (const Block& block : plan.walls) AddHedge(mesh, block);
    AddTee(mesh);
    AddHole(mesh, plan.hole, isFinish);
    return mesh.Build();
}

MeshPtr HoleRingMesh() {
    const MeshBuilder mesh(40);
    mesh.Ring(kHoleRadius + 0.35f, kHoleRadius + 0.55f, Glowing(kCream.WithAlpha(0.8f)).Untinted());
    return mesh.Build();
}

MeshPtr KillerRailMesh(Vec2 size) {
    const MeshBuilder mesh(30);
    mesh.Box({size.x, 0.9f, size.y}, 0.1f, kWhite, {{0, 0.45f, 0}});
    const bool alongX = size.x > size.y;
    const float length = std::max(size.x, size.y), width = std::min(size.x, size.y);
    // About one zig for each 0.7 of length, and never fewer than 2, which also keeps the division
    // below from meeting zero. A length of 5 gives 7 zigs and so 8 points, from -2.1 to 2.1 in
    // steps of 0.6.
    const int zigs = std::max(2, static_cast<int>(length / 0.7f));
    std::vector<Vec2> bolt;
    for (int i = 0; i <= zigs; ++i) {
        const float t = -length / 2 + 0.4f + i * (length - 0.8f) / zigs;
        const float across = (i % 2 == 0 ? -1 : 1) * width * 0.22f;
        // The bolt follows the longer side; a square rail counts as running along z.
        bolt.push_back(alongX ? Vec2{t, across} : Vec2{across, t});
    }
    mesh.Ribbon(bolt, 0.18f, Glowing(kSpark).Untinted(), {{0, 0.91f, 0}});
    for (const float end : kSides) {
        const Vec2 at = (alongX ? Vec2{1, 0} : Vec2{0, 1}) * (end * (length / 2 - 0.1f));
        mesh.Cone(width * 0.45f, width * 0.35f, 1.2f, 0.08f, Paint(kInk).Untinted(), {OnLawn(at, 0.6f)});
        mesh.Sphere(width * 0.3f, Glowing(kSpark).Untinted(), {OnLawn(at, 1.25f)});
    }
    return mesh.Build();
}

MeshPtr ZapperMesh(Vec2 size) {
    const MeshBuilder mesh(40);
    mesh.Box({size.x, 1.2f, size.y}, 0.3f, kWhite, {{0, 0.6f, 0}});
    // The bolt is drawn in units of `s` and is 2 high, so it takes up 0.64 of the box's shorter
    // side whatever its size.
    const float s = std::min(size.x, size.y) * 0.32f;
    const Outline bolt{{-0.2f * s, s},   {0.5f * s, s},   {0.05f * s, 0.1f * s},  {0.45f * s, 0.1f * s},
                       {-0.35f * s, -s}, {0, -0.15f * s}, {-0.4f * s, -0.15f * s}};
    mesh.Patch(bolt, Glowing(kSpark).Untinted(), {{0, 1.21f, 0}});
    for (const float side : kSides) {
        // One factor drives both x and z, so the two lamps sit at opposite corners.
        mesh.Sphere(0.16f, Glowing(kSpark).Untinted(), {{side * size.x * 0.35f, 1.25f, side * size.y * 0.35f}});
    }
    return mesh.Build();
}

MeshPtr BumperMesh(float radius) {
    const MeshBuilder mesh(40);
    mesh.Cone(radius, radius * 0.92f, 1.1f, 0.35f, kWhite, {{0, 0.55f, 0}});
    mesh.Torus(radius * 0.98f, 0.14f, Paint(kWhite).Untinted(), {{0, 0.55f, 0}});
    // The bumper is 1.1 high, so the disc lies 0.01 above it.
    mesh.Disc(radius * 0.5f, Matte(kCream).Untinted(), {{0, 1.11f, 0}});
    return mesh.Build();
}

void AddGarden(Scene& scene, int levelCount) {
    const MeshBuilder mesh(12);
    // The lawns' outlines, 0.3 larger on each side, are gathered first, since the ground is laid
    // as one piece for the whole course.
    std::vector<Outline> lawns;
    for (int level = 0; level < levelCount; ++level) {
        const Vec3 origin = LevelOrigin(level);
        lawns.push_back(
            Moved(RoundedRectangle({2 * kHalfLength + 0.6f, 2 * kHalfWidth + 0.6f}, 0.2f), {origin.x, origin.z}));
    }
    AddGround(mesh, kGrass, {{0, -0.005f, 0}}, lawns);

    // Starts from a fixed number, so the garden comes out the same each time; one more draw
    // anywhere shifts what all later draws give.
    Generator dice(18);
    for (int level = 0; level < levelCount; ++level) {
        const float x = LevelOrigin(level).x;
        // Behind the lawn, trees and a hedge; in front, only what is low.
        for (int i = 0; i < 5; ++i) {
            const float along = x - kHalfLength + i * kHalfLength / 2;
            AddRoundTree(
                mesh,
                Spot({along + dice.Float(-2, 2), 0, kHalfWidth + 6.5f + dice.Float(0, 3)}, dice.Float(1.1f, 1.5f)),
                i % 2 == 0 ? kLeaf : Hex(0x63C45A));
        }
        for (int i = 0; i < 9; ++i) {
            const float along = x - kHalfLength + i * kHalfLength / 4;
            AddBush(mesh, Spot({along, 0, kHalfWidth + 3}, dice.Float(0.9f, 1.2f), dice.Float(0, 360)));
            AddFlower(mesh, Spot({along + 1.5f, 0, -kHalfWidth - 2.6f}, 1.3f), kFairColors.at(i % 6));
            AddGrassTuft(mesh, Spot({along + dice.Float(-1, 1), 0, -kHalfWidth - 4.5f - dice.Float(0, 2)}));
            AddFlower(mesh, Spot({along + 0.4f, 0, -kHalfWidth - 6.5f - dice.Float(0, 1)}, 1.5f),
                      kFairColors.at((i + 3) % 6));
        }
        // A flower bed at each end, so the garden reaches the edges.
        for (const float end : kSides) {
            for (int i = 0; i < 4; ++i) {
                // Adding the level shifts the order of the colours from one lawn to the next, and
                // the remainder keeps the index from 0 to 5.
                AddFlower(mesh, Spot({x + end * (kHalfLength + 3 + (i % 2) * 1.3f), 0, -3.5f + i * 2.2f}, 1.4f),
                          kFairColors.at((i + level) % 6));
            }
        }
        // Stepping stones to the next level.
        if (level + 1 < levelCount) {
            for (int i = 0; i < 5; ++i) {
                const float along = x + kHalfLength + kWallThickness + 2 + i * 2.5f;
                // The sine makes the path weave up to 2 to either side of the middle.
                mesh.Cone(0.8f, 0.75f, 0.12f, 0.05f, Hex(0xD9D2C3), {{along, 0.06f, 2.0f * std::sin(i * 1.3f)}});
            }
            AddRoundTree(mesh, Spot({x + kLevelSpacing / 2, 0, kHalfWidth + 1}, 1.2f));
            AddBush(mesh, Spot({x + kLevelSpacing / 2 - 3, 0, -kHalfWidth + 2}, 1.3f));
            AddBush(mesh, Spot({x + kLevelSpacing / 2 + 3, 0, -kHalfWidth - 1}, 1.1f), Hex(0x63C45A));
        }
    }
    for (const float end : {-1.0f, 1.0f}) {
        // The left end is reckoned from x = 0, so it counts on the first level lying there; the
        // right end follows the last level, so there has to be at least one.
        const float x = end < 0 ? -kHalfLength - 8 : LevelOrigin(levelCount - 1).x + kHalfLength + 8;
        AddFence(mesh, {{x, -kHalfWidth - 4}, {x, kHalfWidth + 6}}, kWood, 1.6f);
        AddRoundTree(mesh, Spot({x + end * 5, 0, 2}, 1.4f));
    }
    AddScenery(scene, "Garden", mesh.Build());
}

}  // namespace kb::Buca
