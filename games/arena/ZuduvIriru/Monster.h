#pragma once

#include <vector>

#include "core/BorderPoints.h"
#include "engine/anim/Animator.h"
#include "engine/physics/RigidBody.h"
#include "games/arena/ZuduvIriru/Types.h"

namespace kb::ZuduvIriru {

enum class MonsterState { onMove, onIdle };

struct MonsterAnims {
    static constexpr const char* dead = "Dead";
};

// Rises out of the ground and shambles after the nearest player, looking round again every few seconds.
class Monster : public Component {
public:
    Ref<BorderPoints> borders;
    float borderOffset = 1;  // Kept from each border.
    MonsterState state = MonsterState::onIdle;
    Ref<RigidBody> body;
    Ref<Animator> anim;
    std::vector<Ref<PlayerController>> players;  // Whom it may chase.
    float enemyLookCounter = 0;                  // Until it next looks for the nearest.
    float enemyLookTime = 4;
    float speed = 5;
    Ref<Object> target;
    Template soulExplosionPref;
    bool ZombieDeadTime = false;  // It is being killed, and strikes no more.

    Ref<PlayerController> GetClosestPlayer() const;
    void Kill() { StartRoutine(KillRoutine()); }
    Routine KillRoutine();

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    static bool IsPlaying();
    Routine Rise();
    void Groan(float volume) const;
    void TargetClosest();
    void Chase();
    // Its idle pose, for as long as it may not chase.
    void Freeze();
};

// On a monster's fist. It only tells the log what the fist has struck.
class ZombieFist : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace kb::ZuduvIriru
