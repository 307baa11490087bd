/*
 * Sets up a Frost and Fire match for the tests and gives them short ways to reach its players,
 * balls, lives and sounds. Start has to come first, since the accessors go through the running
 * GameManager. Balls then come either from Press, which holds a finger down until one grows, or
 * from ThrowInto, which puts a finished one in flight.
 */
#pragma once

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "games/arena/VovuRerod/GUIController.h"
#include "games/arena/VovuRerod/GameManager.h"
#include "games/arena/VovuRerod/PlayerController.h"
#include "games/arena/VovuRerod/PlayerMovementController.h"
#include "games/arena/VovuRerod/PlayerPhysicsController.h"
#include "games/arena/VovuRerod/SnowBall.h"
#include "games/arena/VovuRerod/SoundController.h"
#include "tests/support/GameTest.h"

namespace kb::VovuRerod {

// Frost and Fire as the menu starts it.
class FrostAndFire : public GameTest {
protected:
    // Once the characters have grown and the camera has come down.
    void Start(int players) {
        Launch(10, players);
        RunUntilPlay();
        RunFor(1.1f);
        TakeSounds();
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static PlayerController& Player(int seat) { return *Manager().Players.at(seat); }
    static PlayerPhysicsController& Body(int seat) { return *Player(seat).pPhysics; }
    static Vec3 PositionOf(int seat) { return Player(seat).transform().Position(); }
    // The Ref is false while the seat has no ball in hand, so test it before use.
    static Ref<SnowBall> Held(int seat) { return Body(seat).ballCreated; }
    // World scale, so that a ball hanging on its parent and a free one are measured alike.
    static float SizeOf(const SnowBall& ball) { return ball.transform().WorldScale().x; }

    // A finger on the seat's stick that does not push it.
    void Press(int seat) { fingers().Steer(seat, {0, 0}); }

    // A thrown ball of `owner`'s, flying level into the seat's character from the middle's side.
    static SnowBall& ThrowInto(int seat, int owner, float size = 1, bool fireball = false) {
        const Vec3 target = PositionOf(seat) + Vec3{0, 2.2f, 0};
        // A character at x = -8 gets the ball from x = -3, flying at -24; the five units take
        // about 0.2 seconds.
        const float side = target.x < 0 ? 1.0f : -1.0f;
        Object& object = Manager().scene().Instantiate(Body(owner).BallPref, target + Vec3{side * 5, 0, 0});
        object.SetLocalScale(size);
        SnowBall& ball = *object.Get<SnowBall>();
        ball.owner = Player(owner);
        ball.isReleased = true;
        ball.FireEffect->SetActive(fireball);
        RigidBody& body = *object.Get<RigidBody>();
        // A ball in the hand is kinematic; this one has to fly, so that is cleared before it gets
        // its velocity.
        body.isKinematic = false;
        body.SetVelocity({-side * 24, 0, 0});
        return ball;
    }

    static int LivesShown(int seat) {
        const Object& bar = *Player(seat).livesCountParentCanvas;
        // A hidden bar shows no lives, whatever its children are set to.
        if (!bar.IsActive()) return 0;
        const auto lives = bar.Children();
        return static_cast<int>(
            std::count_if(lives.begin(), lives.end(), [](const Ref<Object>& life) { return life->IsSwitchedOn(); }));
    }

    // Returns copies, so the result outlives a later TakeSounds.
    std::vector<playtest::HeardSound> Heard(std::string_view clip) const {
        std::vector<playtest::HeardSound> heard;
        std::copy_if(Sounds().begin(), Sounds().end(), std::back_inserter(heard),
                     [&](const playtest::HeardSound& sound) { return sound.clip == clip; });
        return heard;
    }
};

}  // namespace kb::VovuRerod
