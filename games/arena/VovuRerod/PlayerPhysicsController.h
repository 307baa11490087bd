#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "games/arena/VovuRerod/Types.h"
#include "games/arena/family/PlayerPhysicsController.h"

namespace kb::VovuRerod {

class SnowBall;

// Makes, grows and throws the player's snowball, and takes the hits of the others' balls: three lives, or one
// fireball.
class PlayerPhysicsController : public arena::PlayerPhysicsController<Game> {
public:
    Event<Ref<PlayerController>> onSnowHit;  // When the player dies.

    Ref<ParticleSystem> crashFX;
    Ref<ui::Joystick> joystick;
    Template BallPref;
    Ref<Object> BallParent;  // In the hands; it slides from the start to the end as the ball grows.
    Ref<Object> BallParentStartPos;
    Ref<Object> BallParentEndPos;
    float ballGrowTimeConstant = 4;  // Where the countdown starts.
    float ballCreateTime = 3;        // The ball appears when the countdown is down to this, a second on.
    float ballReleaseForce = 50;     // An acceleration for one physics step.
    float ballMaxSize = 5;           // World scale at which the ball stops growing.
    float ballGrowTimeCounter = 0;
    Ref<SnowBall> ballCreated;  // Held now.
    bool isLaunched = false;
    int HitCount = 3;  // Lives left.
    Ref<ParticleSystem> deathCloudPFX;
    Ref<Object> deathPFXFollowTarget;
    bool isDeathPFXPlayed = false;  // In this life.
    Ref<Object> fireCharchter;      // The burning look.
    Ref<ParticleSystem> poofFX;     // Of a hit that the player survives.
    bool fireballses = false;       // The ball in hand has roared into flame.
    bool BallAsil = false;          // No more balls: the winner's.
    Tween t;                        // The last shrink.

    static constexpr float kHarmfulSize = 1.5f;
    static constexpr float kFireballSize = 3;
    static constexpr float kGrowth = 1.03f;  // Of the held ball's scale, in every frame.

    void RespawnWithoutWait() override;
    void ListenForHits(Animator& animator, std::vector<Subscription>& subscriptions) override;

    void GetHitAndStun(Vec3 contact);
    void PlayDeathPFX();
    void Die() { StartRoutine(DeathRoutine()); }
    void Win() { StartRoutine(WinRoutine()); }

    void OnCollisionEnter(const Collision& collision) override;

protected:
    // Nothing here listens to onPlayerRunning: the prints in the snow stand in for the foot dust.
    void OnEnable() override {}
    void OnStart() override;
    void OnFrame() override;

private:
    bool HoldsBall() const;
    void Throw();
    void MakeBall();
    void GrowBall();
    void TakeHit(SnowBall& ball, Vec3 contact);
    Routine DeathRoutine();
    Routine WinRoutine();
    Vec3 TowardsContact(Vec3 contact) const;
};

}  // namespace kb::VovuRerod
