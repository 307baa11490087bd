#pragma once

#include "engine/render/MeshRenderer.h"
#include "games/buttons/Pong/Types.h"
#include "games/buttons/family/PlayerController.h"

namespace kb::Pong {

// A guard: its paddle, its lives, and the goal behind it.
class PlayerController : public buttons::PlayerController<Game> {
public:
    int score = 0;                                     // Lives.
    Ref<Object> frontWall;                             // Closes the goal of a player who is out, or not in play.
    std::array<Ref<MeshRenderer>, 2> lightBulbMeshes;  // On the goal's posts.
    std::array<MaterialPtr, 2> lightMatrials;          // Off, then on.
    Ref<Object> pfxParent;                             // The confetti.

    // Also closes the goal for good when the player is out.
    void SetStatusTo(PlayerStatus status) override;

    void DecreaseScore();
    void SetScore(int value);
    void LightsOn() { Light(1); }
    void LightsOff() { Light(0); }
    void ToggleConfetti(bool play);

protected:
    void OnStart() override;

private:
    void Light(int material);
    Routine FlashLights();
};

}  // namespace kb::Pong
