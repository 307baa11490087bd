#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "games/tap/Virazoru/Arena.h"
#include "games/tap/Virazoru/Ball.h"
#include "games/tap/Virazoru/Bullet.h"
#include "games/tap/Virazoru/GUIController.h"
#include "games/tap/Virazoru/GameManager.h"
#include "games/tap/Virazoru/PlayerController.h"
#include "games/tap/Virazoru/PlayerMovementController.h"
#include "games/tap/Virazoru/PlayerPhysicsController.h"
#include "games/tap/Virazoru/SoundController.h"
#include "games/tap/Virazoru/Walls.h"
#include "tests/support/GameTest.h"

namespace kb::Virazoru {

// Bomb Bounce as the menu starts it, with a finger of the test's own for each quarter of the screen.
class BombBounce : public GameTest {
protected:
    // Once the first ball has come and settled on the ridge.
    void Start(int players) {
        Launch(20, players);
        RunUntilPlay();
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(TheBall()); }, 2));
        RunFor(0.5f);
        TakeSounds();
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static PlayerController& Tank(int seat) { return *Manager().Players.at(seat); }
    static Ref<Ball> TheBall() { return Manager().object().GetInChildren<Ball>(); }
    static int Bullets(Scene& scene) { return static_cast<int>(scene.FindAll<Bullet>().size()); }

    // In the middle of the seat's quarter.
    static Vec2 QuarterOf(int seat) {
        const art::SeatStyle& corner = art::kSeats.at(seat);
        return screen::Size() * Vec2{0.5f + 0.25f * corner.side, 0.5f + 0.25f * corner.end};
    }

    // Each takes two frames.
    void TapQuarter(int seat) {
        input::PointerDown(seat + 1, QuarterOf(seat));
        RunFrames();
        input::PointerUp(seat + 1);
        RunFrames();
    }

    // Drops the ball onto the middle of a seat's field.
    void DropBallOnField(int seat) {
        const art::SeatStyle& corner = art::kSeats.at(seat);
        TheBall()->transform().SetPosition(
            {corner.side * (kFieldFrom + kPitHalfLength) / 2, kBallRadius + 0.5f, corner.end * kPitHalfWidth / 2});
        TheBall()->body->Stop();
    }

    static std::vector<int> EliminatedSeats() {
        std::vector<int> seats;
        for (const Ref<PlayerController>& player : Manager().EliminatedPlayers) seats.push_back(player->index);
        return seats;
    }
};

}  // namespace kb::Virazoru
