/*
 * Builds the match's models in code: twelve kinds of toy, the table with its floor and walls, and
 * the parts of each seat's tray. A toy kind pairs a mesh with a function that adds the fitting
 * collider to an object, so looks and physics are stated side by side, and the chosen detail
 * alters the mesh alone. AddTable puts its objects straight into the scene, while the tray, door,
 * cover, lamp and glow functions return a mesh for the caller to place. Those that take a seat
 * index read its colours from kSeats, whose at() throws when the index is out of range.
 */
#include "games/table/Matchers/Models.h"

#include <cmath>

#include "art/Palette.h"
#include "art/scenery/Colors.h"
#include "art/scenery/Layout.h"
#include "art/scenery/Terrain.h"
#include "engine/physics/Physics.h"

namespace kb::Matchers {

using namespace art;

namespace {

constexpr Color kTableWood = Hex(0xF2B872);
constexpr Color kTableRim = Hex(0xC97B45);
constexpr Color kFelt = Hex(0x5FC9B0);
constexpr Color kFeltRim = Hex(0x3FA58F);
constexpr Color kPit = Hex(0x1B2447);
constexpr Color kLampOff = Hex(0xFFFFFF);
constexpr float kRimWidth = 1.2f;

// The single place where detail has an effect: a close-up gets 260 in place of 34, and the toys'
// shapes and colliders stay the same.
float Pixels(Detail detail) {
    return detail == Detail::CloseUp ? 260 : 34;
}

// The art kit's heart, drawn smoother and lifted a little so that it sits on its middle.
Outline Heart(float size) {
    Outline heart = art::Heart(size * 17 / 32, 40);
    for (Vec2& point : heart) point.y += size / 16;
    return heart;
}

// The settings are captured by value, so the function stays valid after the toy's builder has
// returned. Shape cannot be deduced from the argument, so callers have to name it.
template <class Shape>
std::function<void(Object&)> Collides(typename Shape::Settings shape) {
    return [shape](Object& toy) { toy.Add<Shape>(shape).WithSurface(0.5f, 0.15f); };
}

ToyKind Ball(Detail detail) {
    const MeshBuilder mesh(Pixels(detail));
    mesh.Sphere(0.46f, Hex(0x4EC2ED));
    // The caps lie on shells of 0.465 and 0.466, a hair outside the 0.46 ball, or its surface
    // would hide them. The collider keeps to the plain ball.
    for (const Vec3& side : {Vec3{0, 1, 0}, Vec3{0, -1, 0}}) mesh.Cap(Vec3(0.465f), side, 28, kWhite);
    mesh.Cap(Vec3(0.466f), {1, 0.2f, 0}, 30, Hex(0xFFE500));
    mesh.Cap(Vec3(0.466f), {-1, 0.2f, 0}, 30, Hex(0xFF5D51));
    return {mesh.Build(), Collides<SphereCollider>({.radius = 0.46f})};
}

ToyKind Block(Detail detail) {
    const MeshBuilder mesh(Pixels(detail));
    mesh.Box(Vec3(0.78f), 0.14f, Hex(0x2FD1C0));
    for (const Vec3& face : {Vec3{0, 1, 0}, Vec3{0, -1, 0}}) {
        // The block's faces are 0.39 from its middle, so at 0.395 a patch stands just proud of
        // them. A patch faces up until turned, so the one underneath is flipped by 180 degrees.
        mesh.At({face * 0.395f, face.y > 0 ? kZero : Vec3{180, 0, 0}}).Patch(Star(0.26f, 0.12f), Matte(kCream));
    }
    for (const float side : kSides) {
        // The sign of the side turns the patch outwards: at +1, a turn of -90 about z takes up to
        // +x, and at -1 the opposite turn takes it to -x. The next line does the same about x for
        // the z faces.
        mesh.At({{side * 0.395f, 0, 0}, {0, 0, -90 * side}}).Patch(Circle(0.22f, 20), Matte(kCream));
        mesh.At({{0, 0, side * 0.395f}, {90 * side, 0, 0}}).Patch(RoundedRectangle({0.4f, 0.4f}, 0.08f), Matte(kCream));
    }
    return {mesh.Build(), Collides<BoxCollider>({.size = Vec3(0.78f)})};
}

ToyKind StarToy(Detail detail) {
    const MeshBuilder mesh(Pixels(detail));
    // A slab hangs down from the height it is given, so 0.28 thick at 0.14 runs from -0.14 to
    // 0.14. That centres the toy on its origin, where its box is centred too.
    mesh.At({{0, 0.14f, 0}}).Slab(Star(0.55f, 0.26f), 0.28f, 0.07f, Hex(0xFFB41F));
    mesh.At({{0, 0.145f, 0}}).Patch(Star(0.3f, 0.14f), Matte(Hex(0xFFE066)));
    return {mesh.Build(), Collides<BoxCollider>({.size = {0.95f, 0.3f, 0.9f}})};
}

ToyKind HeartToy(Detail detail) {
    const MeshBuilder mesh(Pixels(detail));
    // Again half the thickness up, so that the slab runs from -0.15 to 0.15 and fills the height
    // of its 0.3 box.
    mesh.At({{0, 0.15f, 0}}).Slab(Heart(1.05f), 0.3f, 0.08f, Hex(0xFF5FA8));
    mesh.At({{-0.18f, 0.155f, 0.2f}}).Patch(Circle(0.09f, 12), Matte(kWhite));
    return {mesh.Build(), Collides<BoxCollider>({.size = {0.95f, 0.3f, 0.85f}})};
}

ToyKind Donut(Detail detail) {
    const MeshBuilder mesh(Pixels(detail));
    mesh.Torus(0.3f, 0.2f, Hex(0xE9A35C));
    mesh.At({{0, 0.05f, 0}, kZero, {1, 0.75f, 1}}).Torus(0.3f, 0.19f, Hex(0xFF8FC8));
    const Color sprinkles[] = {kWhite, Hex(0xFFE500), Hex(0x4EC2ED), Hex(0x78D957)};
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 36 degrees close the circle. The sprinkles lean in and out by turns and run
        // through the four colours: number 5 sits at 190 degrees, takes colour 1 and leans towards
        // +z.
        const float angle = Radians(36.0f * static_cast<float>(i) + 10);
        const Vec3 at{std::cos(angle) * 0.3f, 0.2f, std::sin(angle) * 0.3f};
        mesh.Capsule(at, at + Vec3{0.06f, 0, 0.04f * (i % 2 ? 1 : -1)}, 0.025f, sprinkles[i % 4]);
    }
    return {mesh.Build(), Collides<BoxCollider>({.size = {0.95f, 0.36f, 0.95f}})};
}

ToyKind Duck(Detail detail) {
    const MeshBuilder mesh(Pixels(detail));
    const Color yellow = Hex(0xFFE500);
    mesh.Ellipsoid({0.42f, 0.28f, 0.32f}, yellow, {{-0.05f, 0, 0}});
    mesh.Sphere(0.21f, yellow, {{0.24f, 0.24f, 0}});
    mesh.Ellipsoid({0.12f, 0.05f, 0.09f}, Hex(0xFF8A2E), {{0.45f, 0.21f, 0}});
    for (const float side : kSides) mesh.Sphere(0.04f, kInk, {{0.36f, 0.3f, side * 0.11f}});
    mesh.Ellipsoid({0.18f, 0.1f, 0.06f}, Hex(0xF2C800), {{-0.08f, 0.06f, 0.3f}});
    mesh.Ellipsoid({0.18f, 0.1f, 0.06f}, Hex(0xF2C800), {{-0.08f, 0.06f, -0.3f}});
    // The head and beak reach forward and up from the body, so the box is shifted a little to +x
    // and +y to stay around the bulk of the duck.
    return {mesh.Build(), Collides<BoxCollider>({.size = {0.9f, 0.6f, 0.62f}, .centre = {0.02f, 0.04f, 0}})};
}

ToyKind Mushroom(Detail detail) {
    const MeshBuilder mesh(Pixels(detail));
    mesh.Cylinder(0.16f, 0.45f, kCream, {{0, -0.12f, 0}});
    mesh.Cap({0.46f, 0.36f, 0.46f}, kUp, 90, Hex(0xFF4F4F), {{0, 0.02f, 0}});
    // Closes the dome from below. A disc faces up, so it is flipped to be seen from underneath.
    mesh.Disc(0.42f, Matte(Hex(0xF6E3C4)), {{0, 0.02f, 0}, {180, 0, 0}});
    for (int i = 0; i < 6; ++i) {
        const float angle = Radians(60.0f * static_cast<float>(i));
        // The spots point outwards and up from the dome's centre, 60 degrees apart, on a shell
        // 0.005 larger than the dome so that they show. One more sits on the top.
        const Vec3 dir = Normalized(Vec3{std::cos(angle) * 0.8f, 0.75f, std::sin(angle) * 0.8f});
        mesh.Cap({0.465f, 0.365f, 0.465f}, dir, 13, kWhite, {{0, 0.02f, 0}});
    }
    mesh.Cap({0.465f, 0.365f, 0.465f}, kUp, 14, kWhite, {{0, 0.02f, 0}});
    return {mesh.Build(), Collides<BoxCollider>({.size = {0.88f, 0.78f, 0.88f}})};
}

ToyKind IceCream(Detail detail) {
    const MeshBuilder mesh(Pixels(detail));
    // Built standing along y, then laid along x by the quarter turn. What is drawn through this
    // builder ends up in the mesh that mesh.Build returns.
    const MeshBuilder lying = mesh.At({kZero, {0, 0, 90}});
    lying.Cone(0.04f, 0.24f, 0.62f, 0.02f, Hex(0xE8A45A), {{0, -0.2f, 0}});
    lying.Sphere(0.27f, Hex(0x9BF0C8), {{0, 0.18f, 0}});
    lying.Sphere(0.2f, Hex(0xFF9BD0), {{0, 0.42f, 0}});
    lying.Sphere(0.07f, Hex(0xFF4F4F), {{0, 0.62f, 0}});
    // The collider goes on the toy itself, not in the turned frame, so its long side is x. The
    // turn takes +y to -x, which puts the scoops on the negative side and the box's centre at
    // -0.05.
    return {mesh.Build(), Collides<BoxCollider>({.size = {1.1f, 0.54f, 0.54f}, .centre = {-0.05f, 0, 0}})};
}

ToyKind Rocket(Detail detail) {
    const MeshBuilder mesh(Pixels(detail));
    // The opposite turn to the ice cream's: +y goes to +x, so the nose points that way.
    const MeshBuilder lying = mesh.At({kZero, {0, 0, -90}});
    lying.Cylinder(0.2f, 0.6f, kWhite);
    lying.Cone(0.2f, 0.01f, 0.3f, 0.02f, Hex(0xFF5D51), {{0, 0.45f, 0}});
    lying.Disc(0.1f, Hex(0x4EC2ED), {{0.2f, 0.1f, 0}, {0, 0, -90}});
    for (int i = 0; i < 3; ++i) {
        // Three fins, 120 degrees apart round the body. The turn applies before the offset of 0.2,
        // so each fin is pushed out along its own direction.
        lying.At({{0, -0.25f, 0}, {0, 120.0f * static_cast<float>(i), 0}})
            .Box({0.36f, 0.22f, 0.06f}, 0.02f, Hex(0xFF5D51), {{0.2f, 0, 0}});
    }
    lying.Cone(0.14f, 0.18f, 0.1f, 0.02f, kSteel, {{0, -0.34f, 0}});
    return {mesh.Build(), Collides<BoxCollider>({.size = {1.05f, 0.45f, 0.45f}})};
}

ToyKind Car(Detail detail) {
    const MeshBuilder mesh(Pixels(detail));
    const Color green = Hex(0x78D957);
    mesh.Box({0.9f, 0.26f, 0.5f}, 0.09f, green, {{0, 0, 0}});
    mesh.Box({0.46f, 0.22f, 0.44f}, 0.09f, green, {{-0.05f, 0.22f, 0}});
    // Shorter and lower than the cabin but 0.02 wider, so the glass shows 0.01 out of either side
    // as windows and stays hidden at the front, back and top.
    mesh.Box({0.44f, 0.16f, 0.46f}, 0.05f, kGlass, {{-0.05f, 0.22f, 0}});
    for (const float x : {-0.28f, 0.28f}) {
        for (const float side : kSides) {
            // A cylinder stands along y, so the turn about x lays the wheel's axle across the car.
            mesh.At({{x, -0.12f, side * 0.26f}, {90, 0, 0}}).Cylinder(0.13f, 0.1f, kInk);
        }
    }
    return {mesh.Build(), Collides<BoxCollider>({.size = {0.92f, 0.5f, 0.6f}, .centre = {0, 0.05f, 0}})};
}

ToyKind Drum(Detail detail) {
    const MeshBuilder mesh(Pixels(detail));
    mesh.Cylinder(0.4f, 0.42f, Hex(0xA98BF0));
    for (const float y : {-0.21f, 0.21f}) mesh.Torus(0.4f, 0.07f, Hex(0xFFE500), {{0, y, 0}});
    mesh.Disc(0.36f, Matte(Hex(0x7B5CE0)), {{0, 0.215f, 0}});
    // One layer above the disc below it, since two surfaces at the same height would flicker.
    mesh.Disc(0.12f, Matte(kCream), {{0, 0.215f + kLayer, 0}});
    for (int i = 0; i < 8; ++i) {
        const float angle = Radians(45.0f * static_cast<float>(i));
        // Each cord twists by 0.4 radians, about 23 degrees, on its way up, roughly half the 45
        // degrees between cords. At 0.405 it runs just outside the 0.4 drum.
        mesh.Capsule({std::cos(angle) * 0.405f, -0.17f, std::sin(angle) * 0.405f},
                     {std::cos(angle + 0.4f) * 0.405f, 0.17f, std::sin(angle + 0.4f) * 0.405f}, 0.02f, Hex(0xFFE500));
    }
    return {mesh.Build(), Collides<BoxCollider>({.size = {0.85f, 0.5f, 0.85f}})};
}

ToyKind Pencil(Detail detail) {
    const MeshBuilder mesh(Pixels(detail));
    const MeshBuilder lying = mesh.At({kZero, {0, 0, 90}});
    lying.Cone(0.13f, 0.13f, 0.7f, 0.01f, Hex(0xFFC83D));
    // The parts meet end to end: the body ends at -0.35, and this cone, 0.22 long about -0.46,
    // runs from there to -0.57. The flip turns its narrow end away from the body.
    lying.Cone(0.13f, 0.02f, 0.22f, 0.01f, Hex(0xF6D6A8), {{0, -0.46f, 0}, {180, 0, 0}});
    lying.Cone(0.03f, 0.01f, 0.06f, 0.0f, kInk, {{0, -0.58f, 0}, {180, 0, 0}});
    lying.Cylinder(0.135f, 0.1f, kSteel, {{0, 0.4f, 0}});
    lying.Cylinder(0.13f, 0.14f, Hex(0xFF8FC8), {{0, 0.51f, 0}});
    return {mesh.Build(), Collides<BoxCollider>({.size = {1.2f, 0.28f, 0.28f}})};
}

}  // namespace

std::vector<ToyKind> ToyKinds(Detail detail) {
    return {Ball(detail),     Block(detail),    StarToy(detail), HeartToy(detail), Donut(detail), Duck(detail),
            Mushroom(detail), IceCream(detail), Rocket(detail),  Car(detail),      Drum(detail),  Pencil(detail)};
}

void AddTable(Scene& scene) {
    const MeshBuilder mesh(14);
    AddPlankFloor(mesh, {140, 90}, 2.4f, Hex(0xE8B47A), {{0, -6, 0}});
    const Vec2 top{2 * kTableHalfWidth, 2 * kTableHalfDepth};
    // Wider than the top by the rim's width on each side, and 0.05 lower, so the wood stands
    // slightly above its rim.
    mesh.Slab(RoundedRectangle(top + Vec2(2 * kRimWidth), 2.4f), 1.4f, 0.3f, kTableRim, {{0, -0.05f, 0}});
    mesh.Slab(RoundedRectangle(top, 1.6f), 0.6f, 0.1f, kTableWood, {{0, 0.0f, 0}});
    // The two felt patches sit one layer apart, and the smaller one on top leaves the darker edge
    // showing around it.
    mesh.Patch(Superellipse({13.6f, 13.4f}, 4), Matte(kFeltRim), {{0, kLayer, 0}});
    mesh.Patch(Superellipse({13, 12.8f}, 4), Matte(kFelt), {{0, 2 * kLayer, 0}});
    // The legs show past the table's corners at the widest screens.
    for (const float x : kSides) {
        for (const float z : kSides) {
            mesh.Cylinder(1.1f, 5.5f, kTableRim, {{x * (kTableHalfWidth - 2), -3.2f, z * (kTableHalfDepth - 2)}});
        }
    }
    AddScenery(scene, "Table", mesh.Build());

    // One unit thick about -0.5, so its upper face is at y 0, level with the wood that is drawn.
    // It reaches 2 past each edge and so runs on under the walls.
    scene.Add("TableTop", {{0, -0.5f, 0}})
        .Add<BoxCollider>({.size = {2 * kTableHalfWidth + 4, 1, 2 * kTableHalfDepth + 4}});
    // Walls higher than anything is carried, which no cast sees.
    const float height = 30;
    for (const float side : kSides) {
        // A wall is 1.2 thick and centred 0.6 beyond the edge, which puts its inner face exactly
        // on the table's edge.
        Object& across = scene.Add("Wall", {{side * (kTableHalfWidth + 0.6f), height / 2, 0}});
        across.layer = kIgnoreCastsLayer;
        across.Add<BoxCollider>({.size = {1.2f, height, 2 * kTableHalfDepth + 2}});
        Object& along = scene.Add("Wall", {{0, height / 2, side * (kTableHalfDepth + 0.6f)}});
        along.layer = kIgnoreCastsLayer;
        along.Add<BoxCollider>({.size = {2 * kTableHalfWidth + 2, height, 1.2f}});
    }
}

MeshPtr TrayMesh(int seat) {
    const SeatStyle& style = kSeats.at(seat);
    const MeshBuilder mesh(40);
    const float length = kTrayIn + kTrayOut;
    // The hatch stays at the origin and the tray reaches further one way than the other. With 5 in
    // and 3 out, the length is 8 and the middle 1, so it runs from -3 to 5.
    const float middle = (kTrayIn - kTrayOut) / 2;
    std::vector<Outline> holes{Circle(kHatchRadius, 40)};
    Outline tray = RoundedRectangle({length, 2 * kTrayHalfDepth}, 1.2f);
    // Only the tray's outline is shifted; the hole keeps its place about the origin, where the
    // rim, pit and doors are centred.
    for (Vec2& point : tray) point.x += middle;
    mesh.Slab(tray, kTrayTop, 0.15f, Mix(style.color, kWhite, 0.55f), {{0, kTrayTop, 0}}, holes);
    // The hatch's rim, and the pit under its doors.
    mesh.Torus(kHatchRadius + 0.05f, 0.28f, style.shade, {{0, kTrayTop, 0}});
    // Slightly wider than the hole, so that no gap shows between the pit and the edge.
    mesh.Disc(kHatchRadius + 0.1f, Matte(kPit), {{0, 0.03f, 0}});
    // The two holding slots.
    for (const float side : kSides) {
        const Vec3 at{kSlotIn, kTrayTop + kLayer, side * kSlotSpread};
        mesh.Ring(kSlotRadius - 0.22f, kSlotRadius, Matte(style.color), {at});
        // The disc ends where the ring begins, so the two can share a height without overlapping.
        mesh.Disc(kSlotRadius - 0.22f, Matte(Mix(style.color, kWhite, 0.75f)), {at});
    }
    // The plate under the score lights.
    mesh.At({{kLightOut, kTrayTop, 0}}).Box({0.9f, 0.2f, kLightSpacing * 6 + 0.1f}, 0.08f, style.shade);
    return mesh.Build();
}

// One half of the round door. The caller places and turns it.
MeshPtr DoorMesh(int seat) {
    const MeshBuilder mesh(60);
    Outline half;
    for (int i = 0; i <= 20; ++i) {
        const float angle = kPi * static_cast<float>(i) / 20;
        // Traces a half circle in 20 steps of 9 degrees, from (r, 0) through (0, -r) to (-r, 0);
        // the straight edge closes it. The radius is 0.15 more than the hatch's, so the door
        // overlaps the edge of the hole.
        half.push_back({std::cos(angle) * (kHatchRadius + 0.15f), -std::sin(angle) * (kHatchRadius + 0.15f)});
    }
    mesh.Slab(half, 0.12f, 0.03f, kSeats.at(seat).shade);
    return mesh.Build();
}

MeshPtr CoverMesh(int seat) {
    const MeshBuilder mesh(60);
    mesh.Disc(1.2f, Matte(kSeats.at(seat).shade));
    // Raised by a layer so that the emblem does not flicker against the disc.
    mesh.At({{0, kLayer, 0}}).Patch(Emblem(seat, 0.85f), Matte(kCream));
    return mesh.Build();
}

MeshPtr WinnerCoverMesh(int seat) {
    const MeshBuilder mesh(60);
    mesh.Cone(kHatchRadius + 0.1f, kHatchRadius, 0.2f, 0.06f, Hex(0xFFD23F), {{0, 0.1f, 0}});
    // The plate is 0.2 high about 0.1, so its top is at 0.2. The emblem is drawn twice there, the
    // smaller white one a layer higher, which leaves a border in the seat's colour.
    mesh.At({{0, 0.2f + kLayer, 0}}).Patch(Emblem(seat, 1.45f), Matte(kSeats.at(seat).color));
    mesh.At({{0, 0.2f + 2 * kLayer, 0}}).Patch(Emblem(seat, 1.1f), Matte(kWhite));
    return mesh.Build();
}

// White, for its material to colour.
MeshPtr LampMesh() {
    const MeshBuilder mesh(40);
    mesh.Cap({0.46f, 0.42f, 0.46f}, kUp, 90, Paint(kLampOff, 1, 0.45f));
    return mesh.Build();
}

MeshPtr SlotGlowMesh(int seat) {
    const MeshBuilder mesh(60);
    // Starts at the radius where the tray's own ring ends, so the glow surrounds the slot without
    // covering it.
    mesh.WithoutShadow().Ring(kSlotRadius, kSlotRadius + 0.35f,
                              Glowing(Mix(kSeats.at(seat).color, kWhite, 0.3f), 0.8f));
    return mesh.Build();
}

}  // namespace kb::Matchers
