#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "games/arena/VovuRerod/Types.h"

namespace kb::VovuRerod {

class PlayerController;

// A player's snowball: made in the hands, harmful once it is big enough, and a fireball from twice that size.
class SnowBall : public Component {
public:
    Ref<Object> ball;  // What spins.
    Ref<ParticleSystem> dustCloud;
    Ref<PlayerController> owner;
    bool isReleased = false;  // Harmful.
    Template explosionPref;
    Template explosionPref2Kirmizi;  // The red one, of a fireball.
    Ref<Object> FireEffect;          // On exactly while the ball is a fireball.
    MaterialPtr AltBallSnow;         // Of its snow; every ball has its own.
    Ref<Object> exp;                 // Made by the last explosion.

    bool IsFireball() const { return FireEffect->IsSwitchedOn(); }

    void ExplodeIt(Vec3 pos);
    // Gone at once.
    void KillTime() { object().Destroy(); }

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    Routine Explode(Vec3 pos);
    Routine DustPlay(Vec3 point);

    bool hasExploded_ = false;  // A ball that bounces back onto a wall bursts only the first time.
};

}  // namespace kb::VovuRerod
