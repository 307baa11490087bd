#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/BorderPoints.h"
#include "engine/anim/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "games/arena/RozavEdova/Types.h"

namespace kb::RozavEdova {

// A chick that wanders inside its borders, picking a new heading and a new animation every few seconds, turns back
// from walls, from other free chicks and from anything named "TemasTavuk", and flees from a player who comes near.
class Chicken : public Component {
public:
    Ref<BorderPoints> borders;  // The yard's, and its coop's once it has been thrown in.
    float borderOffset = 1;
    float moveSpeed = 10;
    float walkSpeed = 5;  // Run is twice this.
    ChickenState state = ChickenState::onMove;
    Ref<RigidBody> body;
    bool isCaptured = false;  // Claimed by a grab that has not yet taken it up.
    Ref<Animator> anim;
    Vec3 direction = kZero;
    float animPlayPeriodMax = 6;
    float animPlayPeriodMin = 2;
    float animPlayPeriodCounter = 3;
    Ref<ParticleSystem> pfx;  // Stopped while it is held.
    bool isRunningAway = false;
    int lastAnim = 1;  // Into ChickAnims::anims.
    std::vector<std::string> newList;

    static constexpr float kFleeSpeed = 8;

    // A new heading and animation; a zero `dir` turns it by a random angle instead.
    void ChickenMovement(Vec3 dir);
    // One step away along `direction`.
    void Run(Vec3 direction);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    // What it was doing when the match was paused, to take up again when it resumes.
    struct Paused {
        std::optional<std::string> anim;  // None while it pecks.
        bool dust = false;
    };
    std::optional<Paused> paused_;

    // Once the match is over, and while it is paused: no walking, no dust, the idle pose.
    void StandStill();
    // In every frame of a pause, as StandStill after the end.
    void WaitBehindThePanel();
    void CarryOn();
    Vec3 TurnBackHeading() const;
    void ClampToBorders();
};

}  // namespace kb::RozavEdova
