/*
 * Draws the street from a StreetPlan and sets up its lights. AddStreet cuts the road and pavements
 * into stretches along x, each built as a mesh of its own, then adds the town and the furniture as
 * one mesh each and a flat collider for the ground. The helpers only write into the MeshBuilder
 * they are given, and nothing reaches the scene until its Build result goes to AddScenery.
 * AddStreetLights is separate because its lamps stay single objects that the caller keeps.
 */
#include "games/arena/RuzivIvezad/Street.h"

#include <algorithm>

#include "art/mesh/Assembler.h"
#include "art/mesh/MeshBuilder.h"
#include "art/mesh/Outline.h"
#include "art/scenery/Buildings.h"
#include "art/scenery/Furnishings.h"
#include "art/scenery/Layout.h"
#include "art/scenery/Plants.h"
#include "art/scenery/Terrain.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "games/arena/RuzivIvezad/Types.h"

namespace kb::RuzivIvezad {

using namespace art;

namespace {

constexpr Color kAsphalt = Hex(0x4E5570);
constexpr Color kPavement = Hex(0xC9C3D6);
constexpr Color kKerb = Hex(0xE9E4F0);
constexpr Color kMarking = Hex(0xF7F3E8);
constexpr Color kZebra = Hex(0xFFF3D2);
constexpr float kZebraX = -14;
// The street is drawn in stretches of this length, so that a car's lamps light up only the stretch it is on.
constexpr float kStretch = 16;
constexpr Color kBuildingColors[] = {Hex(0xF08A6C), Hex(0x8E8FD8), Hex(0xF2C46B), Hex(0x7CC7B8), Hex(0xE58FB8)};

// A stretch of the street along x, from `from` to `to`.
struct Stretch {
    float from;
    float to;

    float Middle() const { return (from + to) / 2; }
    float Length() const { return to - from; }
    // Leaves out the far end, so a mark on a border belongs to one stretch: x = -10 goes to the
    // stretch that starts there, not to the one that ends there.
    bool Holds(float x) const { return x >= from && x < to; }
};

// The random details are seeded from where the stretch starts, so they differ along the street but
// come out alike on each build. Adding 1000 keeps the seed positive: a start of -90 gives 910.
void AddRoad(const MeshBuilder& mesh, const StreetPlan& plan, Stretch stretch) {
    const float depth = plan.farKerb - plan.nearKerb;
    const float middle = (plan.farKerb + plan.nearKerb) / 2;
    // Flat sheets are stacked in steps of kLayer so that they do not flicker through each other:
    // asphalt at 1, patches at 1.5, markings at 2, the crossing at 3.
    mesh.Tile({stretch.Length(), depth}, Matte(kAsphalt), {{stretch.Middle(), kLayer, middle}});
    // Dashes between lanes that run the same way, a double line between the two directions.
    for (std::size_t i = 1; i < plan.lanes.size(); ++i) {
        const float z = (plan.lanes[i - 1] + plan.lanes[i]) / 2;
        // With eight lanes this is i = 4, between the middles -2.1 and 2.1: the pair of lines lies
        // at z = -0.22 and 0.22.
        if (i == plan.lanes.size() / 2) {
            for (const float side : kSides) {
                mesh.Tile({stretch.Length(), 0.18f}, Matte(Hex(0xFFD25A)),
                          {{stretch.Middle(), 2 * kLayer, z + side * 0.22f}});
            }
            continue;
        }
        // Counts from the end of the street, not of the stretch, so the dashes keep their spacing
        // over the borders. A dash belongs to the stretch that holds its start and may stick out:
        // the one from -75 ends at -72.6, past the border at -74.
        for (float x = -plan.halfLength; x < plan.halfLength; x += 5) {
            if (stretch.Holds(x)) mesh.Tile({2.4f, 0.22f}, Matte(kMarking), {{x + 1.2f, 2 * kLayer, z}});
        }
    }
    for (const float z : {plan.nearKerb + 0.35f, plan.farKerb - 0.35f}) {
        mesh.Tile({stretch.Length(), 0.2f}, Matte(kMarking), {{stretch.Middle(), 2 * kLayer, z}});
    }
    // Mended patches and a manhole cover or two, so that the asphalt is not one flat sheet.
    Generator random(static_cast<std::uint32_t>(stretch.from + 1000));
    for (int i = 0; i < 2; ++i) {
        const float z = plan.lanes[random.Int(0, static_cast<int>(plan.lanes.size()))];
        // Braces make the two draws happen from left to right, which a repeatable result depends
        // on.
        const Vec2 size{random.Float(2.5f, 5), random.Float(1.6f, 2.6f)};
        mesh.Patch(RoundedRectangle(size, 0.5f), Matte(Darker(kAsphalt, 0.1f)),
                   {{random.Float(stretch.from + 3, stretch.to - 3), 1.5f * kLayer, z + random.Float(-0.6f, 0.6f)}});
    }
    const float cover = plan.lanes[random.Int(0, static_cast<int>(plan.lanes.size()))] + plan.laneWidth * 0.3f;
    mesh.Disc(0.7f, Matte(Darker(kAsphalt, 0.28f)),
              {{random.Float(stretch.from + 2, stretch.to - 2), 2 * kLayer, cover}});
}

void AddPavements(const MeshBuilder& mesh, const StreetPlan& plan, Stretch stretch) {
    for (const float side : kSides) {
        const float kerb = side < 0 ? plan.nearKerb : plan.farKerb;
        // Half the pavement's depth outwards from its kerb: 16.8 + 4 = 20.8 on the far side, -20.8
        // on the near one.
        const float centre = kerb + side * plan.pavementDepth / 2;
        // The top comes to 0.04. The joints below lie just over it at 0.05, and the kerb stone
        // rises to 0.13.
        mesh.Box({stretch.Length(), 0.24f, plan.pavementDepth}, 0.04f, Matte(kPavement),
                 {{stretch.Middle(), 0.12f - 0.2f, centre}});
        mesh.Box({stretch.Length(), 0.3f, 0.45f}, 0.08f, Matte(kKerb),
                 {{stretch.Middle(), -0.02f, kerb + side * 0.22f}});
        for (float x = -plan.halfLength + 2; x < plan.halfLength; x += 4) {
            if (stretch.Holds(x)) {
                mesh.Tile({0.08f, plan.pavementDepth - 0.8f}, Matte(Darker(kPavement, 0.08f)), {{x, 0.05f, centre}});
            }
        }
    }
    // The crossing that everybody ignores.
    if (!stretch.Holds(kZebraX)) return;
    // Stripes of 0.8 with gaps as wide. On a road from -16.8 to 16.8 that makes twenty, from z =
    // -15.6 to 15.6.
    for (float z = plan.nearKerb + 1.2f; z < plan.farKerb - 1; z += 1.6f) {
        mesh.Tile({5, 0.8f}, Matte(kZebra), {{kZebraX, 3 * kLayer, z + 0.4f}});
    }
}

// A fixed seed gives the same town each time. The buildings draw from the same generator as the
// trees after them, so one more draw early on changes everything later.
void AddTown(const MeshBuilder& mesh, const StreetPlan& plan) {
    Generator random(21);
    const float behind = plan.farKerb + plan.pavementDepth;
    for (float x = -plan.halfLength; x < plan.halfLength; x += 7.5f) {
        const float height = random.Float(9, 18);
        // The range for the colour counts on Int leaving out its upper bound, as there are five
        // colours. Each front stands 0.3 behind the pavement: 3.8 to the middle, less half of 7.
        AddCityBuilding(mesh.WithDetail(6), random,
                        {.size = {7, height, 7}, .wall = kBuildingColors[random.Int(0, 5)], .litShare = 0.4f},
                        {{x + 3.5f, 0, behind + 3.8f}});
    }
    const float before = plan.nearKerb - plan.pavementDepth;
    const Outline street = RoundedRectangle({plan.halfLength * 2, behind - before}, 0.1f);
    AddGround(mesh, Hex(0x8FD45F), {{0, -0.3f, (behind + before) / 2}}, {street});
    for (float x = -plan.halfLength + 3; x < plan.halfLength; x += 6.5f) {
        AddRoundTree(mesh.WithDetail(6), Spot({x + random.Float(-1, 1), 0, before - 2.5f}, random.Float(1, 1.3f)));
        AddBush(mesh.WithDetail(6), Spot({x + 3, 0, before - 1.2f}, random.Float(0.8f, 1.1f)));
    }
}

void AddFurniture(const MeshBuilder& mesh, const StreetPlan& plan) {
    // Benches at the bus stop, out of the bus's way.
    AddBench(mesh.WithDetail(12), Spot({-9, 0, plan.farKerb + 6.2f}, 1, 180));
    AddBench(mesh.WithDetail(12), Spot({9, 0, plan.farKerb + 6.2f}, 1, 180));
    AddTrafficCone(mesh.WithDetail(12), Spot({-22, 0, plan.nearKerb - 1.5f}));
    AddTrafficCone(mesh.WithDetail(12), Spot({23, 0, plan.farKerb + 1.5f}));
}

}  // namespace

// With a half length of 90 there are twelve stretches; the last runs from 86 and is cut off at 90,
// so it is only 4 long.
void AddStreet(Scene& scene, const StreetPlan& plan) {
    for (float x = -plan.halfLength; x < plan.halfLength; x += kStretch) {
        const Stretch stretch{x, std::min(x + kStretch, plan.halfLength)};
        const MeshBuilder street(8);
        AddRoad(street, plan, stretch);
        AddPavements(street, plan, stretch);
        AddScenery(scene, "Street", street.Build());
    }
    const MeshBuilder town(8);
    AddTown(town, plan);
    AddScenery(scene, "Town", town.Build());
    const MeshBuilder furniture(8);
    AddFurniture(furniture, plan);
    AddScenery(scene, "Furniture", furniture.Build());

    // What a crate breaks on.
    Object& ground = scene.Add("yer", {{0, -0.5f, 0}});
    // One unit thick and centred at -0.5, which puts its upper face at y = 0.
    ground.Add<BoxCollider>({.size = {plan.halfLength * 2 + 40, 1, 80}});
}

// Gives ten lamps, two at each of x = -22, -11, 0, 11 and 22. They share one head mesh but are
// separate objects, so each can be lit by itself, while the poles are gathered into a single mesh.
std::vector<Ref<Object>> AddStreetLights(Scene& scene, const StreetPlan& plan) {
    MeshBuilder poles(10);
    const MeshBuilder head(20);
    head.Sphere(0.6f, Glowing(kWhite, 0.7f));
    const MeshPtr headMesh = head.Build();
    Object& parent = scene.Add("StreetLights");
    std::vector<Ref<Object>> lamps;
    for (float x = -22; x <= 22; x += 11) {
        for (const float side : kSides) {
            const float z = side < 0 ? plan.nearKerb - 0.9f : plan.farKerb + 0.9f;
            Object& pole = parent.AddChild("LightPole", {{x, 0, z}});
            pole.Add<LightPole>();
            // Drawn at the pole's place in the street, since this mesh does not hang on the pole
            // object.
            poles.At({{x, 0, z}})
                .Lathe({{0.42f, 0}, {0.36f, 0.45f}, {0.14f, 0.7f}, {0.12f, 4.8f}, {0.36f, 5.05f}}, Matte(kDark));
            // The order of these additions is the order in which the caller gets the lamps, so
            // swapping the two loops would change how they blink.
            lamps.push_back(AddModel(pole, "Lamp", headMesh, {{0, 5.5f, 0}}));
        }
    }
    // Comes after the loops, when the builder holds all the poles.
    AddScenery(scene, "Poles", poles.Build());
    return lamps;
}

}  // namespace kb::RuzivIvezad
