#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "games/tap/Zuvozid/Types.h"

namespace kb::Zuvozid {

class Floor;
class FinishPositionsParent;

// One stage of the course: its floors, and the obstacles it scatters on them in its first frame.
class Level : public Component {
public:
    Ref<FinishPositionsParent> finishPosParent;
    std::vector<Template> ObstaclePrefs;
    std::vector<Ref<Floor>> floors;
    bool isCreated = false;
    // Not read.
    Vec3 startPOS = kZero;
    bool isStraight = true;

    // Hides the finish of a stage that comes before the last.
    void DeActivateFinishLine();
    void CreateObstaclesOnFloors();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void CreateObstaclesOn(const Floor& floor);
};

}  // namespace kb::Zuvozid
