#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "games/tap/Zuvozid/Types.h"
#include "games/tap/family/PlayerController.h"

namespace kb::Zuvozid {

class Road;

// One runner: its animations, the road it stands on, and where it stood when the scene began.
class PlayerController : public tap::PlayerController<Game> {
public:
    Ref<Animator> anim;
    Ref<Road> currentRoad;
    Ref<Object> dustGO;
    Ref<ParticleSystem> dustPFX;
    Ref<Object> dustPosition;
    Ref<Object> scoreObject;  // Shown while the runner is in the match.

    Vec3 defScale = kOne;
    Vec3 defPosition = kZero;
    Quat defRotation = kNoRotation;

    void ToggleRun(bool run) { anim->SetBool("IsWalking", run); }
    void ToggleWinAnim(bool win) { anim->SetBool("Win", win); }
    void ToggleLoseAnim(bool lose) { anim->SetBool("Lose", lose); }
    void PlayFootDustPFX();

    // Stops and turns to the camera, sulking, unless it is the one who won.
    void GameOver(Ref<PlayerController> winner);
    // The quarter turn that ends a race, to face the camera.
    void TurnToCamera();

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    bool hasStarted_ = false;
};

}  // namespace kb::Zuvozid
