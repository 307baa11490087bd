#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "games/tap/Zuvozid/GUIController.h"
#include "games/tap/Zuvozid/GameManager.h"
#include "games/tap/Zuvozid/Level.h"
#include "games/tap/Zuvozid/LevelController.h"
#include "games/tap/Zuvozid/Markers.h"
#include "games/tap/Zuvozid/Models.h"
#include "games/tap/Zuvozid/Obstacle.h"
#include "games/tap/Zuvozid/PlayerController.h"
#include "games/tap/Zuvozid/PlayerMovementController.h"
#include "games/tap/Zuvozid/PlayerPhysicsController.h"
#include "games/tap/Zuvozid/Road.h"
#include "tests/support/GameTest.h"

namespace kb::Zuvozid {

// Run Race as the menu starts it, with a finger of the test's own for each quarter of the screen.
class RunRace : public GameTest {
protected:
    void Start(int players) {
        Launch(15, players);
        RunUntilPlay();
        TakeSounds();
    }

    // Takes every obstacle away, for a course of the test's own.
    void ClearObstacles() {
        for (const Ref<Obstacle>& obstacle : scene().FindAll<Obstacle>()) obstacle->object().Destroy();
        RunFrames();
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static PlayerController& Runner(int seat) { return *Manager().Players.at(seat); }
    static LevelController& Level() { return *Manager().level; }
    static Vec3 At(int seat) { return Runner(seat).transform().Position(); }
    static bool IsUpsideDown(int seat) { return Runner(seat).transform().Up().y < 0; }

    static Vec2 QuarterOf(int seat) {
        const art::SeatStyle& corner = art::kSeats.at(seat);
        return screen::Size() * Vec2{0.5f + 0.25f * corner.side, 0.5f + 0.25f * corner.end};
    }

    // Two frames.
    void TapQuarter(int seat) {
        input::PointerDown(seat + 1, QuarterOf(seat));
        RunFrames();
        input::PointerUp(seat + 1);
        RunFrames();
    }
};

}  // namespace kb::Zuvozid
