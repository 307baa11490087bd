#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "games/tap/Zuvozid/Types.h"

namespace kb::Zuvozid {

// Lays stages ahead of the camera as it passes their markers and takes old ones away behind it, and keeps the
// camera over the runner ahead.
class LevelController : public Component {
public:
    static inline Event<int> onLevelChanged;  // With the stage count; nothing listens.

    static constexpr float kStageLength = 250;
    static constexpr float kStageY = -1.7f;

    Ref<Camera> cam;
    Vec3 defCamPosition = kZero;
    std::vector<Template> LevelPrefs;
    std::vector<Ref<Object>> createdLevelGOs;  // Oldest first.
    int stageCount = 0;                        // Since the match started.
    bool isNextStageCreated = false;           // And the next drop marker is awaited.
    float camSpeed = 65;

    void CreateNextStage();
    void ClearAll();
    void GameStart(int nrPlayers);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

private:
    void FollowFirstPlayer();
    void StreamStages();
};

}  // namespace kb::Zuvozid
