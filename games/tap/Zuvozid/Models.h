#pragma once

#include <vector>

#include "art/mesh/Assembler.h"
#include "art/mesh/MeshBuilder.h"
#include "engine/scene/Scene.h"
#include "games/tap/Zuvozid/Types.h"

namespace kb::Zuvozid {

// Each seat runs in a lane of its own: a pair of roads, one above the other, stacked from seat 1 at the bottom.
inline constexpr float kLaneSpacing = 20;
inline constexpr float kRoadGap = 14;          // Between the surfaces of a lane's two roads.
inline constexpr float kRoadThickness = 2.5f;  // Its object stands at its middle.
inline constexpr float kRoadDepth = 8;
// Where a seat's lane lies within a stage. The lanes also stand one behind the other, seat 1 in front, so that what a
// runner or an obstacle looks for above or below it is always in its own lane.
float LaneY(int seat);
float LaneZ(int seat);
inline constexpr float kLaneDepthSpacing = 24;

// A stretch of both roads of a lane, from x `from` down to `to` in the stage. A gap lies where one road starts late.
struct FloorPlan {
    float from = 0;
    float to = -250;
    float lowerFrom = 0;  // Where its lower road starts, at `from` or further along.
    float upperFrom = 0;
};

struct StagePlan {
    std::vector<FloorPlan> floors;
    float finishX = -200;
    // The drop marker reaches from its x to the create marker's, and that one on to near the stage's end.
    float dropMarkerX = -5;
    float createMarkerX = -65;
    bool hasDropMarker = true;
    Color tint;  // Of the scenery behind it.
};

// The course as one stretch: the start stage and the templates that follow it.
StagePlan StartStage();
std::vector<StagePlan> StageTemplates();

// Builds a stage about its origin, where its course starts, with its Level.
void BuildStage(Object& stage, const StagePlan& plan, const std::vector<Template>& obstacles);
Template StageTemplate(StagePlan plan, std::vector<Template> obstacles);

// Jelly, candy canes and gumdrops, each on layer 18, about the middle of the road they stand on.
std::vector<Template> ObstacleTemplates();

// Turns a runner's model partly towards the camera, upright or upside down, so that its face shows while it runs
// across the screen.
class ThreeQuarterView : public Component {
public:
    static constexpr float kTurn = 35;

protected:
    void OnLateFrame() override;
};

// The seat's runner, under the slot, facing along the slot's forward and turned a little towards the camera.
Object& AddRunnerModel(Object& slot, int seat, art::Detail detail = art::Detail::Game);
// Paints one road of a seat's lane, from x `from` down to `to`, where the lane lies in a stage.
void PaintRoad(const art::MeshBuilder& mesh, int seat, bool upper, float from, float to);
// A balloon on a string in the seat's colour, above the runner's head.
Object& AddRunnerBalloon(Object& slot, int seat);

// The sky behind the course, which stays with the camera.
void AddSky(Object& camera);

}  // namespace kb::Zuvozid
