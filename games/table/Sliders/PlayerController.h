#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "games/table/Sliders/Types.h"
#include "games/table/family/PlayerController.h"

namespace kb::Sliders {

class PlayerPhysicsController;

// A player's chair, with its sitter, its turn arrow and its total.
class PlayerController : public table::PlayerController<Game> {
public:
    Ref<Animator> anim;  // The sitter's.
    Ref<PlayerPhysicsController> pPhysics;
    int score = 0;
    Ref<Object> dustGO;  // Goes off where the chair hits something.
    Ref<ParticleSystem> dustPFX;
    Ref<Object> nrParticleSpawnPositon;  // Where the number effects play.
    Ref<Object> turnIndicator;           // The arrow over the chair.
    float roolSFXPitch = 1;

    void MyTurn() override;
    // After the camera's moves: shows the arrow when asked, whatever the match's flags.
    void MyTurn(bool shouldOpenTurnIndicator);
    void NotMyTurn() override;
    void PlaySitAnim();
    void PlayWinAnim();
    void PlayHitPFXAtPosition(Vec3 position);
    void ShowScore();

protected:
    void OnStart() override;

private:
    void ShowTurnIndicator(float scale);
};

}  // namespace kb::Sliders
