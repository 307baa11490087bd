#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "games/buttons/Rerazadir/Types.h"

namespace kb::Rerazadir {

class PlayerController;

// A helicopter's contacts: a "Limit" blows it up and costs a life, and of two helicopters that touch the lower one is
// hit and falls. Then it comes back on its spawn point, blinking.
class PlayerPhysicsController : public Component {
public:
    // Raised with the helicopter when it touches a "Limit" and when it is hit.
    static inline Event<Ref<Object>> onExplode;

    Ref<RigidBody> body;
    Ref<Object> meshBody;  // What is seen of it; the first child unless the scene sets it.
    Ref<Object> SpawnPos;
    Ref<Object> ExplosionGo;       // Its particle systems are the big explosion,
    Ref<Object> ExplosionGoSmall;  // and these the small one.
    Ref<Object> FallSmokePref;     // Shown while a hit helicopter falls.
    Ref<Object> partical;          // Off while it explodes.
    Ref<ParticleSystem> TailSmoke;
    Ref<PlayerController> playerController;
    bool isExploded = false;  // The current explosion has cost its life.
    bool gotHit = false;      // Hit, and falling.
    Quat startRot = kNoRotation;
    Tween idleSequence;  // The bob while it waits.

    void GetHit();
    void SetExplode(PlayerController& player);
    void Respawn();

    void OnCollisionEnter(const Collision& collision) override;

protected:
    // A press can come before the helicopter has started.
    void OnWake() override { LookUpParts(); }
    void OnStart() override;
    void OnEnable() override;

private:
    void LookUpParts();
    void playerStateChanged(PlayerStatus state, Ref<Object> tr);
    void SetBoxColliders(bool enabled);
    void Bob(bool on);
    Routine Explode();
    Routine SmallExplode();
    Routine Blink();

    std::vector<Ref<ParticleSystem>> explosion_;
    std::vector<Ref<ParticleSystem>> smallExplosion_;
};

}  // namespace kb::Rerazadir
