#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "games/tap/VuduriRivi/BeltObject.h"
#include "games/tap/VuduriRivi/GUIController.h"
#include "games/tap/VuduriRivi/GameManager.h"
#include "games/tap/VuduriRivi/Models.h"
#include "games/tap/VuduriRivi/PlayerController.h"
#include "games/tap/VuduriRivi/PlayerMovementController.h"
#include "games/tap/VuduriRivi/SpawnPosition.h"
#include "tests/support/GameTest.h"

namespace kb::VuduriRivi {

// Rocket Race as the menu opens it, with a finger of the test's own for each quarter of the screen.
class RocketRace : public GameTest {
protected:
    // Through the game's own panel, until the countdown is over.
    void Start(int players) {
        Launch(21, players);
        ASSERT_TRUE(RunUntil([] { return ShowsButton("Players2"); }, 2));
        Tap(fmt::format("Players{}", players));
        RunUntilPlay();
        TakeSounds();
    }

    // Leaves the rockets an empty sky, for obstacles of the test's own.
    void ClearBelts() {
        for (const Ref<BeltObject>& meteor : scene().FindAll<BeltObject>()) meteor->object().SetActive(false);
    }

    // Stands still where it is put.
    void PutObstacle(const Template& obstacle, Vec3 position) { scene().Instantiate(obstacle, position); }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static PlayerController& Rocket(int seat) { return *Manager().Players.at(seat); }
    static Vec3 Base(int seat) { return Rocket(seat).spawnPosition->transform().Position(); }
    // Along the way to the planet, from the rocket's base line.
    static float Ahead(int seat) {
        const Vec3 towardsPlanet = Normalized(-Base(seat));
        return Dot(Rocket(seat).transform().Position() - Base(seat), towardsPlanet);
    }
    // A point that far along the seat's way.
    static Vec3 AlongWay(int seat, float distance) { return Base(seat) + Normalized(-Base(seat)) * distance; }

    static Vec2 QuarterOf(int seat) {
        const art::SeatStyle& corner = art::kSeats.at(seat);
        return screen::Size() * Vec2{0.5f + 0.25f * corner.side, 0.5f + 0.25f * corner.end};
    }

    using GameTest::Tap;  // A button, by its name or label.
    // Each takes one frame.
    void Press(int seat) {
        input::PointerDown(seat + 1, QuarterOf(seat));
        RunFrames();
    }
    void Release(int seat) {
        input::PointerUp(seat + 1);
        RunFrames();
    }
};

}  // namespace kb::VuduriRivi
