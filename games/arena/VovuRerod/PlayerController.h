#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "games/arena/VovuRerod/Types.h"
#include "games/arena/family/PlayerController.h"

namespace kb::VovuRerod {

// A character with three lives over its head, which carries its snowball in both hands.
class PlayerController : public arena::PlayerController<Game> {
public:
    Ref<Rig> rigbuilder;                 // The carry pose, on while a ball is held.
    RigLayer* rigLayer = nullptr;        // Its first layer.
    Ref<Object> livesCountParentCanvas;  // Its children are the lives, the first one first.
    MaterialPtr material;                // The body's, which the damage flashes.
    Color flashColor = art::kWhite;
    Color defColor = art::kWhite;

    void SetStatusTo(PlayerStatus status) override;
    void PlayFootstep() override;

    Routine DamageFlash();
    void ResetValues();

    void OpenLivesCountBars();
    void CloseLiveCountBar(int nr);
    void CloseLiveCountBarParent();

    void ActivateRigAndSetlayerOn();
    void DeActivateRigAndSetlayerOff();

    void PlayWinClip() { anim->SetBool("Win", true); }
    void StopWinClip() { anim->SetBool("Win", false); }
    void StartSleepDownAnim();
    void StopSleepDownAnim();
    void StopThrowing();

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    // The player's parts; the animator is the second one found, the character's.
    void FindParts();
};

}  // namespace kb::VovuRerod
