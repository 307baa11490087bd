#pragma once

#include "engine/render/Camera.h"
#include "games/arena/ZuziDuvev/GUIController.h"
#include "games/arena/ZuziDuvev/GameManager.h"
#include "games/arena/ZuziDuvev/PlayerController.h"
#include "games/arena/ZuziDuvev/PlayerPhysicsController.h"
#include "games/arena/ZuziDuvev/SnowBall.h"
#include "games/arena/ZuziDuvev/SoundController.h"
#include "games/arena/ZuziDuvev/Spawner.h"
#include "tests/support/GameTest.h"

namespace kb::ZuziDuvev {

// Snow Fight as the menu starts it.
class SnowFight : public GameTest {
protected:
    explicit SnowFight(const playtest::DriverSettings& settings = {}) : GameTest(settings) {}

    // Once the characters have grown and the camera has come down.
    void Start(int players) {
        Launch(7, players);
        RunUntilPlay();
        RunFor(1.1f);
        TakeSounds();
    }

    // No more balls, and none left on the field, so that only the test's own reach anybody.
    void Calm() {
        Spawner().SetEnabled(false);
        Manager().ballPool->ReleaseAll();
        RunFrames();
        TakeSounds();
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static class Spawner& Spawner() { return *Manager().spawner; }
    static PlayerController& Player(int seat) { return *Manager().Players.at(seat); }
    static Vec3 PositionOf(int seat) { return Player(seat).transform().Position(); }
    static Animator& AnimatorOf(int seat) { return *Player(seat).anim; }

    // Taken from the pool, at rest wherever it is put.
    static SnowBall& DropBall(Vec3 at, float size = 5.5f) {
        Object& ball = Manager().ballPool->Get();
        ball.SetLocalScale(size);
        ball.SetPosition(at);
        ball.Get<RigidBody>()->Stop();
        return *ball.Get<SnowBall>();
    }

    // On the floor, just beside the seat's character, rolling into it.
    static SnowBall& RollBallInto(int seat) {
        SnowBall& ball = DropBall(PositionOf(seat) + Vec3{5, 2.75f, 0});
        ball.body->SetVelocity({-6, 0, 0});
        return ball;
    }

    static std::vector<Ref<SnowBall>> BallsInPlay() { return Manager().scene().FindAll<SnowBall>(); }

    std::vector<playtest::HeardSound> Heard(std::string_view clip) const {
        std::vector<playtest::HeardSound> heard;
        std::copy_if(Sounds().begin(), Sounds().end(), std::back_inserter(heard),
                     [&](const playtest::HeardSound& sound) { return sound.clip == clip; });
        return heard;
    }
};

}  // namespace kb::ZuziDuvev
