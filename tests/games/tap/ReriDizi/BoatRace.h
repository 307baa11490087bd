#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "games/tap/ReriDizi/Course.h"
#include "games/tap/ReriDizi/GUIController.h"
#include "games/tap/ReriDizi/GameManager.h"
#include "games/tap/ReriDizi/PlayerController.h"
#include "games/tap/ReriDizi/PlayerMovementController.h"
#include "games/tap/ReriDizi/PlayerPhysicsController.h"
#include "games/tap/ReriDizi/SoundController.h"
#include "tests/support/GameTest.h"

namespace kb::ReriDizi {

// Boat Race as the menu starts it, with a finger of the test's own for each quarter of the screen.
class BoatRace : public GameTest {
protected:
    // Once the boats have come up on the water.
    void Start(int players) {
        Launch(6, players);
        RunUntilPlay();
        RunFor(1.1f);
        TakeSounds();
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static PlayerController& Boat(int seat) { return *Manager().Players.at(seat); }
    static PlayerMovementController& Steps(int seat) { return *Boat(seat).pMovement; }
    static float X(int seat) { return Boat(seat).transform().Position().x; }

    // In the middle of the seat's quarter.
    static Vec2 QuarterOf(int seat) {
        const art::SeatStyle& corner = art::kSeats.at(seat);
        return screen::Size() * Vec2{0.5f + 0.25f * corner.side, 0.5f + 0.25f * corner.end};
    }

    using GameTest::Tap;  // A button, by its name or label.
    // Each takes one frame.
    void Press(int seat, std::optional<Vec2> at = {}) {
        input::PointerDown(Pointer(seat), at.value_or(QuarterOf(seat)));
        RunFrames();
    }
    void Release(int seat) {
        input::PointerUp(Pointer(seat));
        RunFrames();
    }
    void Tap(int seat) {
        Press(seat);
        Release(seat);
    }

    // Until the seat's steps have just started to grow again from nothing.
    void RunToWindowStart(int seat) {
        ASSERT_TRUE(RunUntil([&] { return Steps(seat).speedDepleatCounter > Steps(seat).speedDepleatTime - 0.04f; }));
    }

    // Puts a boat where it is on the water at once, in its own lane.
    void PlaceAt(int seat, float x) { Boat(seat).transform().SetPosition({x, 0, LaneZ(seat)}); }
    // Far enough for its bow to be in the finish line.
    void PlaceOnLine(int seat) { PlaceAt(seat, kFinishX - kBoatSize.x / 2 + 1); }

    std::vector<playtest::HeardSound> Heard(std::string_view clip) const {
        std::vector<playtest::HeardSound> heard;
        std::copy_if(Sounds().begin(), Sounds().end(), std::back_inserter(heard),
                     [&](const playtest::HeardSound& sound) { return sound.clip == clip; });
        return heard;
    }

private:
    static std::int64_t Pointer(int seat) { return seat + 1; }
};

}  // namespace kb::ReriDizi
