/*
 * Builds the meshes of this game's floor, props and surroundings out of simple solids. Each mesh
 * function fills a MeshBuilder and returns what it built, while the two Add functions put one
 * finished mesh straight into the scene. The fruits lie flat around the origin, to be seen from
 * above, and FruitPictures pairs them with named materials as the pictures for the tiles. The
 * numbers of a model depend on each other, so moving one part usually means moving those that
 * touch it.
 */
#include "games/arena/Memory/Models.h"

#include <cmath>

#include "art/Palette.h"
#include "art/mesh/Outline.h"
#include "art/scenery/Colors.h"
#include "art/scenery/Sky.h"
#include "games/arena/Memory/GameManager.h"
#include "games/arena/family/Cast.h"

namespace kb::Memory {

using namespace art;

namespace {

constexpr Color kLeafGreen = Hex(0x4DBB5A);
constexpr Color kStem = Hex(0x8A5230);
constexpr Color kDeck = Hex(0xFFC24D);
constexpr Color kDeckStripe = Hex(0xFF7A3D);

// The detail goes to the builder as it is; FruitPictures chooses it for all the fruits.
MeshPtr Apple(float detail) {
    const MeshBuilder mesh(detail);
    mesh.Ellipsoid({1.15f, 0.75f, 1.1f}, Hex(0xF2463E), {{0, 0.6f, 0}});
    mesh.Cylinder(0.1f, 0.7f, Matte(kStem), {{0, 1.4f, 0}, {0, 0, 12}});
    mesh.Ellipsoid({0.45f, 0.08f, 0.22f}, kLeafGreen, {{0.45f, 1.45f, 0}, {0, 30, -20}});
    return mesh.Build();
}

MeshPtr Banana(float detail) {
    const MeshBuilder mesh(detail);
    std::vector<Vec3> points;
    for (int i = 0; i <= 8; ++i) {
        // Nine points from -60 to 60 degrees on an arc of radius 1.6. The shift of -1 centres the
        // bend on the tile: the middle lies at z 0.6 and the ends at -0.2.
        const float a = Radians(-60 + i * 15.0f);
        points.push_back({1.6f * std::sin(a), 0.45f, 1.6f * std::cos(a) - 1.0f});
    }
    mesh.Chain(points, 0.42f, Hex(0xFFD93D));
    // The dark tip and the stem sit on the chain's first and last points, so they follow when the
    // arc changes.
    mesh.Sphere(0.16f, Matte(Hex(0x6B4A2A)), {points.front()});
    mesh.Cylinder(0.14f, 0.4f, Matte(Hex(0x8FA83A)), {points.back() + Vec3{0.12f, 0, 0}, {0, 0, -90}});
    return mesh.Build();
}

MeshPtr Cherries(float detail) {
    const MeshBuilder mesh(detail);
    constexpr Color kCherry = Hex(0xC8183C);
    const Vec3 top{0.2f, 0.5f, -1.1f};
    for (const float side : kSides) {
        const Vec3 fruit{side * 0.65f, 0.55f, 0.45f};
        mesh.Sphere(0.6f, kCherry, {fruit});
        // Both stalks end in the same top point, where the leaf is fixed too. The middle point is
        // lifted by 0.35, which bends the stalk upwards.
        mesh.Chain({fruit + Vec3{0, 0.3f, -0.3f}, Lerp(fruit, top, 0.5f) + Vec3{0, 0.35f, 0}, top}, 0.07f,
                   Matte(Hex(0x5E8A2E)));
    }
    mesh.Ellipsoid({0.5f, 0.08f, 0.25f}, kLeafGreen, {top + Vec3{0.45f, 0, 0}, {0, -20, 0}});
    return mesh.Build();
}

MeshPtr Pear(float detail) {
    const MeshBuilder mesh(detail);
    constexpr Color kPear = Hex(0xB5D93A);
    // Two overlapping ellipsoids of one colour make the body, the wide one towards +z and the
    // narrow one towards the stem.
    mesh.Ellipsoid({0.95f, 0.6f, 0.9f}, kPear, {{0, 0.55f, 0.4f}});
    mesh.Ellipsoid({0.6f, 0.45f, 0.7f}, kPear, {{0, 0.6f, -0.55f}});
    mesh.Cylinder(0.09f, 0.6f, Matte(kStem), {{0, 0.7f, -1.35f}, {90, 0, 0}});
    mesh.Ellipsoid({0.4f, 0.07f, 0.2f}, kLeafGreen, {{0.35f, 0.75f, -1.4f}, {0, 40, 0}});
    return mesh.Build();
}

MeshPtr Grapes(float detail) {
    const MeshBuilder mesh(detail);
    constexpr Color kGrape = Hex(0x8A4FD8);
    const int rows[] = {4, 3, 3, 2, 1};
    for (int row = 0; row < 5; ++row) {
        for (int i = 0; i < rows[row]; ++i) {
            // Centres each row on x 0: a row of four lies at -0.825, -0.275, 0.275 and 0.825.
            const float x = (i - (rows[row] - 1) / 2.0f) * 0.55f;
            // Odd rows lie 0.08 higher, so that the bunch does not look flat.
            mesh.Sphere(0.32f, kGrape, {{x, 0.4f + (row % 2) * 0.08f, -0.85f + row * 0.45f}});
        }
    }
    mesh.Cylinder(0.08f, 0.5f, Matte(kStem), {{0, 0.5f, -1.25f}, {90, 0, 0}});
    mesh.Ellipsoid({0.5f, 0.07f, 0.28f}, kLeafGreen, {{0.45f, 0.55f, -1.15f}, {0, 25, 0}});
    return mesh.Build();
}

MeshPtr MelonSlice(float detail) {
    const MeshBuilder mesh(detail);
    Outline rind, flesh;
    for (int i = 0; i <= 16; ++i) {
        const float a = Radians(180.0f * i / 16);
        // Runs through half a circle, and the outline closes with the straight cut side. The flesh
        // has the same centre and a radius smaller by 0.25, which leaves that much rind showing.
        rind.push_back({1.45f * std::cos(a), -1.45f * std::sin(a) + 0.6f});
        flesh.push_back({1.2f * std::cos(a), -1.2f * std::sin(a) + 0.6f});
    }
    const Pose flat{{0, 0.05f, 0}, {90, 0, 0}};
    mesh.Extrude(rind, 0.35f, 0.06f, Hex(0x3FA34D), flat);
    // Thicker than the rind and set a little higher, so the flesh stands out above it instead of
    // sharing its surface.
    mesh.Extrude(flesh, 0.5f, 0.06f, Hex(0xFF5A6E), {{0, 0.08f, 0}, {90, 0, 0}});
    for (const float x : {-0.6f, 0.0f, 0.6f}) {
        // The outer seeds are moved by 0.12 along z, so the three follow a slight curve.
        mesh.Ellipsoid({0.08f, 0.06f, 0.13f}, Hex(0x2A1A1A), {{x, 0.36f, -0.2f + std::abs(x) * 0.2f}});
    }
    return mesh.Build();
}

}  // namespace

// Close-ups are built at four times the detail. If the list serves as LevelController::materials,
// its default pool of 6 takes in all six fruits; with fewer, a draw could run past the end.
std::vector<PictureMaterialPtr> FruitPictures(Detail detail) {
    const float pixels = detail == Detail::CloseUp ? 160 : 40;
    const std::pair<const char*, MeshPtr> fruits[] = {
        {"Apple", Apple(pixels)}, {"Banana", Banana(pixels)}, {"Cherries", Cherries(pixels)},
        {"Pear", Pear(pixels)},   {"Grapes", Grapes(pixels)}, {"Melon", MelonSlice(pixels)},
    };
    std::vector<PictureMaterialPtr> pictures;
    for (const auto& [name, mesh] : fruits) {
        pictures.push_back(std::make_shared<PictureMaterial>(PictureMaterial{MakeMaterial({.name = name}), mesh}));
    }
    return pictures;
}

// Has a material but no mesh, so code that draws a picture must allow for a null mesh.
PictureMaterialPtr BlankPicture() {
    return std::make_shared<PictureMaterial>(PictureMaterial{MakeMaterial({.name = "Tile_Blank"}), nullptr});
}

MeshPtr TileMesh(float size, Color top) {
    const MeshBuilder mesh(30);
    // The box is 0.7 high and centred at -0.35, which puts the tile's top at y 0. The smaller box
    // below reaches from -0.5 to -1 and so overlaps it, leaving no gap.
    mesh.Box({size, 0.7f, size}, 0.18f, Paint(top, 0.3f).Untinted(), {{0, -0.35f, 0}});
    mesh.Box({size - 0.3f, 0.5f, size - 0.3f}, 0.1f, Matte(Hex(0xB9A3E8)).Untinted(), {{0, -0.75f, 0}});
    return mesh.Build();
}

MeshPtr InlayMesh(float size) {
    const MeshBuilder mesh(30);
    // The corner radius grows with the size: an inlay of 3 has corners of 0.54.
    mesh.Slab(RoundedRectangle(Vec2(size), size * 0.18f), 0.1f, 0.04f, Paint(kWhite, 0.2f), {{0, 0.06f, 0}});
    return mesh.Build();
}

MeshPtr PodiumMesh(float radius, float height) {
    const MeshBuilder mesh(30);
    mesh.Cylinder(radius * 1.15f, 0.5f, Paint(Hex(0x6C5CE0), 0.5f), {{0, 0.25f, 0}});
    // Fills the space between the base, which ends at 0.5, and the top drum, which is 0.3 thick.
    // At a height of 2 the cone is 1.2 high and runs from 0.5 to 1.7. The height must therefore be
    // above 0.8.
    mesh.Cone(radius * 0.75f, radius * 0.85f, height - 0.8f, 0.1f, Paint(kCream, 0.4f),
              {{0, 0.5f + (height - 0.8f) / 2, 0}});
    mesh.Cylinder(radius, 0.3f, Paint(kOrange, 0.6f), {{0, height - 0.15f, 0}});
    for (int i = 0; i < 12; ++i) {
        const Vec3 at = AngleAxis(i * 30.0f, kUp) * Vec3{radius * 1.0f, height - 0.15f, 0};
        mesh.Sphere(0.13f, Glowing(Hex(0xFFF3A0), 0.9f), {at});
    }
    return mesh.Build();
}

MeshPtr PodiumFaceMesh(float radius) {
    const MeshBuilder mesh(30);
    // The underside lies at y 0, so the face can be placed at the podium's own height.
    mesh.Cylinder(radius * 0.88f, 0.1f, Paint(kInk, 0.5f), {{0, 0.05f, 0}});
    return mesh.Build();
}

MeshPtr HourglassMesh() {
    const MeshBuilder mesh(40);
    constexpr Paint kFrame = Paint(Hex(0xB0703A), 0.5f);
    constexpr Paint kSandPaint = Paint(Hex(0xFFC94A), 0.2f, 0.15f);
    for (const float y : {0.1f, 2.9f}) mesh.Cylinder(0.95f, 0.2f, kFrame, {{0, y, 0}});
    for (int i = 0; i < 3; ++i) {
        const Vec3 at = AngleAxis(i * 120.0f, kUp) * Vec3{0.8f, 1.5f, 0};
        // Posts of 2.6 around y 1.5 reach from 0.2 to 2.8, just between the two plates.
        mesh.Cylinder(0.08f, 2.6f, kFrame, {at});
    }
    const Paint glass(kGlass.WithAlpha(0.45f), 1);
    // The points are pairs of radius and height, with the waist of 0.12 at half height. The sand's
    // radii below stay smaller than the glass's, or it would show through the wall.
    mesh.Lathe({{0.05f, 0.2f}, {0.6f, 0.3f}, {0.55f, 0.9f}, {0.12f, 1.5f}, {0.55f, 2.1f}, {0.6f, 2.7f}, {0.05f, 2.8f}},
               glass);
    mesh.Lathe({{0.02f, 0.2f}, {0.5f, 0.3f}, {0.3f, 0.75f}, {0.02f, 0.9f}}, kSandPaint);
    // The thread of falling sand, from the waist at 1.5 down to the tip of the heap at 0.9.
    mesh.Cone(0.04f, 0.04f, 0.6f, 0, kSandPaint, {{0, 1.2f, 0}});
    return mesh.Build();
}

void AddCloudSea(Scene& scene, Vec2 floorHalfSize) {
    const MeshBuilder mesh(6);
    // A fixed seed gives the same sky at each run. One more or one fewer draw changes every cloud
    // after it.
    Generator random(17);
    // Far below, a pale floor of haze, and the clouds that drift over it.
    mesh.WithoutShadow().Disc(160, Glowing(Hex(0xCFEFFF), 0.5f), {{0, -30, 0}});
    for (int i = 0; i < 70; ++i) {
        // Turning by the golden angle while the reach grows with the square root spreads the
        // clouds evenly, without visible rings or spokes. The reach goes from 14 to about 89.
        const float angle = i * 137.5f;
        const float reach = 14 + std::sqrt(static_cast<float>(i)) * 9;
        const Vec3 at = AngleAxis(angle, kUp) * Vec3{reach, 0, 0};
        const float depth = random.Float(-22, -9);
        const float size = random.Float(1.6f, 2.8f);
        AddCloud(mesh, random, {{at.x, depth, at.z}, {0, random.Float(0, 360), 0}, Vec3(size)});
    }
    // Tufts that lap at the floor's rim.
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of 22.5 degrees on an ellipse that keeps 3 units outside the floor's half
        // size along both axes.
        const float t = i / 16.0f * 2 * kPi;
        const Vec3 at{std::cos(t) * (floorHalfSize.x + 3), -4.5f, std::sin(t) * (floorHalfSize.y + 3)};
        AddCloud(mesh, random, {at, {0, Degrees(t) + 90, 0}, Vec3(random.Float(0.9f, 1.3f))});
    }
    AddScenery(scene, "Clouds", mesh.Build());
}

void AddShowDeck(Scene& scene, Vec2 frameHalfSize, Vec2 deckHalfSize) {
    const MeshBuilder mesh(24);
    // Just below y 0, where the tiles have their tops, so the deck does not share a surface with
    // the floor.
    constexpr float kTop = -0.15f;
    const Outline deck = RoundedRectangle(2.0f * deckHalfSize, 3);
    // The second outline is the hole for the floor. It is 0.6 smaller than the frame, so the deck
    // reaches 0.3 under the frame on each side and no gap shows.
    mesh.Slab(deck, 1.4f, 0.3f, Paint(kDeck, 0.5f), {{0, kTop, 0}},
              {RoundedRectangle(2.0f * frameHalfSize - Vec2(0.6f), 1.2f)});
    // A stripe inset from the rim, and bulbs on the rim that alternate like a marquee's.
    const float inset = 1.1f;
    for (const float side : kSides) {
        // Raised by 0.01, or the stripe would flicker against the deck's surface.
        mesh.Tile({2.0f * (deckHalfSize.x - inset), 0.22f}, Matte(kDeckStripe),
                  {{0, kTop + 0.01f, side * (deckHalfSize.y - inset)}});
        mesh.Tile({0.22f, 2.0f * (deckHalfSize.y - inset)}, Matte(kDeckStripe),
                  {{side * (deckHalfSize.x - inset), kTop + 0.01f, 0}});
    }
    // Counts on across all four runs, so the colours go on alternating from one to the next.
    int bulb = 0;
    const auto bulbsAlong = [&](Vec3 from, Vec3 to, int count) {
        for (int i = 0; i < count; ++i, ++bulb) {
            const Color light = bulb % 2 ? kWhite : Hex(0xFF5FA8);
            // Each bulb sits in the middle of its share of the line, so none lands on an end: of
            // 26, the first is 1/52 of the way along.
            mesh.Sphere(0.24f, Glowing(light, 0.9f), {Lerp(from, to, (i + 0.5f) / count)});
        }
    };
    const float x = deckHalfSize.x - 0.45f, z = deckHalfSize.y - 0.45f, y = kTop + 0.1f;
    for (const float side : kSides) {
        // The runs stop 2 units short of the corners, which are rounded and would leave the last
        // bulbs hanging in the air.
        bulbsAlong({-x + 2, y, side * z}, {x - 2, y, side * z}, 26);
        bulbsAlong({side * x, y, -z + 2}, {side * x, y, z - 2}, 18);
    }
    // Spotlights beside the floor's far corners, leaning in at it.
    for (const float side : kSides) {
        const Vec3 foot{side * (frameHalfSize.x + 3.2f), kTop, -(frameHalfSize.y - 1)};
        // Turns the stand's +z towards the centre of the floor. The lamp is built in the stand's
        // space, so it takes over this heading and the scale of 1.6.
        const float heading = Degrees(std::atan2(-foot.x, -foot.z));
        const MeshBuilder stand = mesh.At({foot, {0, heading, 0}, Vec3(1.6f)});
        stand.Cylinder(0.7f, 0.3f, Paint(kInk, 0.5f), {{0, 0.15f, 0}});
        stand.Cylinder(0.14f, 3.6f, Paint(kSteel, 0.6f), {{0, 1.8f, 0}});
        const MeshBuilder lamp = stand.At({{0, 3.8f, 0}, {125, 0, 0}});
        lamp.Cylinder(0.7f, 1.1f, Paint(kInk, 0.5f));
        lamp.Disc(0.55f, Glowing(Hex(0xFFF6C8), 1), {{0, 0.56f, 0}});
        lamp.Torus(0.7f, 0.08f, Paint(kOrange, 0.6f), {{0, 0.5f, 0}});
    }
    // Bunches of balloons tied to the deck's sides, clear of the answer boards.
    const Color balloons[] = {Hex(0xFF5FA8), Hex(0x4EC2ED), Hex(0xFFD23F), Hex(0x8A6CFF)};
    // Runs on from bunch to bunch. Three balloons with four colours make each bunch start one
    // colour earlier: 0, 1, 2, then 3, 0, 1.
    int colour = 0;
    for (const float side : kSides) {
        for (const float end : kSides) {
            const Vec3 knot{side * (deckHalfSize.x - 1.2f), kTop, end * (deckHalfSize.y - 4.5f)};
            for (int i = 0; i < 3; ++i, ++colour) {
                // Three balloons 120 degrees apart, the second one 0.5 higher. The turn by 30 or
                // -30 keeps the bunches at the two ends from looking alike.
                const Vec3 at = knot + AngleAxis(i * 120.0f + end * 30, kUp) * Vec3{0.75f, 0, 0} +
                                Vec3{0, 4.2f + 0.5f * (i % 2), 0};
                mesh.Ellipsoid({0.62f, 0.75f, 0.62f}, Paint(balloons[colour % 4], 0.7f), {at});
                mesh.Cone(0.14f, 0.02f, 0.2f, 0, Paint(balloons[colour % 4]), {at - Vec3{0, 0.8f, 0}});
                // The string ends 0.85 below the balloon's centre, at the small cone that forms
                // its knot, so these offsets belong together.
                mesh.Chain({knot + Vec3{0, 0.1f, 0}, at - Vec3{0, 0.85f, 0}}, 0.025f, Matte(kWhite));
            }
        }
    }
    AddScenery(scene, "ShowDeck", mesh.Build());
}

}  // namespace kb::Memory
