/*
 * Builds the meshes, templates and animations for the checkers table: pawns, board squares, cloth,
 * border and the picnic around them. Shapes are drawn with a MeshBuilder and built once; the
 * templates capture the finished mesh, so all their copies share it. Flat layers are stacked a few
 * thousandths apart to keep them from flickering against each other. Two things rest on other
 * classes: the pawn's looks are made for the scales PlayerController works with, and the squares
 * and cloth patches fit the grids that LevelManager lays out.
 */
#include "games/table/Checkers/Models.h"

#include <cmath>

#include "art/Palette.h"
#include "art/cast/Acts.h"
#include "art/effects/Tracks.h"
#include "art/mesh/Assembler.h"
#include "art/scenery/Layout.h"
#include "art/scenery/Plants.h"
#include "art/scenery/Terrain.h"
#include "games/table/Checkers/Board.h"
#include "games/table/Checkers/PlayerController.h"

namespace kb::Checkers {

using namespace art;

namespace {

constexpr Color kLightSquare = Hex(0xF6D7A4);
constexpr Color kDarkSquare = Hex(0xB46A3C);
constexpr Color kBoardWood = Hex(0xD9924F);
constexpr Color kBoardSide = Hex(0xA45E33);
constexpr Color kClothLight = Hex(0xFFF6E5);
constexpr Color kClothDark = Hex(0xC9D3F0);
// Equal to LevelManager::kRockPitch, so that patches laid at that pitch meet edge to edge.
constexpr float kClothPatch = 5;

// The looks are drawn at these scales, so their meshes are made at the inverse ones.
constexpr Vec3 kRegularScale{4, 0.1f, 4};

// Takes the dark wood on the squares of even rank and file, which is where seat 1's pawns begin.
class CheckeredSquare : public Component {
protected:
    // Done at the start and not when the template is filled in, because LevelManager sets the
    // position only after making the tile.
    void OnStart() override {
        const Vec3 corner = transform().Position() / kSquare;
        // Adding a half before the floor rounds to the nearest whole number, so a slightly inexact
        // position still gives the right square. The corner {-8, -8} gives -4 and -4, sum -8, and
        // is dark; its neighbour at {-6, -8} gives -7. In C++ -7 % 2 is -1, which is why the test
        // compares with 0 and not with 1.
        const int rank = static_cast<int>(std::floor(corner.x + 0.5f)) + static_cast<int>(std::floor(corner.z + 0.5f));
        object().GetInChildren<MeshRenderer>()->material->color = rank % 2 == 0 ? kDarkSquare : kLightSquare;
    }
};

// Draws a pawn centred on its origin. The body is white, so that the material's seat colour shows
// through, while the emblem and the glow are untinted and keep their own colours.
void ShapePawn(const MeshBuilder& mesh, int seat, bool lit) {
    const float top = kPawnHeight / 2;
    const Paint body(kWhite, 1, lit ? 0.25f : 0);
    const Paint groove(Mix(kWhite, kInk, 0.3f), 1, lit ? 0.2f : 0);
    mesh.Cone(kPawnRadius, kPawnRadius * 0.96f, kPawnHeight, 0.12f, body);
    mesh.Torus(kPawnRadius * 0.99f, 0.045f, groove, {{0, -0.03f, 0}});
    mesh.Torus(kPawnRadius * 0.8f, 0.035f, groove, {{0, top - 0.015f, 0}});
    const float emblem = kPawnRadius * 0.52f;
    // A dark emblem slightly larger than the cream one above it, which leaves an outline 0.07
    // wide.
    mesh.Patch(Emblem(seat, emblem + 0.07f), Matte(kInk).Untinted(), {{0, top + 0.012f, 0}});
    mesh.Patch(Emblem(seat, emblem), Matte(kCream).Untinted(), {{0, top + 0.022f, 0}});
    if (!lit) return;
    mesh.Torus(kPawnRadius + 0.1f, 0.07f, Glowing(kWhite).Untinted(), {{0, -top + 0.07f, 0}});
    // Fades from 0.7 opacity at the middle to nothing at the rim, just above the pawn's foot.
    mesh.Halo(kPawnRadius + 0.55f, Glowing(kWhite.WithAlpha(0.7f)).Untinted(), Glowing(kWhite.WithAlpha(0)).Untinted(),
              {{0, -top + 0.01f, 0}});
}

// The lit one stands a little larger, so that the pawns which may be taken up catch the eye.
MeshPtr BuildPawn(int seat, bool lit, Detail detail) {
    // Finer curves for pawns seen close up, coarser ones elsewhere.
    const MeshBuilder mesh(detail == Detail::CloseUp ? 160 : 40);
    ShapePawn(lit ? mesh.At({.scale = Vec3(1.1f)}) : mesh, seat, lit);
    return mesh.Build();
}

// A look at its scale, over a model that undoes it.
Object& AddLook(Object& looks, std::string name, Vec3 scale, MeshPtr mesh, Color color) {
    Object& look = looks.AddChild(std::move(name), {.scale = scale});
    // The two scales multiply to 1: for {4, 0.1, 4} the model gets {0.25, 10, 0.25}. No part of
    // the scale may be 0 here, since it is divided by.
    Object& model = look.AddChild("Model", {.scale = 1.0f / scale});
    model.Add<MeshRenderer>({.mesh = std::move(mesh), .material = MakeMaterial({.name = "pawn", .color = color})});
    return look;
}

// Moves the "Looks" child and not the pawn itself, so the pawn's place on the board is untouched.
// It rises 0.9 in 0.3 seconds, falls back by 0.6 and makes one full turn meanwhile, ending in the
// pose it began with.
ClipPtr Hop() {
    return std::make_shared<AnimationClip>(AnimationClip{
        0.6f,
        true,
        {{"Looks", Channel::Position, {{0, kZero}, {0.3f, {0, 0.9f, 0}, Ease::OutQuad}, {0.6f, kZero, Ease::InQuad}}},
         {"Looks", Channel::Rotation, {{0, kZero}, {0.6f, {0, 360, 0}, Ease::Linear}}}}});
}

// A clip without tracks, so a state that uses it moves nothing.
ClipPtr Resting() {
    return std::make_shared<AnimationClip>(AnimationClip{1, true, {}});
}

void ShapeClothPatch(const MeshBuilder& patch) {
    AddCheckeredFloor(patch, Vec2(kClothPatch), kClothPatch / 2, kClothLight, kClothDark);
}

void AddCrumbs(const MeshBuilder& patch) {
    for (const Vec2& crumb : {Vec2{0.9f, 1.2f}, Vec2{1.3f, 0.7f}, Vec2{0.6f, 0.5f}}) {
        patch.Sphere(0.09f, Matte(Hex(0xE6B77A)), {OnGround(crumb, 2 * kLayer)});
    }
}

void AddPetals(const MeshBuilder& patch) {
    for (int i = 0; i < 5; ++i) {
        const float turn = i * 72.0f;
        // Five petals 72 degrees apart, on a ring of radius 0.2. Turning each by the opposite
        // angle points its long side outward from the centre.
        patch.Ellipsoid(
            {0.16f, 0.03f, 0.08f}, Matte(Hex(0xFFB3C7)),
            {{-1.2f + 0.2f * std::cos(Radians(turn)), 2 * kLayer, -1 + 0.2f * std::sin(Radians(turn))}, {0, -turn, 0}});
    }
    patch.Sphere(0.07f, Matte(Hex(0xFFE066)), {{-1.2f, 3 * kLayer, -1}});
}

// The dress function adds details on top of the cloth and may be null for a plain patch.
Template ClothPatch(std::string name, void (*dress)(const MeshBuilder&)) {
    const MeshBuilder mesh(12);
    ShapeClothPatch(mesh);
    if (dress) dress(mesh);
    return {std::move(name), [built = mesh.Build()](Object& patch) {
                // The patch itself is placed at height 0, so the model is lowered to the level of
                // the board's underside.
                AddModel(patch, "Cloth", built, {{0, kClothY, 0}}).Get<MeshRenderer>()->isStatic = true;
            }};
}

void AddBasket(const MeshBuilder& mesh, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose);
    const Color wicker = Hex(0xE0A55E), weave = Hex(0xC98641);
    at.Box({4.2f, 2.2f, 3}, 0.35f, wicker, {{0, 1.1f, 0}});
    // The bands are 0.1 larger than the basket and so stand out by 0.05 on each side.
    for (const float y : {0.5f, 1.1f, 1.7f}) at.Box({4.3f, 0.18f, 3.1f}, 0.09f, weave, {{0, y, 0}});
    // The lid, woven, in two flaps either side of the handle.
    for (const float side : kSides) {
        // Each flap is 2 wide and centred 1.07 from the middle, which leaves a gap of 0.14 between
        // them for the handle.
        const MeshBuilder flap = at.At({{side * 1.07f, 2.3f, 0}});
        flap.Box({2, 0.2f, 3.1f}, 0.08f, wicker);
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Skips every other cell, so 8 of the 15 are raised and the lid looks woven.
                if ((row + column) % 2) continue;
                flap.Box({0.55f, 0.06f, 0.5f}, 0.02f, weave, {{-0.62f + column * 0.62f, 0.11f, -1.2f + row * 0.6f}});
            }
        }
    }
    // Half a ring, turned upright to form the handle.
    at.Torus(1.3f, 0.17f, Hex(0xB06E35), {{0, 2.4f, 0}, {90, 90, 0}}, 180);
    at.Box({0.9f, 0.12f, 1.6f}, 0.05f, kClothDark, {{1.6f, 2.45f, 1.2f}, {0, 20, 8}});
}

void AddPie(const MeshBuilder& mesh, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose);
    const Color crust = Hex(0xF2B765);
    at.Cone(1.8f, 2.1f, 0.2f, 0.08f, kWhite, {{0, 0.1f, 0}});
    at.Cone(1.5f, 1.6f, 0.45f, 0.12f, crust, {{0, 0.42f, 0}});
    at.Disc(1.45f, Matte(Hex(0xD94C6A)), {{0, 0.66f, 0}});
    for (const float offset : {-0.8f, 0.0f, 0.8f}) {
        at.Box({0.22f, 0.1f, 2.6f}, 0.04f, crust, {{offset, 0.7f, 0}});
        // Laid 0.02 higher than the strips it crosses, so their top faces do not coincide.
        at.Box({2.6f, 0.1f, 0.22f}, 0.04f, crust, {{0, 0.72f, offset}});
    }
}

void AddJug(const MeshBuilder& mesh, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose);
    // The outline is given as pairs of radius and height and is spun around the upright axis.
    at.Lathe({{0.8f, 0}, {1, 0.6f}, {0.95f, 1.6f}, {0.7f, 2.2f}, {0.75f, 2.4f}}, Paint(kGlass, 1), {});
    at.Disc(0.7f, Matte(Hex(0xFFE27A)), {{0, 2.3f, 0}});
    at.Torus(0.55f, 0.14f, kGlass, {{1, 1.4f, 0}, {90, 0, 0}});
    for (const float angle : {40.0f, 160.0f, 280.0f}) {
        at.Disc(0.18f, Matte(Hex(0xF7E03B)),
                {{0.4f * std::cos(Radians(angle)), 2.32f, 0.4f * std::sin(Radians(angle))}});
    }
}

void AddCupcakes(const MeshBuilder& mesh, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose);
    at.Cone(1.9f, 2.2f, 0.2f, 0.08f, Hex(0xFFD3DA), {{0, 0.1f, 0}});
    const Color frosting[] = {Hex(0xFFF6E5), Hex(0xFF9BD0), Hex(0xA98BF0), Hex(0xFFF6E5)};
    for (int i = 0; i < 4; ++i) {
        // The cakes sit a quarter turn apart, and the 0.4 radians turn the whole group off the
        // axes. The frosting list needs one entry for each.
        const MeshBuilder cake =
            at.At({{0.8f * std::cos(i * kPi / 2 + 0.4f), 0.2f, 0.8f * std::sin(i * kPi / 2 + 0.4f)}});
        cake.Cone(0.4f, 0.55f, 0.5f, 0.05f, Hex(0x8FD4F0), {{0, 0.25f, 0}});
        cake.Sphere(0.52f, frosting[i], {{0, 0.6f, 0}, {}, {1, 0.7f, 1}});
        cake.Sphere(0.13f, kRoofRed, {{0, 0.98f, 0}});
    }
}

void AddPlate(const MeshBuilder& mesh, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose);
    at.Cone(1.7f, 2, 0.2f, 0.08f, kWhite, {{0, 0.1f, 0}});
    for (const float side : kSides) {
        const MeshBuilder sandwich = at.At({{side * 0.75f, 0.2f, side * 0.2f}, {0, side * 25, 0}});
        // Bread from 0 to 0.2, filling from 0.2 to 0.3 and bread from 0.3 to 0.5: each layer's
        // centre follows from the ones below it.
        sandwich.Box({1.2f, 0.2f, 1.2f}, 0.08f, Hex(0xF3D9A4), {{0, 0.1f, 0}});
        sandwich.Box({1.25f, 0.1f, 1.25f}, 0.05f, kLeaf, {{0, 0.25f, 0}});
        sandwich.Box({1.2f, 0.2f, 1.2f}, 0.08f, Hex(0xF3D9A4), {{0, 0.4f, 0}});
    }
}

void AddCup(const MeshBuilder& mesh, const Pose& pose, Color color) {
    const MeshBuilder at = mesh.At(pose);
    at.Cone(0.45f, 0.6f, 1.2f, 0.08f, color, {{0, 0.6f, 0}});
    at.Disc(0.5f, Matte(Hex(0xFFE27A)), {{0, 1.16f, 0}});
    at.Torus(0.3f, 0.09f, color, {{0.62f, 0.6f, 0}, {90, 0, 0}});
}

void AddMelonSlice(const MeshBuilder& mesh, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose);
    // Starts at the tip and adds nine points along an arc from -40 to 40 degrees. The outline is
    // then laid flat, and the seeds sit at 0.72, just above its thickness of 0.7.
    Outline wedge{{0, 0}};
    for (int i = 0; i <= 8; ++i) {
        const float angle = Radians(-40 + i * 10.0f);
        wedge.emplace_back(1.6f * std::sin(angle), 1.6f * std::cos(angle));
    }
    at.Extrude(wedge, 0.7f, 0.08f, Hex(0xFF7C8A), {{0, 0, 0}, {-90, 0, 0}});
    for (const float x : {-0.4f, 0.0f, 0.4f}) at.Sphere(0.07f, kInk, {{x, 0.72f, 1.0f}});
}

void AddGrapes(const MeshBuilder& mesh, const Pose& pose) {
    const MeshBuilder at = mesh.At(pose);
    for (int i = 0; i < 9; ++i) {
        // About 137.5 degrees from one grape to the next, with a distance that grows with the
        // square root of the index: this spreads them evenly without rows. The middle one sits at
        // 0.45 and the outermost at about 0.32, which makes a low heap.
        const float angle = i * 2.4f;
        const float r = 0.25f * std::sqrt(static_cast<float>(i));
        at.Sphere(0.3f, Hex(0xA98BF0), {{r * std::cos(angle), 0.3f + 0.05f * (9 - i) / 3, r * std::sin(angle)}});
    }
    at.Capsule({0, 0.6f, 0}, {0.3f, 0.9f, 0.3f}, 0.06f, kBark);
}

}  // namespace

PawnMeshes MakePawnMeshes(int seat, Detail detail) {
    return {BuildPawn(seat, false, detail), BuildPawn(seat, true, detail)};
}

Object& AddPawnLooks(Object& pawn, int seat, const PawnMeshes& meshes) {
    const Color color = kSeats.at(seat).color;
    Object& looks = pawn.AddChild("Looks");
    AddLook(looks, "Regular", kRegularScale, meshes.regular, color);
    // Made at its full scale first, because AddLook divides by it, and only then shrunk to 0 so
    // that the regular look alone is seen.
    AddLook(looks, "InTurn", PlayerController::kInTurnScale, meshes.inTurn, color).SetLocalScale(0);
    // Sits on the pawn, since the hop's tracks look for a child named "Looks".
    pawn.Add<Animator>(MakeController({{"Rest", Resting()}, {"Win", Hop(), "win"}}));
    return looks;
}

// The trail starts just above the board, half a pawn's height below the holder.
Template PawnTrail(int seat) {
    return {"Trail", [seat](Object& holder) {
                AddGroundTrail(holder, {.scale = 2.4f,
                                        .color = kSeats.at(seat).color.WithAlpha(0.55f),
                                        .position = {0, -kPawnHeight / 2 + 0.02f, 0}});
            }};
}

ControllerPtr ScorePulse() {
    // The empty path means the object that carries the animator. It swells to 1.35 within 0.12
    // seconds and is back at 1 by 0.3.
    const auto pulse = std::make_shared<AnimationClip>(
        AnimationClip{0.3f, true, {{"", Channel::Scale, {{0, kOne}, {0.12f, Vec3(1.35f)}, {0.3f, kOne}}}}});
    return MakeController({{"Rest", Resting()}, {"Pulse", pulse, "puanAldi"}});
}

Template BoardSquare(float size) {
    const MeshBuilder mesh(40);
    // The tile is shifted by half its side, so the square's origin is a corner, as CheckeredSquare
    // expects.
    mesh.Tile({1, 1}, Matte(kWhite), {{0.5f, 0, 0.5f}});
    return {"Square", [size, tile = mesh.Build()](Object& square) {
                // LevelManager reads this scale as the step between tiles, so it must stay equal
                // to the side of a square.
                square.SetLocalScale({size, 1, size});
                AddModel(square, "Model", tile, {{0, 0.004f, 0}});
                square.Add<CheckeredSquare>();
            }};
}

std::vector<Template> ClothPatches() {
    return {ClothPatch("Cloth", nullptr), ClothPatch("ClothWithCrumbs", AddCrumbs),
            ClothPatch("ClothWithPetals", AddPetals)};
}

// The caller keeps the border's material, so recolouring it later changes the rim. The heights go
// up from the wood at 0.002 over the squares at 0.004 to the rim at 0.006.
void AddBoard(Scene& scene, MaterialPtr border) {
    const float outer = kHalfBoard + kFrameWidth;
    const MeshBuilder mesh(30);
    mesh.Box({2 * outer, kBoardThickness, 2 * outer}, 0.2f, kBoardSide, {{0, -kBoardThickness / 2 - 0.02f, 0}});
    mesh.Tile(Vec2(2 * outer - 0.3f), Matte(kBoardWood), {{0, 0.002f, 0}});
    AddScenery(scene, "Board", mesh.Build());

    const MeshBuilder rim(30);
    // Cut 0.1 wider than the squares on each side, so the rim does not cover them.
    const Outline hole = RoundedRectangle(Vec2(2 * kHalfBoard + 0.2f), 0.1f);
    rim.Patch(RoundedRectangle(Vec2(2 * outer - 0.35f), 0.3f), Matte(kWhite), {{0, 0.006f, 0}}, {hole});
    AddModel(scene.Add("BoardBorder"), "Rim", rim.Build()).Get<MeshRenderer>()->material = std::move(border);
}

void AddPicnic(Scene& scene) {
    const MeshBuilder mesh(12);
    AddGround(mesh, kGrass, {{0, kClothY - 0.01f, 0}});
    // One layer above the cloth. All items stand at least 12.4 from the middle along x, well clear
    // of the board's edge at 8.7.
    const float y = kClothY + kLayer;
    AddBasket(mesh, {{-14.2f, y, 3.5f}, {0, 12, 0}, Vec3(0.8f)});
    AddPlate(mesh, {{13.6f, y, -4}, {0, -20, 0}, Vec3(0.9f)});
    AddCup(mesh, {{12.4f, y, 3.2f}, {}, Vec3(0.9f)}, Hex(0xFF9BA6));
    AddCup(mesh, {{14.6f, y, 5.6f}, {0, 140, 0}, Vec3(0.9f)}, Hex(0x9FD8FF));
    AddMelonSlice(mesh, {{-12.6f, y, -5.5f}, {0, 30, 0}});
    AddGrapes(mesh, {{-15.5f, y, -2}});
    AddGrapes(mesh, {{16.5f, y, 0.5f}, {0, 70, 0}});
    AddMelonSlice(mesh, {{18.5f, y, 7}, {0, -150, 0}});
    AddMelonSlice(mesh, {{-19, y, 8}, {0, 120, 0}});
    AddPie(mesh, {{21, y, -3.5f}});
    AddJug(mesh, {{20.5f, y, 2.5f}, {0, 200, 0}});
    AddCupcakes(mesh, {{-20.5f, y, -4}});
    AddCup(mesh, {{-21.5f, y, 2.5f}, {0, 60, 0}, Vec3(0.9f)}, Hex(0xFFE27A));
    for (const Vec3& at : {Vec3{-17.5f, y, 7}, Vec3{17.5f, y, -7.5f}, Vec3{-18.5f, y, -8}}) {
        AddFlower(mesh, Spot(at, 1.4f), kWhite);
    }
    AddScenery(scene, "Picnic", mesh.Build());
}

}  // namespace kb::Checkers
