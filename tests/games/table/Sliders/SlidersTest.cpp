#include <cstdio>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "games/table/Sliders/Course.h"
#include "games/table/Sliders/GUIController.h"
#include "games/table/Sliders/GameManager.h"
#include "games/table/Sliders/MovementController.h"
#include "games/table/Sliders/PlayerController.h"
#include "games/table/Sliders/PlayerPhysicsController.h"
#include "tests/support/GameTest.h"

namespace kb::Sliders {
namespace {

class ChairCurling : public GameTest {
protected:
    // Past the roulette, with the first chair on the shot position.
    void Start(int players) {
        Launch(14, players);
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && GameManager::Instance()->hasFirstTurnBegun; }));
        RunFor(1.5f);
        TakeSounds();
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static PlayerController& Seat(int seat) { return *Manager().Players.at(seat); }
    static PlayerController& Current() { return *Manager().currentPlayer; }
    static Vec3 Chair(const PlayerController& player) { return player.transform().Position(); }
    static Vec2 ScreenOf(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }

    // Pulls the current chair back by `pull` from the way it is to go, and lets go.
    void Flick(Vec3 direction, float pull) {
        const Vec3 from = Chair(Current());
        input::PointerDown(1, ScreenOf(from));
        RunFrames(2);
        input::PointerMove(1, ScreenOf(Flat(from) - Normalized(direction) * pull));
        RunFrames(3);
        input::PointerUp(1);
        RunFrames(2);
    }

    // Until the shot chair has stopped and the turn has passed.
    bool RunUntilItStops(PlayerController& chair, float seconds = 8) {
        return RunUntil([&chair] { return chair.IsStatusEqualsTo(PlayerStatus::Stopped); }, seconds);
    }
};

TEST_F(ChairCurling, Calibrate) {
    Start(4);
    for (float pull : {3.2f, 3.4f, 3.6f, 3.8f, 3.2f, 3.4f, 3.6f, 3.8f, 3.2f, 3.4f, 3.6f, 3.8f}) {
        PlayerController& chair = Current();
        Flick(kForward, pull);
        ASSERT_TRUE(RunUntilItStops(chair));
        std::printf("pull %.1f -> x %.2f z %.2f\n", pull, Chair(chair).x, Chair(chair).z);
        chair.transform().SetPosition({8, 0, 0});
        RunFor(3.5f);
    }
}

}  // namespace
}  // namespace kb::Sliders
