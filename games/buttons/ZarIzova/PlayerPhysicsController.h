#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "games/buttons/ZarIzova/Types.h"

namespace kb::ZarIzova {

// What happens to a car: it finds the roof's edge under its two ends, falls and explodes, comes back, and pushes and
// is pushed.
class PlayerPhysicsController : public Component {
public:
    Ref<Object> CarFront;  // The two points from which the car looks down for the roof.
    Ref<Object> CarBack;
    Vec3 SpawnPosition = kZero;
    Quat StartRot = kNoRotation;
    float backForce = 20;               // How hard a push is.
    float hitForceDecreaseTime = 0.5f;  // A push dies away over this long,
    float step = 0.1f;                  // in cuts this far apart.

    Ref<RigidBody> body;
    Ref<Object> meshBody;  // The visible car, child 0.
    Ref<BoxCollider> col;
    Ref<PlayerController> playerController;
    Ref<Object> Tires;
    Ref<ParticleSystem> crashFX;  // Sparks where two cars meet.
    Template ExplosionBomb;
    Ref<Object> bomba;  // The explosion of the fall under way.
    Ref<AudioSource> anases;
    AudioClip patlamasesi;

    bool moveActive = false;  // Driving.
    bool gotHit = false;      // Pushed, and not yet slowed down again.
    bool isFalling = false;
    bool isFTouching = false;
    bool isBTouching = false;
    bool isTouchingTheGround = false;

    // `pos` is where the car left the roof: one of its ends, or the car itself when both went at once.
    Routine FallDown(Ref<Object> pos);
    void Respawn() { StartRoutine(RespawnRoutine()); }
    void GetHit(Vec3 direction, float forceFactor);
    Routine DecreaseVel(float time);
    Routine CrashFxRoutine(Vec3 point);
    // The exhaust: only the car whose class is named answers.
    void MovePressed(bool isActive, const std::string& name);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void LookUpParts();
    bool FindsRoof(const Object& end) const;
    void MeetCar(const Collision& collision, PlayerController& other);
    Routine RespawnRoutine();
};

}  // namespace kb::ZarIzova
