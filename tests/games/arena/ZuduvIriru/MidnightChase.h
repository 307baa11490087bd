/*
 * Gives the tests of this game a fixture that launches a match, clears the field and reaches into
 * the live scene. The static helpers look everything up from the GameManager instance on each call
 * and keep nothing, so they need a running match and follow a restart or a new launch. Start comes
 * first; Calm follows it where a test wants no monsters about.
 */
#pragma once

#include <algorithm>

#include "engine/platform/Store.h"
#include "games/arena/ZuduvIriru/GUIController.h"
#include "games/arena/ZuduvIriru/GameManager.h"
#include "games/arena/ZuduvIriru/LevelManager.h"
#include "games/arena/ZuduvIriru/Monster.h"
#include "games/arena/ZuduvIriru/PlayerController.h"
#include "games/arena/ZuduvIriru/PlayerMovementController.h"
#include "games/arena/ZuduvIriru/PlayerPhysicsController.h"
#include "games/arena/ZuduvIriru/SoundController.h"
#include "tests/support/GameTest.h"

namespace kb::ZuduvIriru {

// Midnight Chase as the menu starts it.
class MidnightChase : public GameTest {
protected:
    // Once the characters have grown, and before the first monster is near.
    void Start(int players) {
        Launch(9, players);
        RunUntilPlay();
        RunFor(0.3f);
        TakeSounds();
    }

    // No monsters left, so that only the test's own reach anybody.
    void Calm() {
        // Monsters() hands back a list of its own, so destroying the objects does not disturb the
        // loop.
        for (const Ref<Monster>& monster : Monsters()) monster->object().Destroy();
        RunFrames();
        // Comes after the frame, so that a sound made while the monsters go is dropped too.
        TakeSounds();
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static LevelManager& Level() { return *Manager().scene().Find<LevelManager>(); }
    // Seats count from 0.
    static PlayerController& Player(int seat) { return *Manager().Players.at(seat); }
    static PlayerPhysicsController& Body(int seat) { return *Player(seat).pPhysics; }
    static std::vector<Ref<Monster>> Monsters() { return Manager().scene().FindAll<Monster>(); }

    // As a monster's touch would.
    static void Touch(int seat) {
        Body(seat).StartRoutine(Body(seat).DamageRoutine(Player(seat).transform().Position() + kUp));
    }

    static int PipsShown(int seat) {
        // A pip that is switched off remains a child of the bar, so the children are counted by
        // their switch and not by their number.
        const auto pips = Body(seat).healthBarsParent->Children();
        return static_cast<int>(
            std::count_if(pips.begin(), pips.end(), [](const Ref<Object>& pip) { return pip->IsSwitchedOn(); }));
    }

    // Keeps the order of Sounds(), and covers what was recorded since the last TakeSounds().
    std::vector<playtest::HeardSound> Heard(std::string_view clip) const {
        std::vector<playtest::HeardSound> heard;
        std::copy_if(Sounds().begin(), Sounds().end(), std::back_inserter(heard),
                     [&](const playtest::HeardSound& sound) { return sound.clip == clip; });
        return heard;
    }
};

}  // namespace kb::ZuduvIriru
