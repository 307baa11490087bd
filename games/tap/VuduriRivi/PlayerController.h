#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "games/common/PlayerController.h"
#include "games/tap/VuduriRivi/Types.h"

namespace kb::VuduriRivi {

class SpawnPosition;

// One rocket: its shield, its explosions, and where it starts.
class PlayerController : public common::PlayerController<Game> {
public:
    Ref<PlayerMovementController> pMovement;
    Ref<PlayerPhysicsController> pPhysics;
    Ref<SpawnPosition> spawnPosition;
    Ref<ParticleSystem> explosionPFX;       // When it is destroyed.
    Ref<ParticleSystem> smallExplosionPFX;  // At every meteor.
    float lifeCount = 6;                    // Shield left, in meteors.
    Ref<ui::Image> shieldImage;             // Its parent is the slot's shield group.

    // Back at its corner, facing the planet. Its status stays as it was.
    void SetInitialPosition();
    void GetHit(bool isMeteor);
    Routine RespawnRoutine();
    void FinishRoutine();
    void ShowShield(bool on) { shieldImage->object().Parent()->SetActive(on); }

protected:
    void OnEnable() override { LookUpParts(); }
    void OnStart() override { LookUpParts(); }

private:
    void LookUpParts();
    Ref<RigidBody> Body() const;
};

}  // namespace kb::VuduriRivi
