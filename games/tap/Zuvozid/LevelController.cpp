/*
 * On each physics step in Play, slides the camera along x to the leading runner, then casts a ray
 * from its new place to see which marker it faces. A create marker adds a stage and a drop marker
 * may remove the oldest. isNextStageCreated passes the turn between them, so a marker in view for
 * many steps acts once.
 */
#include "games/tap/Zuvozid/LevelController.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "games/tap/Zuvozid/GUIController.h"
#include "games/tap/Zuvozid/GameManager.h"
#include "games/tap/Zuvozid/Level.h"
#include "games/tap/Zuvozid/PlayerController.h"

namespace kb::Zuvozid {

void LevelController::OnStart() {
    cam = Camera::Main();
    defCamPosition = cam->transform().Position();
}

void LevelController::OnEnable() {
    Listen(GUIController::onGameStart, &LevelController::GameStart);
}

void LevelController::GameStart(int) {
    isNextStageCreated = false;
    stageCount = 0;
}

void LevelController::CreateNextStage() {
    ++stageCount;
    Object& stage = scene().Instantiate(random::Pick(LevelPrefs));
    createdLevelGOs.emplace_back(stage);
    // The course runs towards negative x: stage 3 is placed at -750.
    stage.SetPosition({static_cast<float>(stageCount) * -kStageLength, kStageY, 0});
    onLevelChanged.Raise(stageCount);
    isNextStageCreated = false;
    // With winLevelCount at 5, stages 1 to 4 lose their finish.
    if (stageCount < GameManager::Instance()->winLevelCount) stage.Get<Level>()->DeActivateFinishLine();
}

void LevelController::ClearAll() {
    for (const Ref<Object>& stage : createdLevelGOs) {
        if (stage) stage->Destroy();
    }
    createdLevelGOs.clear();
}

void LevelController::OnPhysicsStep() {
    if (!GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play)) return;
    FollowFirstPlayer();
    StreamStages();
}

// With a step of 1/65 s or longer the camera stands on the leader.
void LevelController::FollowFirstPlayer() {
    Transform& camera = cam->transform();
    const float leaderX = GameManager::Instance()->FindFirstPlayer()->transform().Position().x;
    // A step of 0.01 s closes 65% of the distance; at 0.02 s the product is 1.3, and the clamp
    // prevents overshooting.
    const float share = std::clamp(time::Delta() * camSpeed, 0.0f, 1.0f);
    Vec3 position = camera.Position();
    position.x += (leaderX - position.x) * share;
    camera.SetPosition(position);
}

// Create and drop markers alternate, so that each stage adds one ahead and, once there are more than two, takes the
// oldest away.
void LevelController::StreamStages() {
    const Transform& camera = cam->transform();
    const Ray view{camera.Position(), camera.Forward()};
    if (physics::Raycast(view, 100, MaskOf(kCreateMarkerLayer)) && !isNextStageCreated) {
        CreateNextStage();
        // Must follow the call, which clears the flag; otherwise the next step would add another
        // stage at the same marker.
        isNextStageCreated = true;
    }
    if (physics::Raycast(view, 100, MaskOf(kDropMarkerLayer)) && isNextStageCreated) {
        // At stages 1 and 2 nothing is removed, but the flag still clears so that the next create
        // marker works.
        if (stageCount > 2 && !createdLevelGOs.empty()) {
            if (createdLevelGOs.front()) createdLevelGOs.front()->Destroy();
            createdLevelGOs.erase(createdLevelGOs.begin());
        }
        isNextStageCreated = false;
    }
}

}  // namespace kb::Zuvozid
