#include "games/tap/Zuvozid/Models.h"

#include "art/cast/Acts.h"
#include "art/cast/CastClips.h"
#include "art/cast/Character.h"
#include "art/mesh/MeshBuilder.h"
#include "art/scenery/Colors.h"
#include "art/scenery/Sky.h"
#include "engine/physics/Collider.h"
#include "games/tap/Zuvozid/GameManager.h"
#include "games/tap/Zuvozid/Level.h"
#include "games/tap/Zuvozid/Markers.h"
#include "games/tap/Zuvozid/Obstacle.h"
#include "games/tap/Zuvozid/Road.h"

namespace kb::Zuvozid {

using namespace art;

namespace {

constexpr float kRunnerScale = 5.4f;
constexpr float kObstacleDepth = 6;
// A marker of the stage's streaming, where the camera's forward ray meets it: behind the course, at the lanes' middle.
constexpr float kMarkerZ = -12;

constexpr float kSurface = kRoadThickness / 2;
// The foot of the scenery, near the bottom of the view.
constexpr float kBackdropY = -46;

// The seat's own colour, so that each lane reads as its runner's.
Color RoadColor(int seat) {
    return Lighter(kSeats.at(seat).color, 0.1f);
}

Vec3 RoadCentre(int seat, bool upper, float from, float to) {
    return {(from + to) / 2, LaneY(seat) + (upper ? 1.0f : -1.0f) * (kRoadGap / 2 + kSurface), LaneZ(seat)};
}

void AddRoad(Object& floor, int seat, bool upper, float from, float to) {
    Object& road = floor.AddChild(upper ? "UpperRoad" : "LowerRoad", {RoadCentre(seat, upper, from, to)});
    road.layer = kRoadLayer;
    road.Add<BoxCollider>({.size = {from - to, kRoadThickness, kRoadDepth}}).AsTrigger();
    road.Add<Road>();
}

// Catches a runner that runs off the end of a road, where the road across goes on.
void AddGapTrap(Object& stage, int seat, bool upper, float from, float to) {
    const float y = LaneY(seat) + (upper ? 1.0f : -1.0f) * (kRoadGap / 2 + kSurface + 0.5f);
    Object& trap = stage.AddChild("FallPlane", {{(from + to) / 2, y, LaneZ(seat)}});
    trap.Add<BoxCollider>({.size = {from - to - 1, kRoadThickness + 1, kRoadDepth}}).AsTrigger();
    trap.Add<FallPlane>();
}

// From `from` to `to` along the course. The camera jumps when the lead passes to a runner further on, so a marker is a
// long stretch that the jump lands in, rather than a post that it could skip.
void AddMarker(Object& stage, std::string name, int layer, float from, float to) {
    Object& marker = stage.AddChild(std::move(name), {{(from + to) / 2, 0, kMarkerZ}});
    marker.layer = layer;
    marker.Add<BoxCollider>({.size = {from - to, 6, 2}}).AsTrigger();
}

// A checkered arch across every lane. Hidden with its trigger in the stages before the last. Its front posts stand
// where the camera stands to celebrate a winner in the front lane, so that they never cross it.
constexpr float kArchFront = GameManager::kWinnerCameraOffset.z;
const float kArchBack = LaneZ(kSeatCount - 1) - kArchFront;

MeshPtr ArchMesh() {
    const MeshBuilder mesh(10);
    const float height = 4 * kLaneSpacing - 2;
    for (float y = -height / 2; y < height / 2; y += 2) {
        for (const float z : {kArchFront, kArchBack}) {
            const bool dark = static_cast<int>((y + height) / 2) % 2 == (z > 0 ? 0 : 1);
            mesh.Box({1.6f, 2, 1.6f}, 0.2f, Matte(dark ? kInk : kWhite),
                     {{0, y + 1, z - (kArchFront + kArchBack) / 2}});
        }
    }
    // A banner across the top.
    mesh.Box({2.4f, 3, kArchFront - kArchBack}, 0.4f, Paint(Hex(0xFF5D8F), 0.5f), {{0, height / 2 + 1.5f, 0}});
    return mesh.Build();
}

void AddFinish(Object& stage, float x, MeshPtr arch) {
    Object& finish = stage.AddChild("FinishCube", {{x, 0, (kArchFront + kArchBack) / 2}});
    finish.Add<BoxCollider>({.size = {2, 4 * kLaneSpacing, kArchFront - kArchBack + 2}}).AsTrigger();
    finish.Add<FinishCube>();
    AddModel(finish, "Arch", std::move(arch));

    Object& positions = stage.AddChild("FinishPositionsParent", {{x, 0, 0}});
    positions.Add<FinishPositionsParent>();
    positions.AddChild("Finish");
}

void AddClouds(const MeshBuilder& mesh, const StagePlan& plan) {
    const float from = plan.floors.front().from, to = plan.floors.back().to;
    Generator random(static_cast<std::uint64_t>((from - to) * 7 + plan.floors.size()));
    for (float x = from - 10; x > to; x -= random.Float(24, 36)) {
        const float y = random.Float(-42, 48);
        AddCloud(mesh.WithoutShadow(), random,
                 {{x, y, LaneZ(kSeatCount - 1) - 30}, kZero, Vec3(random.Float(2.2f, 3.6f))},
                 Lighter(plan.tint, 0.85f));
    }
}

// Candy hills and lollipops along the bottom of the view, far behind the lanes.
void AddBackdrop(const MeshBuilder& mesh, const StagePlan& plan) {
    const float from = plan.floors.front().from, to = plan.floors.back().to, length = from - to;
    const MeshBuilder far = mesh.WithoutShadow().At({{0, kBackdropY, LaneZ(kSeatCount - 1) - 40}});
    Generator random(static_cast<std::uint64_t>(length * 13 + plan.floors.size()));
    const Color hills[] = {Hex(0xFF9CC4), Hex(0x8FDDA8), Hex(0xFFD27A), Hex(0xA99CFF)};
    // A candy ground under the hills, down past the bottom of the view, with icing along its top. Partly lit from
    // within, so that the roads' shadows do not smudge it.
    far.Box({length + 2, 14, 30}, 0, Glowing(Hex(0xFF8FB8), 0.6f), {{(from + to) / 2, -6, 0}});
    far.Box({length + 2, 1.2f, 30.6f}, 0.2f, Matte(kCream), {{(from + to) / 2, 1, 0}});
    int i = static_cast<int>(plan.floors.size());
    for (float x = from - 6; x > to + 6; x -= random.Float(16, 26), ++i) {
        const float width = random.Float(10, 16);
        far.Ellipsoid({width, width * random.Float(0.45f, 0.7f), 4}, Matte(hills[i % 4]),
                      {{x, 0, random.Float(-8, 0)}});
    }
    const Color candies[] = {Hex(0xFF5D8F), Hex(0x7BD3F7), Hex(0xFFD84D), Hex(0x9BE37A), Hex(0xB98CFF)};
    for (float x = from - 14; x > to + 4; x -= random.Float(30, 48), ++i) {
        const float tall = random.Float(7, 11);
        far.Cylinder(0.4f, tall, Matte(kWhite), {{x, tall / 2, 6}});
        far.Sphere(2.6f, Paint(candies[i % 5], 0.5f), {{x, tall + 1.8f, 6}});
        far.Cylinder(1.4f, 0.3f, Matte(kWhite), {{x, tall + 1.8f, 8.4f}, {90, 0, 0}});
    }
}

// Roads are cut into floors no longer than this, which the casts meet reliably. A floor's first piece keeps its gap.
constexpr float kLongestFloor = 90;

std::vector<FloorPlan> Pieces(const FloorPlan& plan) {
    std::vector<FloorPlan> pieces;
    const int count = static_cast<int>(std::ceil((plan.from - plan.to) / kLongestFloor));
    const float length = (plan.from - plan.to) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float from = plan.from - length * static_cast<float>(i);
        const float to = i == count - 1 ? plan.to : from - length;
        pieces.push_back(i == 0 ? FloorPlan{from, to, plan.lowerFrom, plan.upperFrom}
                                : FloorPlan{from, to, from, from});
    }
    return pieces;
}

}  // namespace

float LaneY(int seat) {
    return (static_cast<float>(seat) - 1.5f) * kLaneSpacing;
}

void PaintRoad(const MeshBuilder& mesh, int seat, bool upper, float from, float to) {
    const float length = from - to;
    const Vec3 centre = RoadCentre(seat, upper, from, to);
    const float facing = upper ? -1.0f : 1.0f;  // Towards the runner.
    mesh.Box({length, kRoadThickness, kRoadDepth}, 0.5f, Paint(RoadColor(seat), 0.6f), {centre});
    // A band of the seat's shade along the far side, so that the bar reads as a chunky two-tone candy.
    mesh.Box({length - 0.6f, kRoadThickness * 0.45f, 0.3f}, 0, Paint(kSeats.at(seat).shade, 0.4f),
             {centre + Vec3{0, -facing * kRoadThickness * 0.22f, kRoadDepth / 2}});
    // Icing along the running side, and sprinkles on it.
    mesh.Box({length - 0.4f, 0.35f, kRoadDepth + 0.3f}, 0.15f, Matte(kCream),
             {centre + Vec3{0, facing * (kSurface - 0.1f), 0}});
    const Color sprinkles[] = {Hex(0xFF5D8F), Hex(0x7BD3F7), Hex(0xFFD84D), Hex(0x9BE37A)};
    int i = seat;
    for (float x = from - 3; x > to + 2; x -= 13, ++i) {
        mesh.Box({1.2f, 0.3f, 0.4f}, 0, Matte(sprinkles[i % 4]),
                 {centre + Vec3{x - centre.x, facing * (kSurface - 0.1f), kRoadDepth / 2 + 0.1f},
                  {0, 0, 20.0f * (i % 3 - 1)}});
    }
}

float LaneZ(int seat) {
    return static_cast<float>(-seat) * kLaneDepthSpacing;
}

StagePlan StartStage() {
    // The runners stand at the start of the second floor, whose first obstacle comes well after them.
    return {.floors = {{.from = 200, .to = 80, .lowerFrom = 200, .upperFrom = 200},
                       {.from = 80, .to = -250, .lowerFrom = 80, .upperFrom = 80}},
            .finishX = -250,
            .createMarkerX = -20,
            .hasDropMarker = false,
            .tint = Hex(0xFFC4E1)};
}

std::vector<StagePlan> StageTemplates() {
    return {
        // Straight, with obstacles the whole way.
        {.floors = {{.from = 0, .to = -250, .lowerFrom = 0, .upperFrom = 0}}, .tint = Hex(0xFFC4E1)},
        // A gap in the upper road.
        {.floors = {{.from = 0, .to = -110, .lowerFrom = 0, .upperFrom = 0},
                    {.from = -110, .to = -250, .lowerFrom = -110, .upperFrom = -128}},
         .tint = Hex(0xC9F0FF)},
        // A gap in each, the lower one first.
        {.floors = {{.from = 0, .to = -80, .lowerFrom = 0, .upperFrom = 0},
                    {.from = -80, .to = -165, .lowerFrom = -96, .upperFrom = -80},
                    {.from = -165, .to = -250, .lowerFrom = -165, .upperFrom = -181}},
         .tint = Hex(0xFFF1B8)},
        // The upper road first, then the lower.
        {.floors = {{.from = 0, .to = -95, .lowerFrom = 0, .upperFrom = 0},
                    {.from = -95, .to = -175, .lowerFrom = -95, .upperFrom = -112},
                    {.from = -175, .to = -250, .lowerFrom = -190, .upperFrom = -175}},
         .tint = Hex(0xD9FFC9)},
    };
}

namespace {

// What a stage looks like, made once for all its copies.
struct StageLook {
    MeshPtr course;
    MeshPtr arch;
};

StageLook LookOf(const StagePlan& plan) {
    const MeshBuilder mesh(5);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        for (const FloorPlan& whole : plan.floors) {
            for (const FloorPlan& part : Pieces(whole)) {
                PaintRoad(mesh, seat, false, part.lowerFrom, part.to);
                PaintRoad(mesh, seat, true, part.upperFrom, part.to);
            }
        }
    }
    // A wash of the seat's colour behind each lane, from one road to the other, thick enough that the sky behind does
    // not turn its hue.
    const float from = plan.floors.front().from, to = plan.floors.back().to;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        Color wash = Lighter(kSeats.at(seat).color, 0.6f);
        wash.a = 0.8f;
        mesh.WithoutShadow().Box({from - to, kRoadGap, 0.2f}, 0, Glowing(wash),
                                 {{(from + to) / 2, LaneY(seat), LaneZ(seat) - kRoadDepth / 2 - 1}});
    }
    AddClouds(mesh, plan);
    AddBackdrop(mesh, plan);
    return {mesh.Build(), ArchMesh()};
}

void BuildStage(Object& stage, const StagePlan& plan, const std::vector<Template>& obstacles, const StageLook& look) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        for (const FloorPlan& whole : plan.floors) {
            for (const FloorPlan& part : Pieces(whole)) {
                Object& floor = stage.AddChild("Floor");
                // Road 0 is the lower one.
                AddRoad(floor, seat, false, part.lowerFrom, part.to);
                AddRoad(floor, seat, true, part.upperFrom, part.to);
                floor.Add<Floor>();
                if (part.lowerFrom < part.from) AddGapTrap(stage, seat, false, part.from, part.lowerFrom);
                if (part.upperFrom < part.from) AddGapTrap(stage, seat, true, part.from, part.upperFrom);
            }
        }
    }
    AddModel(stage, "Course", look.course);
    if (plan.hasDropMarker) AddMarker(stage, "DropMarker", kDropMarkerLayer, plan.dropMarkerX, plan.createMarkerX);
    AddMarker(stage, "CreateMarker", kCreateMarkerLayer, plan.createMarkerX, plan.floors.back().to + 5);
    AddFinish(stage, plan.finishX, look.arch);

    Level& level = stage.Add<Level>();
    level.finishPosParent = stage.FindChild("FinishPositionsParent")->Get<FinishPositionsParent>();
    level.ObstaclePrefs = obstacles;
}

}  // namespace

void BuildStage(Object& stage, const StagePlan& plan, const std::vector<Template>& obstacles) {
    BuildStage(stage, plan, obstacles, LookOf(plan));
}

Template StageTemplate(StagePlan plan, std::vector<Template> obstacles) {
    StageLook look = LookOf(plan);
    return {"Stage", [plan = std::move(plan), obstacles = std::move(obstacles), look = std::move(look)](Object& stage) {
                BuildStage(stage, plan, obstacles, look);
            }};
}

namespace {

struct ObstacleLook {
    const char* name;
    Vec2 size;  // Across and up.
    void (*build)(const MeshBuilder&, Vec2);
};

// Two cross eyes on either face, so that an obstacle reads as something to dodge whichever way up it stands.
void AddGlare(const MeshBuilder& obstacle, float height, float front) {
    // Small, and seen from afar: coarser than the body, as there are many on screen.
    const MeshBuilder mesh = obstacle.Finer(0.5f);
    for (const float face : {-1.0f, 1.0f}) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 at{side * 0.75f, height, face * front};
            mesh.Sphere(0.6f, Paint(kWhite, 1), {at});
            mesh.Sphere(0.3f, Paint(kInk, 1), {at + Vec3{-0.1f, -0.05f, face * 0.4f}});
            mesh.Box({1.1f, 0.28f, 0.3f}, 0.1f, Matte(kInk), {at + Vec3{0, 0.72f, face * 0.3f}, {0, 0, side * -20}});
        }
    }
}

void BuildJelly(const MeshBuilder& mesh, Vec2 size) {
    mesh.Box({size.x, size.y, kObstacleDepth}, 0.8f, Paint(Hex(0xE8326E), 1), {{0, size.y / 2, 0}});
    mesh.Box({size.x + 0.2f, 0.8f, kObstacleDepth + 0.2f}, 0.35f, Matte(kCream), {{0, size.y - 0.3f, 0}});
    mesh.Sphere(0.7f, Paint(Hex(0xD0102F), 1), {{0, size.y + 0.5f, 0}});
    AddGlare(mesh, size.y * 0.5f, kObstacleDepth / 2 + 0.1f);
}

void BuildCandyCane(const MeshBuilder& mesh, Vec2 size) {
    for (float z : {-2.0f, 2.0f}) {
        mesh.Cylinder(size.x / 2.5f, size.y, Matte(kWhite), {{0, size.y / 2, z}});
        for (float y = 0.6f; y < size.y; y += 1.3f) {
            mesh.Cylinder(size.x / 2.4f, 0.55f, Matte(Hex(0xE8323C)), {{0, y, z}, {0, 0, 25}});
        }
    }
    mesh.Box({size.x * 0.9f, 1.1f, 4.6f}, 0.4f, Paint(Hex(0xE8323C), 1), {{0, size.y - 0.8f, 0}});
    mesh.Box({size.x * 0.9f, 1.1f, 4.6f}, 0.4f, Paint(kWhite, 1), {{0, size.y - 2.4f, 0}});
}

void BuildGumdrops(const MeshBuilder& mesh, Vec2 size) {
    mesh.Cone(size.x / 2, size.x / 4, size.y * 0.6f, 0.4f, Paint(Hex(0x6B3FA0), 1), {{0, size.y * 0.3f, 0}});
    mesh.Cone(size.x / 2.6f, 0.3f, size.y * 0.45f, 0.3f, Paint(Hex(0x8E5CD6), 1), {{0, size.y * 0.78f, 0}});
    for (float z : {-2.2f, 2.2f}) mesh.Sphere(1, Paint(Hex(0xFF9F2E), 1), {{0, 1, z}});
    AddGlare(mesh, size.y * 0.42f, 1.3f);
}

constexpr ObstacleLook kObstacleLooks[] = {
    {"Jelly", {4, 6}, BuildJelly},
    {"CandyCane", {3.2f, 6.2f}, BuildCandyCane},
    {"Gumdrops", {4.4f, 6}, BuildGumdrops},
};

MeshPtr ObstacleMesh(const ObstacleLook& look) {
    const MeshBuilder mesh(10);
    look.build(mesh.At({{0, kSurface, 0}}), look.size);
    return mesh.Build();
}

void BuildObstacle(Object& obstacle, const ObstacleLook& look, MeshPtr model) {
    obstacle.layer = kObstacleLayer;
    // From the middle of its road, so that the casts that look across from there pass through it.
    const float height = kSurface + look.size.y;
    obstacle.Add<BoxCollider>({.size = {look.size.x, height, kObstacleDepth}, .centre = {0, height / 2, 0}});
    AddModel(obstacle, "Model", std::move(model));
    obstacle.Add<Obstacle>();
}

}  // namespace

std::vector<Template> ObstacleTemplates() {
    std::vector<Template> templates;
    for (const ObstacleLook& look : kObstacleLooks) {
        templates.push_back({look.name, [&look, model = ObstacleMesh(look)](Object& obstacle) {
                                 BuildObstacle(obstacle, look, model);
                             }});
    }
    return templates;
}

// The camera looks along -z: an upright runner has it on its right, one upside down on its left. A runner turned to
// face the camera, as a winner is, needs no turn.
void ThreeQuarterView::OnLateFrame() {
    const Transform& runner = *object().Parent();
    const float side = runner.Right().z, across = std::abs(runner.Forward().x);
    transform().SetLocalEuler({0, kTurn * side * across, 0});
}

Object& AddRunnerModel(Object& slot, int seat, Detail detail) {
    Object& model = AddCharacter(slot, seat,
                                 {.pose = {.scale = Vec3(kRunnerScale)},
                                  .controller = MakeController({{"Idle", clips::Idle()},
                                                                {"Run", clips::Run(), "IsWalking"},
                                                                {"Lose", clips::Lose(), "Lose"},
                                                                {"Win", clips::Win(), "Win"}}),
                                  .ring = false,
                                  .lookUp = 5,
                                  .detail = detail});
    model.Add<ThreeQuarterView>();
    return model;
}

Object& AddRunnerBalloon(Object& slot, int seat) {
    Object& balloon = slot.AddChild("Balloon");
    const MeshBuilder mesh(24);
    const float top = kCharacterHeight * kRunnerScale;
    mesh.Cylinder(0.06f, 1.6f, Matte(kInk), {{-0.6f, top + 0.6f, 0}});
    mesh.Ellipsoid({0.75f, 0.9f, 0.75f}, Paint(kSeats.at(seat).color, 1), {{-0.6f, top + 2.1f, 0}});
    mesh.Sphere(0.18f, Matte(kWhite), {{-0.35f, top + 2.45f, 0.5f}});
    AddModel(balloon, "Model", mesh.Build());
    return balloon;
}

void AddSky(Object&) {}

}  // namespace kb::Zuvozid
