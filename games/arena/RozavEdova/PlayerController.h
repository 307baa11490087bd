#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "games/arena/RozavEdova/Types.h"
#include "games/arena/family/PlayerController.h"

namespace kb::RozavEdova {

// A farmer with two rig layers that pose the arms: the first carries, the second leans towards a chick. The layers
// share the rig's one switch, so switching either off lets go of both poses.
class PlayerController : public arena::PlayerController<Game> {
public:
    int score = 0;
    Ref<ui::Text> scoreText;  // Its parent is the whole label, whose animator has the bool "scoreEfekt".
    Clips stepClip = Clips::stepP1;
    Ref<Rig> rigbuilder;
    RigLayer* rigLayerCarry = nullptr;
    RigLayer* rigLayerLean = nullptr;

    void SetStatusTo(PlayerStatus status) override;

    void ActivateRigAndSetlayerOn(RigLayer* layer) { StartRoutine(SetLayer(layer, true)); }
    void DeActivateRigAndSetlayerOff(RigLayer* layer) { StartRoutine(SetLayer(layer, false)); }

    void PlayWinClip();
    void StopWinClip() { anim->SetBool("Win", false); }
    void PlayFootstep() override;

    Animator& ScoreAnimator() const { return *scoreText->object().Parent()->Get<Animator>(); }

protected:
    // Leaves the state alone: the respawn and the countdown set it.
    void OnStart() override;

private:
    Routine SetLayer(RigLayer* layer, bool on);
    void LookUpParts();
};

}  // namespace kb::RozavEdova
