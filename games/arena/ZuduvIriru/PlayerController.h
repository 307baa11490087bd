#pragma once

#include "engine/render/MeshRenderer.h"
#include "games/arena/ZuduvIriru/Types.h"
#include "games/arena/family/PlayerController.h"

namespace kb::ZuduvIriru {

// A character with three health pips over its head.
class PlayerController : public arena::PlayerController<Game> {
public:
    int HitCountConstant = 3;  // Pips in a life.
    int HitCount = 3;          // Left. The last one standing goes on below 0.
    MaterialPtr material;      // The body's, which the damage flashes.
    Color flashColor = art::kWhite;
    Color defColor = art::kWhite;

    void SetStatusTo(PlayerStatus status) override;
    void PlayFootstep() override;

    Routine DamageFlash();
    void ResetValues();
    void PlayWinClip() { anim->SetBool("Win", true); }

protected:
    void OnStart() override;
};

}  // namespace kb::ZuduvIriru
