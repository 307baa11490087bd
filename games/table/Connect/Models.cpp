/*
 * Builds the meshes for the puck, the board and the room, with the measurements of Grid.h, so that
 * holes, slots and pucks line up. The helpers add shapes to a MeshBuilder that the caller passes
 * in, and the caller turns the lot into one mesh. A puck is built in white and takes its seat's
 * colour from its material, which lets the blinking change it later.
 */
#include "games/table/Connect/Models.h"

#include <cmath>

#include "art/Palette.h"
#include "art/scenery/Colors.h"
#include "art/scenery/Layout.h"
#include "art/scenery/Terrain.h"
#include "games/table/Connect/Grid.h"

namespace kb::Connect {

using namespace art;

namespace {

constexpr Color kBoardWood = Hex(0xE9A35C);
constexpr Color kPostWood = Hex(0xB8693A);
constexpr Color kWallpaper = Hex(0xBFD9F5);
constexpr Color kWallStripe = Hex(0xD6E7FA);
constexpr Color kSkirting = Hex(0xFFF6E5);
constexpr Color kRug = Hex(0xFFB3A1);
constexpr Color kRugRim = Hex(0xF28A74);
constexpr float kWallZ = 9;

// One outline for each of the 42 cells, already moved to its place; column 0, row 0 has its middle
// at (-3.6, 1.1).
std::vector<Outline> CellHoles() {
    std::vector<Outline> holes;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            Outline hole = Circle(kHoleRadius, 28);
            for (Vec2& point : hole) point += Vec2{ColumnX(column), RowY(row)};
            holes.push_back(std::move(hole));
        }
    }
    return holes;
}

void AddPanel(const MeshBuilder& mesh, float z, const std::vector<Outline>& holes) {
    const float height = kBoardTop - kBoardBottom;
    Outline outline = RoundedRectangle({2 * kHalfWidth, height}, 0.4f);
    // Lifts an outline centred on zero until its lower edge is at kBoardBottom: being 8.1 high, it
    // moves up by 0.05 + 4.05 = 4.1 and reaches from 0.05 to 8.15.
    for (Vec2& point : outline) point.y += kBoardBottom + height / 2;
    mesh.Extrude(outline, kPanelThickness, 0.05f, kBoardWood, {{0, 0, z - kPanelThickness / 2}}, holes);
}

void AddStand(const MeshBuilder& mesh) {
    for (const float side : kSides) {
        // Adds half the post's width of 0.44, which puts its inner face flush with the panel's
        // edge at 4.65.
        const float x = side * (kHalfWidth + 0.22f);
        mesh.Box({0.44f, kBoardTop + 0.3f, 1.1f}, 0.14f, kPostWood, {{x, (kBoardTop + 0.3f) / 2, kPuckZ}});
        mesh.Box({0.7f, 0.45f, 3.2f}, 0.18f, kPostWood, {{x, 0.22f, kPuckZ}});
        mesh.Sphere(0.32f, kBoardWood, {{x, kBoardTop + 0.4f, kPuckZ}});
    }
    // The tray under the bottom row.
    mesh.Box({2 * kHalfWidth, 0.25f, 0.9f}, 0.08f, kPostWood, {{0, kBoardBottom - 0.12f, kPuckZ}});
}

void AddBlock(const MeshBuilder& mesh, const Pose& pose, Color color, int seat) {
    const MeshBuilder at = mesh.At(pose);
    at.Box(Vec3(1.3f), 0.25f, color, {{0, 0.65f, 0}});
    // The emblems lie 0.01 off the faces at 1.3 and -0.65; in the same plane the two surfaces
    // would flicker.
    at.Patch(Emblem(seat, 0.4f), Matte(kCream).Untinted(), {{0, 1.31f, 0}});
    at.At({{0, 0.65f, -0.66f}, {-90, 0, 0}}).Patch(Emblem(seat, 0.4f), Matte(kCream).Untinted());
}

void AddBall(const MeshBuilder& mesh, Vec3 at, float radius) {
    mesh.Sphere(radius, kRoofRed, {at + Vec3{0, radius, 0}});
    // The caps are 1 percent larger than the ball, so that their colours lie over the red.
    mesh.Cap(Vec3(radius * 1.01f), {0.3f, 1, -0.4f}, 40, kWhite, {at + Vec3{0, radius, 0}});
    mesh.Cap(Vec3(radius * 1.01f), {-0.5f, -0.2f, -0.8f}, 35, Hex(0xFFE066), {at + Vec3{0, radius, 0}});
}

void AddShelf(const MeshBuilder& mesh, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose);
    at.Box({4.4f, 5.2f, 1.4f}, 0.2f, Hex(0xFFF0D6), {{0, 2.6f, 0}});
    for (const float y : {1.7f, 3.4f}) at.Box({4.1f, 0.16f, 1.3f}, 0.05f, Hex(0xE8C79A), {{0, y, -0.05f}});
    const Color books[] = {Hex(0x4EC2ED), Hex(0xFF5D51), Hex(0x78D957), Hex(0xFFE500), Hex(0xA98BF0)};
    for (int i = 0; i < 5; ++i) {
        at.Box({0.32f, 1.2f - 0.1f * (i % 2), 0.9f}, 0.06f, books[i], {{-1.6f + 0.38f * i, 2.35f, -0.2f}});
    }
    at.Sphere(0.55f, Hex(0xFF9BD0), {{1.1f, 4.05f, -0.1f}});
    at.Box({1, 1, 1}, 0.2f, Hex(0x78D957), {{-1.1f, 4, -0.1f}});
    at.Box({1.2f, 0.9f, 0.9f}, 0.2f, Hex(0xFFE500), {{1.2f, 0.5f, -0.2f}});
}

}  // namespace

MeshPtr BuildPuck(int seat, Detail detail) {
    const MeshBuilder mesh(detail == Detail::CloseUp ? 200 : 60);
    // The puck is shaped lying flat, face up, and this turn points the face at the camera.
    const MeshBuilder face = mesh.At({{0, 0, 0}, {-90, 0, 0}});
    face.Cone(kPuckRadius, kPuckRadius, kPuckThickness, 0.08f, Paint(kWhite, 1), {{0, 0, 0}});
    const Paint groove(Mix(kWhite, kInk, 0.25f), 1);
    face.Torus(kPuckRadius * 0.78f, 0.035f, groove, {{0, kPuckThickness / 2 - 0.01f, 0}});
    const float emblem = kPuckRadius * 0.48f;
    // The ink emblem is 0.06 larger and 0.01 lower than the cream one, which leaves a dark rim.
    // Both are untinted, so they keep their colours whatever the puck's is.
    face.Patch(Emblem(seat, emblem + 0.06f), Matte(kInk).Untinted(), {{0, kPuckThickness / 2 + 0.012f, 0}});
    face.Patch(Emblem(seat, emblem), Matte(kCream).Untinted(), {{0, kPuckThickness / 2 + 0.022f, 0}});
    return mesh.Build();
}

Object& AddPuckModel(Object& puck, int seat, MeshPtr mesh) {
    Object& model = AddModel(puck, "Model", std::move(mesh));
    // Each puck gets a material of its own, though the mesh may be shared, so that Blink can tint
    // one puck without the others.
    model.Get<MeshRenderer>()->material = MakeMaterial({.name = "puck", .color = kSeats.at(seat).color});
    return model;
}

void AddBoard(Scene& scene) {
    const MeshBuilder mesh(50);
    const std::vector<Outline> holes = CellHoles();
    AddPanel(mesh, kFrontPanelZ, holes);
    AddPanel(mesh, kBackPanelZ, holes);
    AddStand(mesh);
    AddScenery(scene, "Board", mesh.Build());
}

void AddPlayroom(Scene& scene) {
    const MeshBuilder mesh(14);
    AddPlankFloor(mesh, {90, 40}, 1.4f, Hex(0xE8B47A), {{0, 0, kWallZ - 20}});
    // The wall, in stripes, with a skirting board along the floor.
    for (int stripe = -20; stripe < 20; ++stripe) {
        // For odd stripes left of zero the remainder is -1, which still counts as true, so the two
        // papers alternate across the middle too.
        mesh.Box({2, 24, 0.2f}, 0, stripe % 2 ? kWallpaper : kWallStripe, {{stripe * 2.0f + 1, 12, kWallZ}});
    }
    mesh.Box({80, 0.7f, 0.3f}, 0.1f, kSkirting, {{0, 0.35f, kWallZ - 0.2f}});

    mesh.Patch(Superellipse({9, 4.2f}, 3), Matte(kRugRim), {{0, kLayer, 0.5f}});
    // Smaller and one layer higher than the rim, which shows as a border around it.
    mesh.Patch(Superellipse({8.4f, 3.7f}, 3), Matte(kRug), {{0, 2 * kLayer, 0.5f}});

    AddShelf(mesh, {{-10.5f, 0, kWallZ - 1}});
    AddShelf(mesh, {{10.5f, 0, kWallZ - 1}, {0, 0, 0}, {0.9f, 0.8f, 1}});
    AddBlock(mesh, {{-7.6f, 0, -1.5f}, {0, 20, 0}}, kSeats[0].color, 0);
    // The block below is 1.3 high, so this one starts at 1.3 to stand on it.
    AddBlock(mesh, {{-8.3f, 1.3f, -1.3f}, {0, -10, 0}, Vec3(0.85f)}, kSeats[3].color, 3);
    AddBlock(mesh, {{7.8f, 0, -1.2f}, {0, -25, 0}}, kSeats[1].color, 1);
    AddBlock(mesh, {{9.3f, 0, -0.4f}, {0, 15, 0}, Vec3(0.8f)}, kSeats[2].color, 2);
    AddBall(mesh, {-10.5f, 0, 2}, 1.1f);
    AddBall(mesh, {12.5f, 0, 3}, 0.8f);
    AddScenery(scene, "Playroom", mesh.Build());
}

}  // namespace kb::Connect
