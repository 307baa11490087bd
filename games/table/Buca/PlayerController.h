#pragma once

#include "engine/render/MeshRenderer.h"
#include "games/table/Buca/Types.h"
#include "games/table/family/PlayerController.h"

namespace kb::Buca {

class PlayerPhysicsController;

// A player's puck, which is the slot's own object, and how far along the course it is.
class PlayerController : public table::PlayerController<Game> {
public:
    // Where the turn indicator sits on the puck while it shows.
    static constexpr Vec3 kTurnIndicatorPosition{0, 0.5f, 0};
    static constexpr Vec3 kTurnIndicatorEuler{90, 90, 0};

    Ref<PlayerPhysicsController> pPhysics;
    MaterialPtr flashMaterial;  // The puck's second material, which flashes when it stops.
    Color defMeshColor;
    float defScale = 1;             // Of the turn indicator, when it shows.
    Ref<Object> shootIndicator;     // Glows under the puck for the whole turn.
    Ref<Object> turnIndicator;      // Hovers over the puck until it is taken up.
    Ref<Object> bigCollider;        // Something larger than the puck to touch, during the turn.
    Ref<Object> confettParent;      // Goes off at a hole.
    Ref<Object> collisionParticle;  // Goes off at a contact.
    bool didTookShot = false;       // Shot, and not yet stopped or sunk.
    int currentLevel = 0;
    float slideCountDownConstant = 7;  // The longest a puck may slide.
    float slideCounter = 0;

    void MyTurn() override;
    void NotMyTurn() override;
    void ToggleTurnInidcator(bool toggle);
    // After a hole: on to the next level, and the next player's turn, unless it was the last hole.
    void NextTurn();
    void FlashPlayer() { StartRoutine(FlashRoutine()); }
    void PlayConfettiPfx(Vec3 position);
    void PlayCollisionPFX(Vec3 position);

    // The body is kinematic exactly while the puck is Waiting.
    void SetStatusTo(PlayerStatus status) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Routine FlashRoutine();
    // Shows in the corner which of the holes the puck is playing.
    void ShowProgress();

    int shownLevel_ = -1;
};

}  // namespace kb::Buca
